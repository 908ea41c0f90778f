#pragma once
// A timer that fires OnTimer through the message loop.
//
// Rules:
//  - While Enabled is true and Interval is not 0 it fires every Interval
//    milliseconds at the earliest (a precise timer: 200 ticks at 20 ms take
//    4.0 s, not the 5 to 6 s of a coarse system timer).
//  - Setting Enabled to the value it has does nothing (a running period is not
//    restarted); changing Interval restarts the period.
//  - Interval is unsigned 32-bit; the system's timer takes at most
//    2^31 - 1 ms, and longer intervals run at that period. 0 stops the ticks
//    and leaves Enabled true.
//  - When the system refuses a timer as it is enabled or its interval
//    changed, EOutOfResources "Not enough timers available" is thrown.
//  - An error in OnTimer is reported (application) and the timer keeps
//    running.

#include <QObject>
#include <cstdint>

#include "toolkit/notify_event.h"

namespace tk {

class TTimer : public QObject {
  Q_OBJECT

 public:
  static constexpr std::uint32_t kLongestPeriod = 0x7FFFFFFF;

  explicit TTimer(QObject* parent);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t interval);

  // True while the system delivers ticks (or, on the manual clock, while
  // it would).
  bool Ticking() const { return timer_id_ != 0 || manual_ticking_; }

  // For tests: while the manual clock is on, timers ask the system for no
  // ticks; Tick() delivers one exactly as the system would, so a test
  // decides when time passes instead of the machine's speed. Turning it on
  // or off affects the timers started (enabled, or their interval changed)
  // from then on.
  static void SetManualClock(bool manual);
  // One tick now, if the timer is ticking; false (and nothing) otherwise.
  bool Tick();

  TNotifyEvent OnTimer;

 protected:
  void timerEvent(QTimerEvent* event) override;
  // Starts the system timer; 0 means the system refused it.
  virtual int StartSystemTimer(int milliseconds);

 private:
  void UpdateTimer();
  void Fire();

  bool enabled_ = true;
  std::uint32_t interval_ = 1000;
  int timer_id_ = 0;
  bool manual_ticking_ = false;
};

}  // namespace tk
