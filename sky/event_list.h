#pragma once
// A planet's events (oppositions, or inferior conjunctions) from one day to
// another, found one search at a time so that a front end can list them
// while it stays responsive: each with the planet's closest approach around
// it (distance and apparent diameter), and which of them are the closest of
// their cycle.
//
// The cycle is the time in which the events go once round the planet's
// orbit (TPlanetFacts::cycle_years): an event is the closest of its cycle
// when the planet comes nearer Earth at it than at every other event less
// than half a cycle before or after. For Mars these are the perihelic
// oppositions, 15 or 17 years apart; for Jupiter one in about 12 years, for
// Mercury one a year (its inferior conjunction nearest its aphelion, in
// northern spring). The events outside the range that decide the marks at
// its ends are searched after the range's own.

#include <cstddef>
#include <optional>
#include <vector>

#include "sky/planet.h"
#include "sky/real_mars.h"

namespace mars::sky {

struct TListedEvent {
  double julian_day = 0;  // the event, UT (to a minute)
  TClosestApproach closest;
};

class TEventList {
 public:
  // The events from `from` (included) to `to` (excluded), Julian days.
  TEventList(TPlanet planet, double from, double to);

  // What one step found: the range's next event, and the events (by their
  // place in the range, in order) now known to be the closest of their
  // cycle, each said once.
  struct TStep {
    std::optional<TListedEvent> added;
    std::vector<std::size_t> marked;
  };
  // One search (a step once everything is done finds nothing).
  TStep Step();
  // Every event of the range handed on; and every mark as well.
  bool EventsComplete() const { return range_done_; }
  bool Complete() const { return range_done_ && after_done_ && before_done_; }

  TPlanet Planet() const { return planet_; }
  const std::vector<TListedEvent>& Events() const { return events_; }

 private:
  std::vector<std::size_t> Decide();

  TPlanet planet_;
  double from_, to_;
  double half_cycle_;  // days
  TEvents series_;     // the range's events, then those after it
  std::optional<TEvents> before_series_;
  std::vector<TListedEvent> events_, after_, before_;
  std::vector<bool> decided_;
  bool range_done_ = false, after_done_ = false, before_done_ = false;
};

}  // namespace mars::sky
