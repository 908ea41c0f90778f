#pragma once
// The real sky's list of a planet's events in supervisor mode (Mars's
// oppositions, or another planet's; Mercury's and Venus's inferior
// conjunctions): every one from the start of one year to the end of
// another, found one at a time while the program is idle (each is a search
// of its own), so that the window answers at once while the list fills;
// each with the planet's distance and diameter at closest approach, and
// then, as the events around them are found, which are the closest of
// their cycle (sky::TEventList).

#include <QBasicTimer>
#include <QObject>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "sky/event_list.h"

namespace mars {

class TOppositionList : public QObject {
 public:
  // Each event found, in order: its moment (a Julian day in UT) with the
  // closest approach, and its date's text (YYYY-MM-DD).
  using TAdd = std::function<void(const sky::TListedEvent& event, const std::string& date)>;
  // The event handed on `index`-th (from 0) is the closest of its cycle;
  // once for each such, in no particular order.
  using TMark = std::function<void(std::size_t index)>;

  // Hands `add` the planet's events from `first_year`'s 1 January to
  // `last_year`'s 31 December, and `mark` the closest; none before Start
  // or FillNow. Without a planet, Mars's oppositions and no marks.
  TOppositionList(int first_year, int last_year, TAdd add, QObject* parent = nullptr);
  TOppositionList(sky::TPlanet planet, int first_year, int last_year, TAdd add, TMark mark,
                  QObject* parent = nullptr);

  sky::TPlanet Planet() const { return events_.Planet(); }

  // One search each time the event loop is idle, until the last event and
  // the last mark.
  void Start();
  // The next event now; false (and nothing handed on) once every event is
  // listed.
  bool AddNext();
  // The rest now, events and marks.
  void Finish();
  // Every event listed (the marks may still come).
  bool Complete() const { return events_.EventsComplete(); }
  bool MarksComplete() const { return events_.Complete(); }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  // One search; whether it listed an event.
  bool Step();

  sky::TEventList events_;
  TAdd add_;
  TMark mark_;
  QBasicTimer idle_;
};

}  // namespace mars
