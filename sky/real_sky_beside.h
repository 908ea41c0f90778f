#pragma once
// The real sky beside the circular model: day t_0 of the model falls on a
// date of the real sky, so model time t (days from t_0) is the Julian day
// of that date plus t, and Mars's real longitude is counted from its
// longitude on that date, as the model's angle is counted from opposition.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/orbit/orbit_params.h"
#include "sky/real_mars.h"

namespace mars::sky {

class TRealSkyBeside {
 public:
  explicit TRealSkyBeside(double julian_day, TPlanet planet = TPlanet::kMars);

  TPlanet Planet() const { return planet_; }
  double JulianDay() const { return julian_day_; }
  double JulianDayAt(double model_time) const { return julian_day_ + model_time; }
  // The real planet's longitude on day t_0, from which its path is counted.
  double Longitude0() const { return longitude0_; }
  // The real planet at model time t: its longitude relative to its
  // longitude on day t_0 (degrees in (-180, 180]), its latitude, diameter
  // and distance.
  TRealPlanet At(double model_time) const;

 private:
  TPlanet planet_;
  double julian_day_;
  double longitude0_;  // the real planet's longitude on day t_0
};

// A point on the sky: longitude (relative, as above) and latitude, degrees;
// the moment, a Julian day (UT), on the real path.
struct TSkyPoint {
  double longitude = 0, latitude = 0;
  double julian_day = 0;
};

// Both paths over the slider's span, at most about `max_points` positions
// (every position for a span of up to that many): the model's angle along
// the ecliptic, and the real Mars at the same moments. A position the model
// cannot evaluate is left out of both.
struct TSkyPaths {
  std::vector<TSkyPoint> model, real;
};
TSkyPaths SkyPaths(const TOrbitParams& params, const TRealSkyBeside& real, std::int64_t max_points = 1000);

// Marks along the real path: where each calendar month begins ("Feb 1",
// or the first day the path reaches in that month) and the stations, where
// the motion in longitude turns ("station 2027-01-10"), by the index of
// their point, in the path's order.
struct TPathMark {
  std::size_t index = 0;
  std::string text;
  bool station = false;
};
std::vector<TPathMark> PathMarks(const std::vector<TSkyPoint>& real, TPlanet planet = TPlanet::kMars);

}  // namespace mars::sky
