#pragma once
// The figures of a retrograde loop: the two stationary moments, the days
// and the arc between them, and the diameter at opposition; for the real
// Mars (libnova) around a real opposition, and for the circular model.

#include "model/orbit/orbit_params.h"

namespace mars::sky {

struct TLoopSummary {
  double opposition = 0;      // Julian day (real), or model time 0
  double first_station = 0;   // Julian day (real), or model days from opposition
  double second_station = 0;
  double retrograde_days = 0;
  double retrograde_arc = 0;   // degrees
  double diameter = 0;         // at opposition, arcseconds
};

// Around the real opposition nearest to `julian_day`.
TLoopSummary RealLoop(double julian_day);

// Of the model with `params` (the stations found to a hundredth of a day).
// Raises the model's errors.
TLoopSummary ModelLoop(const TOrbitParams& params);

}  // namespace mars::sky
