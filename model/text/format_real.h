#pragma once
// Real -> text: the general format with 15 significant digits.
//
// Digits: |x| is first rounded to 18 significant digits by the 80-bit method
// (binary exponent E, D = floor(E * 19728 / 65536) + 1, |x| scaled by
// 10^(18 - D) with ScaleByPowerOfTen, rounded to an integer ties-to-even,
// divided by ten once more when it reaches 10^18). Those 18 digits are then
// rounded to 15: up (away from zero) when the 16th digit is 5 or more, so a
// tie is decided on the 18-digit string. Trailing zeros are dropped.
// Where the estimate D is one too large (some tiny values) the scaled integer
// has 17 digits; they are used as they stand with the exponent one lower.
//
// Layout, with e such that the value is 0.d1d2...dn * 10^e:
//   -3 <= e <= 15: fixed, "-" for negatives, "0" before the separator when
//                  e <= 0, the separator only when decimals follow;
//   otherwise:     d1[sep d2...dn]E[-]exponent, exponent = e - 1, no leading
//                  zeros, no "+".
// Zero and negative zero give "0". The separator is DecimalSeparator().
// Infinities and NaNs (never produced by the model) give INF, -INF and NAN,
// and so does an encoding the x87 refuses (NAN).

#include <string>

#include "model/numeric/extended.h"

namespace mars {

std::string FormatReal(const Extended& x);

}  // namespace mars
