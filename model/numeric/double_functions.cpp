#include "model/numeric/double_functions.h"

#include <cmath>
#include <limits>

#include "model/numeric/extended.h"

namespace mars::numeric {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// pi rounded to 64 bits.
const Extended kPi = Extended::FromParts({0xC90FDAA22168C235ull, x87::kExponentBias + 1, false});

}  // namespace

// For a finite argument no step can fail; an infinity or a NaN gives a NaN.
double Sin(double x) { return std::isfinite(x) ? ToRealUnchecked(mars::Sin(x)) : kNaN; }
double Cos(double x) { return std::isfinite(x) ? ToRealUnchecked(mars::Cos(x)) : kNaN; }

double ArcTan2(double y, double x) {
  if (!std::isfinite(x) || !std::isfinite(y)) return kNaN;
  const bool y_negative = std::signbit(y);
  if (x == 0) {
    if (y == 0) return std::signbit(x) ? (y_negative ? -ToRealUnchecked(kPi) : ToRealUnchecked(kPi)) : y;
    const Extended half_pi = kPi / 2.0;
    return ToRealUnchecked(y_negative ? -half_pi : half_pi);
  }
  // The quotient of two finite doubles stays within the 80-bit range.
  const Extended angle = ArcTan(Extended(y) / x);
  if (x > 0) return ToRealUnchecked(angle);
  return ToRealUnchecked(y_negative ? angle - kPi : angle + kPi);
}

double Hypot(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return kNaN;
  // The squares of doubles stay within the 80-bit range.
  return ToRealUnchecked(Sqrt(Extended(x) * x + Extended(y) * y));
}

}  // namespace mars::numeric
