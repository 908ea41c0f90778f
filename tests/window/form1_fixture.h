#pragma once
// A freshly created and shown main window, with errors recorded.

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/text/decimal_separator.h"
#include "tests/qt_test_support.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "window/form1.h"
#include "window/program.h"

namespace mars::testing {

class Form1Test : public ::testing::Test {
 protected:
  // The animation's timer runs on a clock the test turns (Tick), never on
  // the machine's: what a test reads cannot change under it, however slow
  // the machine.
  void SetUp() override {
    tk::TTimer::SetManualClock(true);
    SetDecimalSeparator('.');
    tk::testing::ClearReports();
    ShowModelErrorsWhole(*tk::Application);
    form_ = std::make_unique<TForm1>();
    tk::Application->Guard([this] { form_->DoCreate(); });
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    f = form_.get();
  }
  void TearDown() override {
    form_.reset();
    tk::TTimer::SetManualClock(false);
  }
  // Ticks of the animation's timer until it stops or `limit` ticks passed;
  // the number of ticks delivered.
  int TickUntilStopped(int limit = 100000) {
    int ticks = 0;
    while (ticks < limit && f->Timer1->Tick()) ++ticks;
    return ticks;
  }

  // Time, angle and diameter texts of the Chart page.
  std::vector<std::string> Results() const {
    return {f->Edit16->Text(), f->Edit17->Text(), f->Edit18->Text()};
  }
  // The texts of the error boxes shown since the last call.
  std::vector<std::string> TakeReports() {
    std::vector<std::string> texts;
    for (const auto& r : tk::testing::Reports()) texts.push_back(r.text.toStdString());
    tk::testing::ClearReports();
    return texts;
  }
  // A user action on the slider that leaves it where it is (or moves it by
  // a key), delivered as the user's notification.
  void PressKeyOnSlider(Qt::Key key) {
    QTest::keyClick(f->TrackBar1, key);
    tk::testing::ProcessPosted();
  }
  // Presses "Change" as a click would.
  void PressChange() { f->BitBtn1->click(); }

  std::unique_ptr<TForm1> form_;
  TForm1* f = nullptr;
};

}  // namespace mars::testing
