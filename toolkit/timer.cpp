#include "toolkit/timer.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/errors.h"

namespace tk {
namespace {

bool manual_clock = false;

}  // namespace

void TTimer::SetManualClock(bool manual) { manual_clock = manual; }

bool TTimer::Tick() {
  if (!Ticking()) return false;
  Fire();
  return true;
}

TTimer::TTimer(QObject* parent) : QObject(parent) {}

TTimer::~TTimer() {
  if (timer_id_ != 0) killTimer(timer_id_);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

int TTimer::StartSystemTimer(int milliseconds) { return startTimer(milliseconds, Qt::PreciseTimer); }

void TTimer::UpdateTimer() {
  if (timer_id_ != 0) {
    killTimer(timer_id_);
    timer_id_ = 0;
  }
  manual_ticking_ = false;
  if (!enabled_ || interval_ == 0) return;
  if (manual_clock) {
    manual_ticking_ = true;
    return;
  }
  timer_id_ = StartSystemTimer(static_cast<int>(std::min(interval_, kLongestPeriod)));
  //: error box text when the system gives the program no timer (the box adds the full stop)
  if (timer_id_ == 0)
    throw EOutOfResources(QCoreApplication::translate("TTimer", "Not enough timers available").toStdString());
}

void TTimer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timer_id_) {
    QObject::timerEvent(event);
    return;
  }
  Fire();
}

void TTimer::Fire() {
  if (OnTimer) Dispatch([this] { OnTimer(this); });
}

}  // namespace tk
