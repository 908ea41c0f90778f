#include "toolkit/chart/chart_axis.h"

#include <string>

#include "model/text/translate.h"
#include "toolkit/errors.h"

namespace tk {
namespace {

// A refusal of the core's, in the language of the moment.
std::string Refusal(std::string_view refusal) { return mars::Translate("Errors", std::string(refusal).c_str()); }

}  // namespace

TChartAxis::TChartAxis(double minimum, double maximum)
    : minimum_(minimum), maximum_(maximum) {}

void TChartAxis::SetMinimum(double value) {
  if (const auto refusal = core::MinimumRefusal(value, maximum_)) throw AxisException(Refusal(*refusal));
  if (value == minimum_) return;
  minimum_ = value;
  Changed();
}

void TChartAxis::SetMaximum(double value) {
  if (const auto refusal = core::MaximumRefusal(value, minimum_)) throw AxisException(Refusal(*refusal));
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
