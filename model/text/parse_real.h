#pragma once
// Text -> real.
//
// Accepted form (ASCII; the separator is DecimalSeparator()):
//   spaces* [+|-] digits-with-at-most-one-separator [(E|e) [+|-] digits*] spaces*
// "spaces" are U+0020 only. The number needs at least one digit or the
// separator (a lone separator reads as zero). Exponent digits are read while
// the exponent is below 500; a digit left over after that makes the text
// invalid (1e0999 is 999, 1e5000 is invalid); no exponent digits mean 0.
//
// Value, in 80-bit arithmetic, rounded to nearest at every step, exceptions
// masked: v = v * 10 + digit for every digit; n = exponent - digits after the
// separator; v is scaled by 10^n with ScaleByPowerOfTen (zero when
// n <= -5120); negated for "-" (so "-0" is negative zero). The text is
// rejected when any step overflowed (no other exception can occur in these
// steps); an underflow gives zero.
// The result is therefore not always the nearest value: more than 19 digits
// round at every digit.
//
// Throws EConvertError "'<text>' is not a valid floating point value" with
// the text exactly as given. Callers store the result with Store(), which
// raises EOverflow beyond the double range.

#include <string_view>

#include "model/numeric/extended.h"

namespace mars {

Extended ParseReal(std::string_view text);

}  // namespace mars
