#pragma once
// The application's error box.

#include <QString>

#include "toolkit/error_text.h"  // IWYU pragma: export

class QWidget;

namespace tk {

// Opens an application-modal box with an error icon, an OK button, `text`
// (displayed as plain text, see ErrorBoxDisplayText) and `caption`, and
// returns at once: the program carries on (timers keep
// ticking) while the box is open, and the box deletes itself when closed.
// Boxes opened while another is open stack on top of it.
QWidget* ShowErrorBox(const QString& text, const QString& caption);

}  // namespace tk
