#pragma once
// One axis of a chart: its range, its range checks and its tick values
// (the rules are the core's, core/chart/chart_axis.h). No painting here.

#include <functional>
#include <vector>

#include "core/chart/chart_axis.h"

namespace tk {

class TChartAxis {
 public:
  TChartAxis(double minimum, double maximum);

  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }

  // Throws AxisException "Axis Minimum Value must be <= Maximum" when value
  // is greater than the current maximum; the axis is then unchanged.
  void SetMinimum(double value);
  // Throws AxisException "Axis Maximum Value must be >= Minimum" when value
  // is less than the current minimum; the axis is then unchanged.
  void SetMaximum(double value);
  // Both limits at once, unchecked beyond minimum <= maximum (zoom, scroll).
  void SetMinMax(double minimum, double maximum);

  // Called after a setter changed a limit (the chart repaints).
  std::function<void()> OnChange;

 private:
  void Changed();

  double minimum_;
  double maximum_;
};

// Round tick values from minimum to maximum, steps of 1, 2 or 5 times a power
// of ten, at most about `max_ticks` of them; an empty or invalid range gives
// its minimum only.
using core::AxisTicks;

}  // namespace tk
