#include "toolkit/error_box.h"

#include <algorithm>

#include <QMessageBox>

namespace tk {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

QString ApplicationTitle(const QString& executable_path) {
  // Both separators: a path may come from either kind of system.
  const qsizetype slash = std::max(executable_path.lastIndexOf(u'/'), executable_path.lastIndexOf(u'\\'));
  QString name = executable_path.mid(slash + 1);
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

QWidget* ShowErrorBox(const QString& text, const QString& caption) {
  auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  box->raise();
  box->activateWindow();
  return box;
}

}  // namespace tk
