#include "core/chart_trace.h"

#include <cmath>

#include "core/view_words.h"
#include "model/orbit/apparent_position.h"
#include "model/text/translate.h"

namespace mars {

void TChartTrace::Clear() {
  bubbles_.clear();
  marks_.clear();
}

void TChartTrace::Add(std::int64_t position, double x, double y, double radius) {
  if (!bubbles_.empty() && bubbles_.back().position == position) return;  // shown again, not moved
  bubbles_.push_back({position, x, y, radius});
  if (bubbles_.size() <= kMostBubbles) return;
  // Every other one of the older half goes.
  const std::size_t half = bubbles_.size() / 2;
  std::vector<Shown> thinned;
  thinned.reserve(bubbles_.size());
  for (std::size_t i = 0; i < half; i += 2) thinned.push_back(bubbles_[i]);
  thinned.insert(thinned.end(), bubbles_.begin() + static_cast<std::ptrdiff_t>(half), bubbles_.end());
  bubbles_ = std::move(thinned);
}

std::vector<TTraceBubble> TChartTrace::Bubbles() const {
  std::vector<TTraceBubble> out;
  out.reserve(bubbles_.size());
  const std::size_t n = bubbles_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double age = n == 1 ? 0 : static_cast<double>(n - 1 - i) / static_cast<double>(n - 1);
    out.push_back({bubbles_[i].x, bubbles_[i].y, bubbles_[i].radius, kStrongest - (kStrongest - kFaintest) * age});
  }
  return out;
}

std::vector<TTraceMark> TChartTrace::PassedMarks() const {
  std::vector<TTraceMark> passed;
  if (bubbles_.empty()) return passed;
  const std::int64_t first = bubbles_.front().position, last = bubbles_.back().position;
  for (const TTraceMark& m : marks_) {
    if (m.position >= first && m.position <= last) passed.push_back(m);
  }
  return passed;
}

std::string TraceDay(const TOrbitParams& params, std::int64_t position) {
  const TApparentPosition r = EvaluatePosition(params, static_cast<std::int32_t>(position));
  return FillLowest(Translate("Chart trace", "day %1"), TimeText(params, r));
}

std::vector<TTraceMark> LoopMarks(const TOrbitParams& params, const double (&times)[3],
                                  const std::function<std::string(double time, std::int64_t position)>& when) {
  std::vector<TTraceMark> marks;
  const double span = params.t_Max - params.t_min;
  if (!(span != 0) || !std::isfinite(span) || params.n_div <= 0) return marks;
  for (int i = 0; i < 3; ++i) {
    const double position = std::round((times[i] - params.t_min) / span * params.n_div);
    if (!(position >= 0 && position <= params.n_div)) continue;
    const auto at = static_cast<std::int64_t>(position);
    const TApparentPosition r = EvaluatePosition(params, static_cast<std::int32_t>(at));
    const std::string kind =
        i == 1 ? Translate("Chart trace", "opposition, %1") : Translate("Chart trace", "station, %1");
    marks.push_back({r.bubble.x, r.bubble.y, at, FillLowest(kind, when(times[i], at))});
  }
  return marks;
}

}  // namespace mars
