#include "toolkit/chart/chart_axis.h"

#include <cmath>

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
  const long double span = static_cast<long double>(maximum) - minimum;
  if (!(span > 0) || max_ticks < 1 || !std::isfinite(minimum) || !std::isfinite(maximum)) {
    return {minimum};
  }
  const long double raw = span / max_ticks;
  const long double magnitude = powl(10.0L, floorl(log10l(raw)));
  long double step = magnitude;
  for (long double factor : {1.0L, 2.0L, 5.0L, 10.0L}) {
    step = factor * magnitude;
    if (step >= raw) break;
  }
  std::vector<double> ticks;
  const long double first = ceill(minimum / step);
  // Tolerance for the last tick: a fraction of a step.
  const long double end = maximum + step * 1e-9L;
  for (long double k = first; ticks.size() <= static_cast<std::size_t>(max_ticks) + 1; k += 1) {
    const long double value = k * step;
    if (value > end) break;
    ticks.push_back(value == 0 ? 0.0 : static_cast<double>(value));
  }
  if (ticks.empty()) ticks.push_back(minimum);
  return ticks;
}

}  // namespace tk
