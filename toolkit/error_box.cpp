#include "toolkit/error_box.h"

#include <QMessageBox>

namespace tk {

QWidget* ShowErrorBox(const QString& text, const QString& caption) {
  auto* box = new QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok);
  // The message may quote what the user typed: never read it as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(ErrorBoxDisplayText(text));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  box->raise();
  box->activateWindow();
  return box;
}

}  // namespace tk
