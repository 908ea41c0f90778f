#pragma once
// The trace of the last animation on the chart (an option, off by default):
// the bubbles shown since "Animate" stay on the chart, the older the fainter,
// and the two stations and the opposition of the model's loop are marked
// once the animation has passed them, labelled with their day on the
// slider's scale or, with the real sky beside the model, their date.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/orbit/orbit_params.h"

namespace mars {

struct TTraceBubble {
  double x = 0, y = 0, radius = 0;
  double opacity = 1;  // 0..1 of the series' colour
};

struct TTraceMark {
  double x = 0, y = 0;  // the bubble's centre at that moment
  std::int64_t position = 0;
  std::string label;
};

class TChartTrace {
 public:
  // At most this many bubbles: beyond it every other one of the older half
  // is dropped (a long animation's trace stays a line of bubbles).
  static constexpr std::size_t kMostBubbles = 2048;
  static constexpr double kFaintest = 0.12, kStrongest = 0.5;

  void Clear();
  // The bubble shown at slider `position`.
  void Add(std::int64_t position, double x, double y, double radius);
  // The bubbles, oldest first, fading from kStrongest (the newest) to
  // kFaintest (the oldest).
  std::vector<TTraceBubble> Bubbles() const;
  // The marks of the loop (see LoopMarks) the animation has passed.
  void SetMarks(std::vector<TTraceMark> marks) { marks_ = std::move(marks); }
  std::vector<TTraceMark> PassedMarks() const;
  bool Empty() const { return bubbles_.empty(); }

 private:
  struct Shown {
    std::int64_t position;
    double x, y, radius;
  };
  std::vector<Shown> bubbles_;
  std::vector<TTraceMark> marks_;
};

// The model's stations and opposition at their slider positions (those
// within the slider's range), as the chart shows them there: `times` are the
// first station, the opposition and the second station on the slider's
// scale; `when` gives the text of a time at its slider position ("day 64",
// TraceDay, or a date).
// Raises the model's errors.
std::vector<TTraceMark> LoopMarks(const TOrbitParams& params, const double (&times)[3],
                                  const std::function<std::string(double time, std::int64_t position)>& when);

// "day %1" of a time on the slider's scale, as the time field writes it.
std::string TraceDay(const TOrbitParams& params, std::int64_t position);

}  // namespace mars
