#include "toolkit/chart/chart_axis.h"

#include <string>

#include "toolkit/errors.h"

namespace tk {

TChartAxis::TChartAxis(double minimum, double maximum)
    : minimum_(minimum), maximum_(maximum) {}

void TChartAxis::SetMinimum(double value) {
  if (const auto refusal = core::MinimumRefusal(value, maximum_)) throw AxisException(std::string(*refusal));
  if (value == minimum_) return;
  minimum_ = value;
  Changed();
}

void TChartAxis::SetMaximum(double value) {
  if (const auto refusal = core::MaximumRefusal(value, minimum_)) throw AxisException(std::string(*refusal));
  if (value == maximum_) return;
  maximum_ = value;
  Changed();
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  if (!core::IsRange(minimum, maximum)) return;
  if (minimum == minimum_ && maximum == maximum_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  Changed();
}

void TChartAxis::Changed() {
  if (OnChange) OnChange();
}

}  // namespace tk
