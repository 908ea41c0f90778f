#pragma once
// The decimal separator used by every number <-> text conversion, both ways.
// One program-wide setting; the application reads it from the user's locale
// at start-up and again when the system announces a change of settings.

#include <string_view>

namespace mars {

// The separator in force (initially the full stop).
char DecimalSeparator() noexcept;
void SetDecimalSeparator(char separator) noexcept;

// The separator a locale's decimal point text gives: that text when it is
// exactly one character of the basic Latin range (U+0021..U+007E), otherwise
// the full stop.
char SeparatorFromLocale(std::string_view locale_decimal_point) noexcept;

}  // namespace mars
