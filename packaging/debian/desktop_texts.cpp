// The desktop entry's and the AppStream metadata's texts in every language
// of the catalogs, written at build: for each language whose catalog
// translates a text (context "Desktop"), the line Key[code]=... after the
// desktop entry's English one (Name, GenericName, Comment, Keywords), and
// <summary xml:lang="code"> after the metadata's summary and
// <p xml:lang="code"> after each of its description's paragraphs. Every
// English line stays as it is. A text of the files that is not listed here
// (so not in the catalogs) stops the build.
//
//   mars_desktop_texts QM_DIR "de fr ..." DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTexts[] = {
    //: the program's name in the menu of applications (the desktop entry's Name); keep it unless your language
    //: writes the name otherwise
    QT_TRANSLATE_NOOP("Desktop", "Mars"),
    //: what the program is, in the menu of applications (the desktop entry's GenericName); a few words
    QT_TRANSLATE_NOOP("Desktop", "Retrograde Motion of Mars"),
    //: the menu of applications' tool tip for the program (the desktop entry's Comment); one line
    QT_TRANSLATE_NOOP("Desktop", "See how Mars moves on the sky around opposition, and why it turns back"),
    //: words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons,
    //: the last one too; the English words may stay beside yours)
    QT_TRANSLATE_NOOP("Desktop", "Mars;opposition;retrograde;orbit;planet;astronomy;"),
    //: the desktop entry's action that opens the program in supervisor mode, in the menu of applications
    QT_TRANSLATE_NOOP("Desktop", "Supervisor Mode"),
    //: the desktop entry's action that opens the real sky at the next opposition, in the menu of applications
    QT_TRANSLATE_NOOP("Desktop", "Next Opposition in the Real Sky"),
    //: the software centre's one-line summary of the program (AppStream summary); no full stop
    QT_TRANSLATE_NOOP("Desktop", "See how Mars moves on the sky around opposition"),
    //: the software centre's description of the program, first paragraph (AppStream description)
    QT_TRANSLATE_NOOP("Desktop",
                      "Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move "
                      "on circular, coplanar orbits round the Sun; for every moment the program computes the "
                      "direction in which Mars is seen and its angular diameter, exactly to the last digit shown."),
    //: the software centre's description of the program, second paragraph (AppStream description); keep the
    //: option --supervisor as it is
    QT_TRANSLATE_NOOP("Desktop",
                      "A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. "
                      "Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards "
                      "through opposition, and forwards again. Teachers can open every parameter of the model with "
                      "the --supervisor option."),
};

bool Listed(const QString& text) {
  for (const char* listed : kTexts) {
    if (text == QString::fromUtf8(listed)) return true;
  }
  return false;
}

struct TCatalog {
  QString code;
  std::unique_ptr<QTranslator> translator;
};

// The translations of `text` that differ from it, language by language.
std::vector<std::pair<QString, QString>> Translations(const std::vector<TCatalog>& catalogs, const QString& text) {
  std::vector<std::pair<QString, QString>> found;
  for (const TCatalog& catalog : catalogs) {
    const QString t = catalog.translator->translate("Desktop", text.toUtf8().constData());
    if (!t.isEmpty() && t != text) found.emplace_back(catalog.code, t);
  }
  return found;
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

bool Fail(const QString& message) {
  std::fprintf(stderr, "mars_desktop_texts: %s\n", qUtf8Printable(message));
  return false;
}

bool Read(const QString& path, QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(path + QStringLiteral(": cannot be read"));
  lines = QString::fromUtf8(file.readAll()).split(u'\n');
  return true;
}

bool Write(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(lines.join(u'\n').toUtf8()) < 0) {
    return Fail(path + QStringLiteral(": cannot be written"));
  }
  return true;
}

bool DesktopEntry(const std::vector<TCatalog>& catalogs, const QString& in, const QString& out) {
  QStringList lines, written;
  if (!Read(in, lines)) return false;
  static const QRegularExpression translated(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
  for (const QString& line : lines) {
    written << line;
    const QRegularExpressionMatch m = translated.match(line);
    if (!m.hasMatch()) continue;
    if (!Listed(m.captured(2))) return Fail(in + QStringLiteral(": not in the catalogs: ") + m.captured(2));
    for (const auto& [code, text] : Translations(catalogs, m.captured(2))) {
      written << QStringLiteral("%1[%2]=%3").arg(m.captured(1), code, QString(text).replace(u'\n', u' '));
    }
  }
  return Write(out, written);
}

bool Metainfo(const std::vector<TCatalog>& catalogs, const QString& in, const QString& out) {
  QStringList lines, written;
  if (!Read(in, lines)) return false;
  static const QRegularExpression summary(QStringLiteral("^(\\s*)<summary>(.*)</summary>$"));
  static const QRegularExpression space(QStringLiteral("\\s+"));
  QString paragraph, indent;
  bool in_paragraph = false;
  for (const QString& line : lines) {
    written << line;
    if (const QRegularExpressionMatch m = summary.match(line); m.hasMatch()) {
      if (!Listed(m.captured(2))) return Fail(in + QStringLiteral(": not in the catalogs: ") + m.captured(2));
      for (const auto& [code, text] : Translations(catalogs, m.captured(2))) {
        written << QStringLiteral("%1<summary xml:lang=\"%2\">%3</summary>").arg(m.captured(1), code, Escaped(text));
      }
      continue;
    }
    const QString trimmed = line.trimmed();
    if (trimmed == QLatin1String("<p>")) {
      in_paragraph = true;
      paragraph.clear();
      indent = line.left(line.indexOf(u'<'));
    } else if (in_paragraph && trimmed == QLatin1String("</p>")) {
      in_paragraph = false;
      const QString text = paragraph.simplified();
      if (!Listed(text)) return Fail(in + QStringLiteral(": not in the catalogs: ") + text);
      for (const auto& [code, t] : Translations(catalogs, text)) {
        written << QStringLiteral("%1<p xml:lang=\"%2\">%3</p>").arg(indent, code, Escaped(QString(t).replace(space, QStringLiteral(" "))));
      }
    } else if (in_paragraph) {
      paragraph += u' ' + trimmed;
    }
  }
  return Write(out, written);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 7) {
    Fail(QStringLiteral("usage: mars_desktop_texts QM_DIR LANGUAGES DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT"));
    return 2;
  }
  std::vector<TCatalog> catalogs;
  for (const QString& code : args[2].split(u' ', Qt::SkipEmptyParts)) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("mars_") + code, args[1])) {
      Fail(args[1] + QStringLiteral(": no catalog mars_") + code + QStringLiteral(".qm"));
      return 1;
    }
    catalogs.push_back({code, std::move(translator)});
  }
  return DesktopEntry(catalogs, args[3], args[4]) && Metainfo(catalogs, args[5], args[6]) ? 0 : 1;
}
