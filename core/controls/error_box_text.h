#pragma once
// The error box's message: a full stop appended when the message's last
// character has a code above that of the full stop. Mars-free and Qt-free.
//
// The rule is one comparison of the last code unit, and it gives the same
// answer whether the message is held as UTF-16 (the desktop's) or as UTF-8
// (the C interface's): a last character below U+0080 is one unit of the same
// value in both, and any other character ends in a unit above the full stop
// in both (a UTF-8 byte from 0x80 on, a UTF-16 unit from U+0080 on, a low
// surrogate included), as does a broken sequence at the end.

#include <string>
#include <string_view>

namespace mars {

// Whether a message ending in the code unit `last` gets the full stop.
constexpr bool FullStopAfter(char32_t last) { return last > U'.'; }

// The message (UTF-8, NUL characters kept) as the error box shows it:
// "abc" -> "abc.", "x)" and "x." unchanged, "" unchanged.
std::string ErrorBoxText(std::string_view message);

}  // namespace mars
