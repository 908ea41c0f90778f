#include "toolkit/timer.h"

#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/qt_test_support.h"
#include "toolkit/errors.h"

namespace tk {
namespace {

// A timer whose system timer requests are recorded, and refused on demand.
class RecordingTimer : public TTimer {
 public:
  using TTimer::TTimer;
  std::vector<int> started;  // periods asked of the system
  bool refuse = false;

 protected:
  int StartSystemTimer(int milliseconds) override {
    started.push_back(milliseconds);
    return refuse ? 0 : TTimer::StartSystemTimer(milliseconds);
  }
};

TEST(TimerTest, WhenTheSystemTimerIsStartedAndAtWhatPeriod) {
  RecordingTimer t(nullptr);
  t.SetEnabled(false);
  t.SetInterval(20);
  EXPECT_TRUE(t.started.empty()) << "a stopped timer asks nothing";
  t.SetEnabled(true);
  EXPECT_EQ(t.started, std::vector<int>{20});
  t.SetEnabled(true);
  EXPECT_EQ(t.started.size(), 1u) << "the same value does not restart the period";
  t.SetInterval(20);
  EXPECT_EQ(t.started.size(), 1u);
  t.SetInterval(35);
  EXPECT_EQ(t.started, (std::vector<int>{20, 35})) << "a new interval restarts the period";
  t.SetInterval(0);
  EXPECT_TRUE(t.Enabled());
  EXPECT_FALSE(t.Ticking()) << "interval 0 stops the ticks";
  t.SetInterval(static_cast<std::uint32_t>(-1));  // a negative entry, taken unsigned
  EXPECT_EQ(t.started.back(), 0x7FFFFFFF) << "the longest period the system has";
  t.SetInterval(0x80000000u);
  EXPECT_EQ(t.started.back(), 0x7FFFFFFF);
  EXPECT_EQ(t.Interval(), 0x80000000u);
  t.SetEnabled(false);
  EXPECT_FALSE(t.Ticking());
}

// On the manual clock a timer asks the system for nothing and ticks only
// when told, and only while it would tick; its rules are the same.
TEST(TimerTest, TheManualClockTicksWhenToldAndOnlyWhileRunning) {
  TTimer::SetManualClock(true);
  RecordingTimer t(nullptr);
  int ticks = 0;
  t.OnTimer = [&](QObject*) { ++ticks; };
  t.SetInterval(20);
  EXPECT_TRUE(t.started.empty());
  EXPECT_TRUE(t.Ticking());
  EXPECT_TRUE(t.Tick());
  EXPECT_TRUE(t.Tick());
  EXPECT_EQ(ticks, 2);
  QTest::qWait(60);
  EXPECT_EQ(ticks, 2) << "no tick of the system's";
  t.SetInterval(0);
  EXPECT_FALSE(t.Tick()) << "interval 0: enabled, no ticks";
  t.SetInterval(20);
  t.SetEnabled(false);
  EXPECT_FALSE(t.Tick());
  EXPECT_EQ(ticks, 2);
  TTimer::SetManualClock(false);
  t.SetEnabled(true);
  EXPECT_EQ(t.started, std::vector<int>{20}) << "off again: the system's ticks";
}

TEST(TimerTest, ARefusedTimerRaisesOutOfResources) {
  RecordingTimer t(nullptr);
  t.SetEnabled(false);
  t.refuse = true;
  try {
    t.SetEnabled(true);
    FAIL() << "no error";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Not enough timers available");
  }
  EXPECT_THROW(t.SetInterval(50), EOutOfResources);
}

TEST(TimerTest, TicksKeepComingAfterAHandlerError) {
  testing::ClearReports();
  TTimer t(nullptr);
  t.SetEnabled(false);
  t.SetInterval(5);
  int ticks = 0;
  t.OnTimer = [&](QObject*) {
    ++ticks;
    throw std::runtime_error("Invalid floating point operation");
  };
  t.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  EXPECT_GE(testing::Reports().size(), 3u);
  EXPECT_EQ(testing::Reports().front().text, "Invalid floating point operation.");
  EXPECT_TRUE(t.Enabled());
}

}  // namespace
}  // namespace tk
