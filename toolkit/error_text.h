#pragma once
// The texts of the application's error box: its message, its caption, and
// what the box displays of a long message. No widgets here.

#include <QString>

namespace tk {

// The message with a full stop appended when the code of its last character
// is above that of the full stop: "abc" -> "abc.", "x)" and "x." unchanged,
// "" unchanged.
QString ErrorBoxText(const QString& message);

// The application's title from its executable path: the file name without
// its folder, cut at its first full stop, every character after the first in
// lower case ("/opt/MARS.exe" -> "Mars"). Both kinds of folder separator
// count.
QString ApplicationTitle(const QString& executable_path);

// What the box displays of `text`: the text itself, broken into lines of at
// most kErrorBoxLineLength characters, and of a very long text only the
// first and the last lines with an ellipsis line between them, so the box
// fits on any screen. Line breaks already in the text stay.
inline constexpr int kErrorBoxLineLength = 60;
inline constexpr int kErrorBoxMaxLines = 20;
QString ErrorBoxDisplayText(const QString& text);

}  // namespace tk
