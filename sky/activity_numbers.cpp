#include "sky/activity_numbers.h"

#include <cmath>

#include "sky/calendar.h"

namespace mars::sky {

TSliderMoment SliderMoment(const TOrbitParams& params, double time) {
  TSliderMoment m;
  m.time = time;
  const double span = params.t_Max - params.t_min;
  if (span != 0 && std::isfinite(span) && params.n_div > 0) {
    const double position = std::round((time - params.t_min) / span * params.n_div);
    if (std::isfinite(position)) m.position = static_cast<std::int64_t>(std::fmax(-1e15, std::fmin(1e15, position)));
  }
  return m;
}

TActivityNumbers ActivityNumbers(const TOrbitParams& params) {
  TActivityNumbers n;
  n.model = ModelLoop(params);
  n.first_station = SliderMoment(params, params.t_0 + n.model.first_station);
  n.opposition = SliderMoment(params, params.t_0);
  n.second_station = SliderMoment(params, params.t_0 + n.model.second_station);
  n.real_2027 = RealLoop(JulianDay({2027, 2, 19}));
  n.real_2035 = RealLoop(JulianDay({2035, 9, 15}));
  const double rate = params.w1 - params.w2;  // radians a day Earth gains
  const double synodic = 2 * params.pi_val / std::fabs(rate);
  if (rate != 0 && std::isfinite(synodic)) {
    n.synodic_days = synodic;
    n.two_loops_t_max = std::ceil((params.t_0 + synodic + 100) / 100) * 100;
  }
  return n;
}

}  // namespace mars::sky
