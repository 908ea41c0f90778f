#include "sky/event_list.h"

#include <cmath>

namespace mars::sky {

TEventList::TEventList(TPlanet planet, double from, double to)
    : planet_(planet),
      from_(from),
      to_(to),
      half_cycle_(Facts(planet).cycle_years * 365.25 / 2),
      series_(planet, from) {}

TEventList::TStep TEventList::Step() {
  TStep step;
  if (!range_done_) {
    const double event = series_.Next();
    if (event < to_) {
      step.added = TListedEvent{event, ClosestApproach(planet_, event)};
      events_.push_back(*step.added);
      decided_.push_back(false);
    } else {
      range_done_ = true;
      after_.push_back({event, ClosestApproach(planet_, event)});
    }
  } else if (!after_done_) {
    const double last = after_.empty() ? to_ : after_.back().julian_day;
    if (last >= to_ + half_cycle_) {
      after_done_ = true;
    } else {
      const double event = series_.Next();
      after_.push_back({event, ClosestApproach(planet_, event)});
    }
  } else if (!before_done_) {
    if (!before_series_) before_series_.emplace(planet_, from_ - half_cycle_);
    const double event = before_series_->Next();
    if (event >= from_) {
      before_done_ = true;
    } else {
      before_.push_back({event, ClosestApproach(planet_, event)});
    }
  }
  step.marked = Decide();
  return step;
}

std::vector<std::size_t> TEventList::Decide() {
  // Known: every event from `known_from` to `known_to`.
  const double known_from = before_done_ ? from_ - half_cycle_ : from_;
  const double known_to = after_done_ ? to_ + half_cycle_
                          : range_done_ ? after_.back().julian_day
                          : events_.empty() ? from_
                                            : events_.back().julian_day;
  std::vector<std::size_t> marked;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (decided_[i]) continue;
    const TListedEvent& e = events_[i];
    if (e.julian_day - half_cycle_ < known_from || e.julian_day + half_cycle_ > known_to) continue;
    decided_[i] = true;
    bool closest = true;
    for (const std::vector<TListedEvent>* list : {&before_, &events_, &after_}) {
      for (const TListedEvent& other : *list) {
        if (&other != &e && std::fabs(other.julian_day - e.julian_day) < half_cycle_ &&
            other.closest.distance <= e.closest.distance) {
          closest = false;
        }
      }
    }
    if (closest) marked.push_back(i);
  }
  return marked;
}

}  // namespace mars::sky
