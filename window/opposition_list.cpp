#include "window/opposition_list.h"

#include <QTimerEvent>
#include <utility>

#include "sky/calendar.h"

namespace mars {

TOppositionList::TOppositionList(int first_year, int last_year, TAdd add, QObject* parent)
    : TOppositionList(sky::TPlanet::kMars, first_year, last_year, std::move(add), TMark(), parent) {}

TOppositionList::TOppositionList(sky::TPlanet planet, int first_year, int last_year, TAdd add, TMark mark,
                                 QObject* parent)
    : QObject(parent),
      events_(planet, sky::JulianDay({first_year, 1, 1}), sky::JulianDay({last_year + 1, 1, 1})),
      add_(std::move(add)),
      mark_(std::move(mark)) {}

void TOppositionList::Start() {
  if (!MarksComplete()) idle_.start(0, this);
}

bool TOppositionList::Step() {
  const sky::TEventList::TStep step = events_.Step();
  if (step.added) add_(*step.added, sky::DateText(step.added->julian_day));
  if (mark_) {
    for (const std::size_t i : step.marked) mark_(i);
  }
  if (MarksComplete()) idle_.stop();
  return step.added.has_value();
}

bool TOppositionList::AddNext() {
  while (!Complete()) {
    if (Step()) return true;
  }
  return false;
}

void TOppositionList::Finish() {
  while (!MarksComplete()) Step();
}

void TOppositionList::timerEvent(QTimerEvent* event) {
  if (event->timerId() != idle_.timerId()) return QObject::timerEvent(event);
  Step();
}

}  // namespace mars
