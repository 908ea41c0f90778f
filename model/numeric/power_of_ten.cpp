#include "model/numeric/power_of_ten.h"

#include <cassert>


namespace mars {
namespace {

// 10^0 .. 10^31. Up to 10^27 the values are exact; the compiler rounds the
// larger literals to nearest.
constexpr long double kOnes[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// 10^(32 k), k = 0 .. 15.
constexpr long double kThirtyTwos[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};

// 10^(512 k), k = 0 .. 9; 10^5120 is beyond the 80-bit range.
constexpr long double kFiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                          1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace

long double PowerOfTenFactor(int k) {
  assert(k >= 0 && k < 5120);
  if (k < 32) return kOnes[k];
  if (k % 32 == 0 && k < 512) return kThirtyTwos[k / 32];
  assert(k % 512 == 0);
  return kFiveTwelves[k / 512];
}

long double ScaleByPowerOfTen(long double v, int n) {
  assert(n > -5120 && n < 5120);
  const unsigned m = n < 0 ? static_cast<unsigned>(-n) : static_cast<unsigned>(n);
  const unsigned steps[3] = {m % 32, (m / 32) % 16, m / 512};
  const long double* const tables[3] = {kOnes, kThirtyTwos, kFiveTwelves};
  for (int i = 0; i < 3; ++i) {
    if (steps[i] == 0) continue;
    const long double f = tables[i][steps[i]];
    v = n > 0 ? v * f : v / f;
  }
  return v;
}

}  // namespace mars
