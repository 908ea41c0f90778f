#pragma once
// The figures of a retrograde loop: the two stationary moments, the days
// and the arc between them, and the diameter at opposition; for a real
// planet (libnova) around a real opposition (an inferior conjunction for
// Mercury and Venus), and for the circular model.

#include "model/orbit/orbit_params.h"
#include "sky/planet.h"

namespace mars::sky {

struct TLoopSummary {
  double opposition = 0;      // Julian day (real), or model time 0 (the event's)
  double first_station = 0;   // Julian day (real), or model days from opposition
  double second_station = 0;
  double retrograde_days = 0;
  double retrograde_arc = 0;   // degrees
  double diameter = 0;         // at opposition, arcseconds
};

// Around the real event nearest to `julian_day`: Mars's opposition, or the
// planet's.
TLoopSummary RealLoop(double julian_day);
TLoopSummary RealLoop(TPlanet planet, double julian_day);
// Around the event at `event` (a Julian day in UT, as NearestEvent finds it).
TLoopSummary LoopAround(TPlanet planet, double event);

// Of the model with `params` (the stations found to a hundredth of a day).
// Raises the model's errors.
TLoopSummary ModelLoop(const TOrbitParams& params);

}  // namespace mars::sky
