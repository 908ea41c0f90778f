// The sine, cosine and arc tangent of any 80-bit encoding: no crash and no
// undefined behaviour, and for finite arguments results that hold together:
// |sin| <= 1, |cos| <= 1, sin^2 + cos^2 = 1 within a few units of the last
// place, |atan| <= pi/2 with the argument's sign, and odd and even symmetry.
// (The checks use the x87's own long double.)
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/numeric/soft_extended.h"
#include "model/numeric/trig.h"
#include "tests/reference/x87_native.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using mars::x87::Join;
  if (size < 10) return 0;
  long double x = 0;
  std::memcpy(&x, data, 10);
  const mars::x87::Parts p = mars::x87::Split(x);
  unsigned flags = 0;
  const long double s = Join(mars::trig::Sin(p, flags)), c = Join(mars::trig::Cos(p, flags)),
                    a = Join(mars::trig::ArcTan(p, flags));
  // Infinities, NaNs and the encodings the x87 refuses give its default NaN
  // with the invalid flag (the arc tangent of an infinity excepted).
  if (mars::x87::IsNaN(p) || mars::x87::IsRefused(p) || mars::x87::IsInfinity(p)) {
    if (flags != mars::soft::kInvalid || !std::isnan(s) || !std::isnan(c)) std::abort();
    return 0;
  }
  if (flags != 0) std::abort();
  constexpr long double kHalfPi = 0x1.921fb54442d1846ap0L;
  if (!(std::fabs(s) <= 1 && std::fabs(c) <= 1 && std::fabs(a) <= kHalfPi)) std::abort();
  if (std::signbit(a) != std::signbit(x)) std::abort();
  if (std::fabs(s * s + c * c - 1) > 0x1p-60L) std::abort();
  mars::x87::Parts minus = p;
  minus.negative = !minus.negative;
  if (Join(mars::trig::Sin(minus, flags)) != -s || Join(mars::trig::Cos(minus, flags)) != c ||
      Join(mars::trig::ArcTan(minus, flags)) != -a)
    std::abort();
  return 0;
}
