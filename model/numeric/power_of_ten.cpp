/*
 * Splits a decimal exponent into digits of weight 1, 32 and 512, then multiplies or divides by the
 * table entry of each nonzero digit, smallest weight first.
 */
#include "model/numeric/power_of_ten.h"

#include <cassert>

#include "model/numeric/power_of_ten_constants.h"
#include "model/numeric/soft_extended.h"

namespace mars {

x87::Parts PowerOfTenFactor(int k) {
  assert(k >= 0 && k < 5120);
  if (k < 32) return ten::kOnes[k];
  if (k % 32 == 0 && k < 512) return ten::kThirtyTwos[k / 32];
  assert(k % 512 == 0);
  return ten::kFiveTwelves[k / 512];
}

x87::Parts ScaleByPowerOfTen(const x87::Parts& v, int n, unsigned& flags) {
  assert(n > -5120 && n < 5120);
  const unsigned m = n < 0 ? static_cast<unsigned>(-n) : static_cast<unsigned>(n);
  // m = 1000 gives 8, 15 and 1 (8 + 480 + 512); the largest m, 5119, gives 9 last, the final entry
  // of kFiveTwelves.
  const unsigned steps[3] = {m % 32, (m / 32) % 16, m / 512};
  const x87::Parts* const tables[3] = {ten::kOnes, ten::kThirtyTwos, ten::kFiveTwelves};
  x87::Parts r = v;
  for (int i = 0; i < 3; ++i) {
    if (steps[i] == 0) continue;
    const x87::Parts& f = tables[i][steps[i]];
    // Dividing keeps the factors positive powers, exact up to 10^27, while no negative power of
    // ten is exact in binary.
    r = n > 0 ? soft::Multiply(r, f, flags) : soft::Divide(r, f, flags);
  }
  return r;
}

}  // namespace mars
