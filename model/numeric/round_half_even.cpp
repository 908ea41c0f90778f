#include "model/numeric/round_half_even.h"

#include <cmath>

#include "model/errors.h"

namespace mars {

std::int64_t RoundHalfEven(Extended x) {
  fpu::Scope scope;  // rintl rounds with the mode in force: nearest, ties to even
  const long double r = fpu::Opaque(rintl(fpu::Opaque(x.value())));
  if (!(r >= -0x1p63L && r < 0x1p63L)) {
    fpu::Reset();
    throw EInvalidOp();
  }
  return static_cast<std::int64_t>(r);
}

}  // namespace mars
