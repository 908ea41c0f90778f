#pragma once
// The powers of ten the text conversions scale by, each the 80-bit value
// nearest to it: written by model/numeric/gen-power-of-ten with exact integer
// arithmetic.

#include "model/numeric/x87_format.h"

namespace mars::ten {

extern const x87::Parts kOnes[32];         // 10^k,       k = 0..31
extern const x87::Parts kThirtyTwos[16];   // 10^(32 k),  k = 0..15
extern const x87::Parts kFiveTwelves[10];  // 10^(512 k), k = 0..9

}  // namespace mars::ten
