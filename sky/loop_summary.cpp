#include "sky/loop_summary.h"

#include <cmath>

#include "model/orbit/apparent_position.h"
#include "sky/real_mars.h"

namespace mars::sky {
namespace {

// The daily motion of the real planet in longitude, degrees per day.
double Motion(TPlanet planet, double jd) {
  constexpr double h = 0.05;
  return LongitudeDifference(RealPlanet(planet, jd + h).longitude, RealPlanet(planet, jd - h).longitude) / (2 * h);
}

// Where the motion changes sign between `from` and `to` (one change), to a
// minute.
double Station(TPlanet planet, double from, double to) {
  const bool from_positive = Motion(planet, from) > 0;
  while (to - from > 1.0 / 1440) {
    const double mid = (from + to) / 2;
    ((Motion(planet, mid) > 0) == from_positive ? from : to) = mid;
  }
  return from;
}

}  // namespace

TLoopSummary RealLoop(double julian_day) { return RealLoop(TPlanet::kMars, julian_day); }

TLoopSummary RealLoop(TPlanet planet, double julian_day) { return LoopAround(planet, NearestEvent(planet, julian_day)); }

TLoopSummary LoopAround(TPlanet planet, double event) {
  TLoopSummary s;
  s.opposition = event;
  // The planet is retrograde at its event; the stations lie within 60 days
  // of it for Mars, 11 for Mercury, 80 for Neptune.
  double before = s.opposition, after = s.opposition;
  while (Motion(planet, before) < 0 && s.opposition - before < 120) before -= 1;
  while (Motion(planet, after) < 0 && after - s.opposition < 120) after += 1;
  s.first_station = Station(planet, before, before + 1);
  s.second_station = Station(planet, after - 1, after);
  s.retrograde_days = s.second_station - s.first_station;
  s.retrograde_arc = LongitudeDifference(RealPlanet(planet, s.first_station).longitude,
                                         RealPlanet(planet, s.second_station).longitude);
  s.diameter = RealPlanet(planet, s.opposition).diameter * 3600;
  return s;
}

TLoopSummary ModelLoop(const TOrbitParams& params) {
  // A hundredth of a day per slider position, 200 days either side of
  // opposition.
  TOrbitParams p = params;
  p.t_min = -200;
  p.t_Max = 200;
  p.t_0 = 0;
  p.n_div = 40000;
  TLoopSummary s;
  double previous_angle = EvaluatePosition(p, 0).angle;
  double previous_step = 0;
  for (int position = 1; position <= p.n_div; ++position) {
    const TApparentPosition r = EvaluatePosition(p, position);
    const double step = r.angle - previous_angle;
    if (previous_step != 0 && (step > 0) != (previous_step > 0)) {
      const double t = r.time - 0.01;  // the turning position
      // The turns nearest the event either side: a short synodic period
      // (Mercury's) brings the loops before and after into the span.
      if (t < 0) {
        s.first_station = t;
      } else if (t > 0) {
        s.second_station = t;
        break;
      }
    }
    previous_angle = r.angle;
    previous_step = step;
  }
  s.retrograde_days = s.second_station - s.first_station;
  const double at_first = EvaluatePosition(p, static_cast<int>(std::lround((s.first_station + 200) * 100))).angle;
  const double at_second = EvaluatePosition(p, static_cast<int>(std::lround((s.second_station + 200) * 100))).angle;
  s.retrograde_arc = at_first - at_second;
  s.diameter = EvaluatePosition(p, 20000).diameter * 3600;
  return s;
}

}  // namespace mars::sky
