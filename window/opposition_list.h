#pragma once
// The real sky's list of oppositions in supervisor mode: every opposition
// from the start of one year to the end of another, found one at a time
// while the program is idle (each is a search of its own), so that the
// window answers at once while the list fills.

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "sky/real_mars.h"

namespace mars {

class TOppositionList : public QObject {
 public:
  // Each opposition found, in order: its moment (a Julian day in UT) and
  // its date's text (YYYY-MM-DD).
  using TAdd = std::function<void(double julian_day, const std::string& date)>;

  // Hands `add` the oppositions from `first_year`'s 1 January to
  // `last_year`'s 31 December; none before Start or FillNow.
  TOppositionList(int first_year, int last_year, TAdd add, QObject* parent = nullptr);

  // One opposition each time the event loop is idle, until the last.
  void Start();
  // The next one now; false (and nothing handed on) once the list is
  // complete.
  bool AddNext();
  // The rest now.
  void Finish();
  bool Complete() const { return !oppositions_.has_value(); }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  double end_;  // the day after the last year
  TAdd add_;
  std::optional<sky::TOppositions> oppositions_;  // still to be listed
  QBasicTimer idle_;
};

}  // namespace mars
