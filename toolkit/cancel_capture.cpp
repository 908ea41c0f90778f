/*
 * Ends mouse drags by releasing the current grabber, if there is one, and sending each widget an
 * event whose type is registered once, on first use.
 */
#include "toolkit/cancel_capture.h"

#include <QApplication>
#include <QWidget>

namespace tk {

QEvent::Type CancelCaptureEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void CancelMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  for (QWidget* widget : QApplication::allWidgets()) {
    QEvent cancel(CancelCaptureEvent());
    QCoreApplication::sendEvent(widget, &cancel);
  }
}

}  // namespace tk
