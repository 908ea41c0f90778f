#pragma once
// 32-bit integer <-> text.
//
// FormatInt: decimal digits, "-" for negatives, no grouping.
//
// ParseInt accepts (no code-page conversion, ASCII only):
//   spaces* [+|-] ( decimal-digits | ("$"|"x"|"X"|"0x"|"0X") hex-digits )
// with nothing after it, not even spaces; "spaces" are U+0020 only.
// Decimal values must lie in [-2147483648, 2147483647], leading zeros allowed.
// Hexadecimal values may have any number of leading zeros and at most 32
// significant bits; the 32 bits are read as a signed integer ($FFFFFFFF is
// -1) and "-" negates that 32-bit pattern (-$FFFFFFFF is 1).
// Throws EConvertError "''<text>'' is not a valid integer value" (two
// apostrophes on each side) with the text exactly as given.

#include <cstdint>
#include <string>
#include <string_view>

namespace mars {

std::string FormatInt(std::int32_t n);
std::int32_t ParseInt(std::string_view text);

}  // namespace mars
