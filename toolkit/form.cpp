#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/dock.h"

namespace tk {

TForm::TForm(const QString& caption, int client_width, int client_height, const QString& font_family)
    : screen_scale_(DesignScale::ForDpi(QApplication::primaryScreen() != nullptr
                                            ? QApplication::primaryScreen()->logicalDotsPerInchY()
                                            : 96.0)),
      scale_(screen_scale_),
      client_width_(client_width),
      client_height_(client_height) {
  setWindowTitle(caption);
  QFont f(font_family);
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(scale_.font_pixel_height);
  setFont(f);
  setAutoFillBackground(true);
  resize(scale_.Scale(client_width), scale_.Scale(client_height));
}

void TForm::SetScale(const DesignScale& scale) {
  scale_ = scale;
  QFont f = font();  // the family and any narrowing it has
  f.setPixelSize(scale_.font_pixel_height);
  setFont(f);
  resize(scale_.Scale(client_width_), scale_.Scale(client_height_));
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  TBitBtn* target = qobject_cast<TBitBtn*>(QApplication::focusWidget());
  if (target == nullptr || !target->isVisible()) {
    target = nullptr;
    for (TBitBtn* button : findChildren<TBitBtn*>()) {
      if (button->Default && button->isVisible() && button->isEnabled()) {
        target = button;
        break;
      }
    }
  }
  if (target == nullptr) {
    event->ignore();
    return;
  }
  event->accept();
  target->click();
}

void TForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (Application != nullptr && Application->MainForm() == this) QCoreApplication::quit();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeDocked(this);
}

}  // namespace tk
