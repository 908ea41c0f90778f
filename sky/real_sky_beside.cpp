#include "sky/real_sky_beside.h"

#include <algorithm>
#include <exception>

#include "model/orbit/apparent_position.h"

namespace mars::sky {

TRealSkyBeside::TRealSkyBeside(double julian_day)
    : julian_day_(julian_day), longitude0_(RealMars(julian_day).longitude) {}

TRealMars TRealSkyBeside::At(double model_time) const {
  TRealMars m = RealMars(JulianDayAt(model_time));
  m.longitude = LongitudeDifference(m.longitude, longitude0_);
  return m;
}

TSkyPaths SkyPaths(const TOrbitParams& params, const TRealSkyBeside& real, std::int64_t max_points) {
  TSkyPaths paths;
  if (params.n_div < 0) return paths;
  const std::int64_t step = std::max<std::int64_t>(1, params.n_div / std::max<std::int64_t>(1, max_points));
  for (std::int64_t position = 0; position <= params.n_div; position += step) {
    try {
      const TApparentPosition r = EvaluatePosition(params, static_cast<std::int32_t>(position));
      const TRealMars m = real.At(r.time);
      paths.model.push_back({r.angle, 0});
      paths.real.push_back({m.longitude, m.latitude});
    } catch (const std::exception&) {
      // A position the model cannot evaluate is left out of the paths.
    }
  }
  return paths;
}

}  // namespace mars::sky
