#include "toolkit/chart/chart_axis.h"

#include <cmath>

#include "model/numeric/extended.h"
#include "model/numeric/power_of_ten.h"
#include "toolkit/errors.h"

namespace tk {

TChartAxis::TChartAxis(double minimum, double maximum)
    : minimum_(minimum), maximum_(maximum) {}

void TChartAxis::SetMinimum(double value) {
  if (value > maximum_) throw AxisException("Axis Minimum Value must be <= Maximum");
  if (value == minimum_) return;
  minimum_ = value;
  Changed();
}

void TChartAxis::SetMaximum(double value) {
  if (value < minimum_) throw AxisException("Axis Maximum Value must be >= Minimum");
  if (value == maximum_) return;
  maximum_ = value;
  Changed();
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  if (!(minimum <= maximum)) return;
  if (minimum == minimum_ && maximum == maximum_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  Changed();
}

void TChartAxis::Changed() {
  if (OnChange) OnChange();
}

std::vector<double> AxisTicks(double minimum, double maximum, int max_ticks) {
  if (!(maximum > minimum) || max_ticks < 1 || !std::isfinite(minimum) || !std::isfinite(maximum)) {
    return {minimum};
  }
  // In our own 80-bit arithmetic, the same on every processor; with finite
  // ends no step can fail.
  using mars::Compare;
  using mars::Extended;
  const Extended span = Extended(maximum) - minimum;
  const Extended raw = span / Extended::FromInteger(max_ticks);
  // The largest power of ten not above raw, from an estimate through the
  // binary exponent corrected by comparing; 10^k as the text conversions
  // scale by it (exact up to 10^27, 1 / 10^-k rounded once down to 10^-27).
  const auto power_of_ten = [](int k) {
    unsigned ignored = 0;
    return Extended::FromParts(mars::ScaleByPowerOfTen(Extended(1.0).parts(), k, ignored));
  };
  int k = static_cast<int>(std::floor(mars::x87::FloorLog2(raw.parts()) * 0.30102999566398120));
  while (Compare(power_of_ten(k), raw) > 0) --k;
  while (Compare(power_of_ten(k + 1), raw) <= 0) ++k;
  const Extended magnitude = power_of_ten(k);
  Extended step = magnitude;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = Extended(factor) * magnitude;
    if (Compare(step, raw) >= 0) break;
  }
  std::vector<double> ticks;
  // The first multiple of the step at or above the minimum.
  const Extended quotient = Extended(minimum) / step;
  Extended first = mars::RoundToInteger(quotient);
  if (Compare(first, quotient) < 0) first = first + 1.0;
  // Tolerance for the last tick: a fraction of a step.
  const Extended end = Extended(maximum) + step * (Extended(1.0) / 1e9);
  for (Extended n = first; ticks.size() <= static_cast<std::size_t>(max_ticks) + 1; n = n + 1.0) {
    const Extended value = n * step;
    if (Compare(value, end) > 0) break;
    ticks.push_back(Compare(value, 0.0) == 0 ? 0.0 : mars::ToRealUnchecked(value));
  }
  if (ticks.empty()) ticks.push_back(minimum);
  return ticks;
}

}  // namespace tk
