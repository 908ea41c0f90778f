#include "window/opposition_list.h"

#include <QTimerEvent>
#include <utility>

#include "sky/calendar.h"

namespace mars {

TOppositionList::TOppositionList(int first_year, int last_year, TAdd add, QObject* parent)
    : QObject(parent),
      end_(sky::JulianDay({last_year + 1, 1, 1})),
      add_(std::move(add)),
      oppositions_(std::in_place, sky::JulianDay({first_year, 1, 1})) {}

void TOppositionList::Start() {
  if (!Complete()) idle_.start(0, this);
}

bool TOppositionList::AddNext() {
  if (!oppositions_) return false;
  const double opposition = oppositions_->Next();
  if (opposition >= end_) {
    oppositions_.reset();
    idle_.stop();
    return false;
  }
  add_(opposition, sky::DateText(opposition));
  return true;
}

void TOppositionList::Finish() {
  while (AddNext()) {
  }
}

void TOppositionList::timerEvent(QTimerEvent* event) {
  if (event->timerId() != idle_.timerId()) return QObject::timerEvent(event);
  AddNext();
}

}  // namespace mars
