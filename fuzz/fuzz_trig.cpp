// The sine, cosine and arc tangent of any 80-bit encoding: no crash and no
// undefined behaviour, and for finite arguments results that hold together:
// |sin| <= 1, |cos| <= 1, sin^2 + cos^2 = 1 within a few units of the last
// place, |atan| <= pi/2 with the argument's sign, and odd and even symmetry.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/numeric/fpu.h"
#include "model/numeric/trig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  long double x = 0;
  std::memcpy(&x, data, 10);
  mars::fpu::Scope scope;
  const long double s = mars::trig::Sin(x), c = mars::trig::Cos(x), a = mars::trig::ArcTan(x);
  mars::fpu::Reset();
  if (!std::isfinite(x)) return 0;
  // The invalid encodings give NaNs, like the hardware's arithmetic.
  if (std::isnan(s)) {
    if (!std::isnan(c) || !std::isnan(a)) std::abort();
    return 0;
  }
  constexpr long double kHalfPi = 0x1.921fb54442d1846ap0L;
  if (!(std::fabs(s) <= 1 && std::fabs(c) <= 1 && std::fabs(a) <= kHalfPi)) std::abort();
  if (std::signbit(a) != std::signbit(x)) std::abort();
  if (std::fabs(s * s + c * c - 1) > 0x1p-60L) std::abort();
  if (mars::trig::Sin(-x) != -s || mars::trig::Cos(-x) != c || mars::trig::ArcTan(-x) != -a)
    std::abort();
  return 0;
}
