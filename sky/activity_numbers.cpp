#include "sky/activity_numbers.h"

#include <cmath>
#include <exception>
#include <cstdlib>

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

namespace {

// `x` with `decimals` decimals (0 to 3) and a point, whatever the locale:
// worked out in integers.
std::string Fixed(double x, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double scaled = std::round(x * static_cast<double>(scale));
  if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15) return "-";
  const long long whole = std::llabs(static_cast<long long>(scaled));
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole / scale);
  if (decimals > 0) {
    const std::string fraction = std::to_string(whole % scale + scale);  // leading zeros kept after a "1"
    text += "." + fraction.substr(1);
  }
  return text;
}

}  // namespace

std::vector<std::string> ActivityTexts(const TOrbitParams& params) {
  std::vector<std::string> texts;
  try {
    const TActivityNumbers n = ActivityNumbers(params);
    const std::string synodic = n.synodic_days ? Fixed(*n.synodic_days, 1) : "-";
    texts = {Fixed(n.first_station.time, 1),
             std::to_string(n.first_station.position),
             Fixed(-n.model.first_station, 1),
             Fixed(n.model.retrograde_days, 1),
             Fixed(n.second_station.time, 1),
             Fixed(n.opposition.time, 1),
             Fixed(n.model.retrograde_arc, 1),
             Fixed(n.model.retrograde_days, 1),
             Fixed(n.real_2027.retrograde_arc, 1),
             Fixed(n.real_2027.retrograde_days, 1),
             DateText(n.real_2027.opposition),
             Fixed(n.real_2035.retrograde_arc, 1),
             Fixed(n.real_2035.retrograde_days, 1),
             DateText(n.real_2035.opposition),
             Fixed(n.real_2035.diameter, 1),
             Fixed(n.real_2027.diameter, 1),
             n.two_loops_t_max ? Fixed(*n.two_loops_t_max, 0) : "-",
             n.synodic_days ? Fixed(params.t_0 + *n.synodic_days, 1) : "-",
             synodic};
  } catch (const std::exception&) {
    texts.clear();
  }
  texts.resize(kActivityTexts, "-");
  for (std::string& t : texts) {
    if (t.empty()) t = "-";
  }
  return texts;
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
