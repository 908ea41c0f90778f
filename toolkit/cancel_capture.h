#pragma once
// Ending every mouse drag from outside, as the application does before it
// reports an error. Controls that hold the mouse on their own (a slider's
// thumb) handle CancelCaptureEvent() by ending their drag.

#include <QEvent>

namespace tk {

QEvent::Type CancelCaptureEvent();

// Releases an explicit mouse grab and sends CancelCaptureEvent() to every
// widget.
void CancelMouseCapture();

}  // namespace tk
