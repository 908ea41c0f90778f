#pragma once
// Rounding of an 80-bit real to a 64-bit integer.

#include <cstdint>

#include "model/numeric/extended.h"

namespace mars {

// The integer nearest to x, the even one on a tie (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Throws EInvalidOp when the rounded value lies outside
// [-2^63, 2^63 - 1].
std::int64_t RoundHalfEven(const Extended& x);

}  // namespace mars
