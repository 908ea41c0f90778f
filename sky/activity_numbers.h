#pragma once
// The numbers the help's guided activities quote, from the model with the
// parameters applied (and the real sky for the comparison), so the answers
// stay right when the parameters change.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/orbit/orbit_params.h"
#include "sky/loop_summary.h"

namespace mars::sky {

// Where a moment of the model falls on the window: its time on the
// slider's scale (the time= field) and the slider's nearest position.
struct TSliderMoment {
  double time = 0;
  std::int64_t position = 0;
};

struct TActivityNumbers {
  // The model's loop (days from opposition, degrees).
  TLoopSummary model;
  // The stations and the opposition as the window shows them.
  TSliderMoment first_station, opposition, second_station;
  // The real loops of the aphelic opposition of 2027 and the perihelic one
  // of 2035.
  TLoopSummary real_2027, real_2035;
  // The synodic period, 2 pi / (w1 - w2) days, when Earth and the planet go
  // round at different rates.
  std::optional<double> synodic_days;
  // For two loops on the slider: a t_Max after the next opposition, t_0 +
  // the synodic period (a whole hundred of days, 100 or more after it).
  std::optional<double> two_loops_t_max;
};

// `params`: the parameters applied. Raises the model's errors.
TActivityNumbers ActivityNumbers(const TOrbitParams& params);

// The texts the activities' page fills in for its markers %1 to %19, in
// order (window/help/activities.html says which is which); numbers with a
// point and one decimal, dates YYYY-MM-DD; a dash for each where the
// parameters give no loop (or no synodic period).
inline constexpr int kActivityTexts = 19;
std::vector<std::string> ActivityTexts(const TOrbitParams& params);

// A moment `time` days on the slider's scale, for `params`.
TSliderMoment SliderMoment(const TOrbitParams& params, double time);

}  // namespace mars::sky
