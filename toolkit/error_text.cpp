#include "toolkit/error_text.h"

#include <QFileInfo>
#include <QStringList>

#include "core/controls/error_box_text.h"

namespace tk {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && mars::FullStopAfter(message.back().unicode())) return message + u'.';
  return message;
}

QString ApplicationTitle(const QString& executable_path) {
  // Both separators: a path may come from either kind of system.
  QString name = QFileInfo(QString(executable_path).replace(u'\\', u'/')).fileName();
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

QString ErrorBoxDisplayText(const QString& text) {
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) {
    if (paragraph.isEmpty()) lines.append(QString());
    for (qsizetype at = 0; at < paragraph.size(); at += kErrorBoxLineLength) {
      lines.append(paragraph.mid(at, kErrorBoxLineLength));
    }
  }
  if (lines.size() > kErrorBoxMaxLines) {
    constexpr int kHead = kErrorBoxMaxLines / 2;
    constexpr int kTail = kErrorBoxMaxLines - kHead - 1;
    lines = lines.mid(0, kHead) + QStringList{QStringLiteral("\u2026")} + lines.mid(lines.size() - kTail);
  }
  return lines.join(u'\n');
}

}  // namespace tk
