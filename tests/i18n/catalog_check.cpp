#include "tests/i18n/catalog_check.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace mars::testing {
namespace {

struct TEntry {
  QString context, source, type;
  bool numerus = false;
  QString translation;  // without plural forms
  QStringList forms;    // with them
};

QStringList Matches(const QString& text, const QRegularExpression& pattern) {
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.sort();
  return found;
}

QStringList Markers(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%L?[0-9]{1,2}|%n"));
  QStringList markers = Matches(text, marker);
  markers.removeDuplicates();
  return markers;
}

QStringList Tags(const QString& text) {
  static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^>]*>"));
  return Matches(text, tag);
}

void Check(const TEntry& e, QStringList& problems) {
  const auto problem = [&](const QString& what) {
    problems << QStringLiteral("%1 | %2 | %3").arg(e.context, e.source.left(60), what);
  };
  if (e.type == QLatin1String("obsolete") || e.type == QLatin1String("vanished")) {
    problem(QStringLiteral("obsolete: no longer in the code"));
    return;
  }
  if (e.type == QLatin1String("unfinished")) problem(QStringLiteral("unfinished"));
  const bool counted = e.source.contains(QLatin1String("%n"));
  if (counted && !e.numerus) problem(QStringLiteral("counts without plural forms"));
  const QStringList texts = e.numerus ? e.forms : QStringList{e.translation};
  if (texts.isEmpty()) problem(QStringLiteral("no plural forms"));
  for (const QString& text : texts) {
    if (text.isEmpty()) {
      if (e.type != QLatin1String("unfinished")) problem(QStringLiteral("empty translation"));
      continue;
    }
    QStringList expected = Markers(e.source), markers = Markers(text);
    // A plural form may leave the number out ("one" in some languages).
    if (e.numerus && !markers.contains(QLatin1String("%n"))) expected.removeAll(QStringLiteral("%n"));
    if (markers != expected) {
      problem(QStringLiteral("markers %1 where the source has %2").arg(markers.join(u' '), expected.join(u' ')));
    }
    if (Tags(text) != Tags(e.source)) problem(QStringLiteral("HTML tags differ from the source's"));
  }
}

}  // namespace

QStringList CatalogProblems(const QString& ts_path) {
  QFile file(ts_path);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + ts_path};
  QXmlStreamReader xml(&file);
  QStringList problems;
  QString context;
  TEntry entry;
  int entries = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        entry =
            TEntry{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
      } else if (name == QLatin1String("source")) {
        entry.source = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        entry.type = xml.attributes().value(QLatin1String("type")).toString();
        if (!entry.numerus) entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      } else if (name == QLatin1String("numerusform")) {
        entry.forms << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      ++entries;
      Check(entry, problems);
    }
  }
  if (xml.hasError()) problems << QStringLiteral("%1: not a catalog: %2").arg(ts_path, xml.errorString());
  if (entries == 0) problems << QStringLiteral("%1: no entries").arg(ts_path);
  return problems;
}

}  // namespace mars::testing
