#pragma once
// Scaling by a power of ten in three rounded steps, shared by the text parser
// and the formatter so that both agree on every value.

#include "model/numeric/x87_format.h"

namespace mars {

// v * 10^n (n > 0) or v / 10^n (n < 0), computed as three operations, each
// rounded to the 80-bit format:
//   10^(|n| mod 32), then 10^(32 * ((|n| div 32) mod 16)), then
//   10^(512 * (|n| div 512)); a factor of 1 is skipped.
// Each factor is the 80-bit value nearest to that power of ten.
// Preconditions: -5120 < n < 5120 (the callers map n <= -5120 to zero).
// Overflow adds its flag to `flags` (an underflow gives a subnormal number or
// zero); nothing is thrown.
x87::Parts ScaleByPowerOfTen(const x87::Parts& v, int n, unsigned& flags);

// The 80-bit value nearest to 10^k for the three step tables; exposed so
// tests can check each entry against an independent conversion.
x87::Parts PowerOfTenFactor(int k);

}  // namespace mars
