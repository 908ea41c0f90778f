// The Chart page driven as a user would: keys, drags, clicks, the real timer.
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

using ChartPageTest = Form1Test;

TEST_F(ChartPageTest, AnActionThatCannotMoveTheSliderStillEvaluatesPositionZero) {
  PressKeyOnSlider(Qt::Key_Left);
  EXPECT_EQ(f->TrackBar1->Position(), 0);
  EXPECT_EQ(Results(), (std::vector<std::string>{"0", "-11.451", "0.00236"}));
  ASSERT_EQ(f->Series1->Count(), 1);
  EXPECT_NEAR(f->Series1->XValues().Value(0), -11.4505, 1e-4);
  EXPECT_EQ(f->Series1->YValues().Value(0), 0);
  EXPECT_EQ(f->Series1->RadiusValues().Value(0), 0.5);
  EXPECT_EQ(f->Series1->Color(0), QColor(Qt::red));
}

TEST_F(ChartPageTest, DraggingToOppositionPutsTheBubbleInTheCentre) {
  f->TrackBar1->setSliderPosition(100);  // what a drag of the thumb does
  tk::testing::ProcessPosted();
  EXPECT_EQ(Results(), (std::vector<std::string>{"100", "0", "0.00496"}));
  ASSERT_EQ(f->Series1->Count(), 1);
  const double x = f->Chart1->HorizontalMapping().ToPixel(f->Series1->XValues().Value(0));
  EXPECT_DOUBLE_EQ(x, f->Chart1->PlotRect().center().x());
}

TEST_F(ChartPageTest, TheChartNeverHoldsMoreThanOneBubble) {
  f->TrackBar1->setFocus();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Left}) {
    PressKeyOnSlider(key);
    EXPECT_EQ(f->Series1->Count(), 1);
  }
  EXPECT_EQ(Results()[0], "0");
}

TEST_F(ChartPageTest, AnimateRunsFromOneToTheEndAndStops) {
  f->BitBtn2->click();
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(f->Series1->Count(), 0) << "position 0 is not drawn: the slider did not move";
  ASSERT_TRUE(f->Timer1->Tick());
  EXPECT_EQ(f->Series1->Count(), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1", "-10.949", "0.00238"}));
  EXPECT_EQ(TickUntilStopped(), 199) << "one step a tick, stopping at the end";
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->TrackBar1->Position(), 200);
  EXPECT_EQ(Results(), (std::vector<std::string>{"200", "11.451", "0.00236"}));
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(ChartPageTest, AnimateWhileRunningRewindsAndKeepsRunning) {
  f->BitBtn2->click();
  EXPECT_EQ(TickUntilStopped(5), 5);
  EXPECT_EQ(f->TrackBar1->Position(), 5);
  f->BitBtn2->click();
  EXPECT_EQ(f->TrackBar1->Position(), 0);
  EXPECT_EQ(Results()[0], "0") << "rewinding moved the slider, so position 0 is drawn";
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(TickUntilStopped(2), 2);
  EXPECT_EQ(f->TrackBar1->Position(), 2);
  // Dragging elsewhere while running: the animation goes on from there.
  f->TrackBar1->setSliderPosition(150);
  tk::testing::ProcessPosted();
  EXPECT_EQ(TickUntilStopped(2), 2);
  EXPECT_EQ(f->TrackBar1->Position(), 152);
  // Dragging to the end stops it.
  f->TrackBar1->setSliderPosition(200);
  tk::testing::ProcessPosted();
  EXPECT_FALSE(f->Timer1->Enabled());
}

TEST_F(ChartPageTest, EnterClicksAnimateRightAfterStartUp) {
  f->activateWindow();
  f->PageControl1->tabBar()->setFocus();
  QTest::keyClick(f->PageControl1->tabBar(), Qt::Key_Return);
  EXPECT_TRUE(f->Timer1->Enabled());
}

TEST_F(ChartPageTest, WithAMaximumOfZeroTheTimerRunsOnAndDrawsNothing) {
  f->Edit11->SetText("0");
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  f->BitBtn2->click();
  EXPECT_EQ(TickUntilStopped(5), 5);
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(f->TrackBar1->Position(), 0);
  EXPECT_EQ(f->Series1->Count(), 0);
}

// At the largest slider position a tick stays there: the step saturates
// instead of wrapping round to the minimum.
TEST_F(ChartPageTest, ATickAtTheLargestPositionStaysThere) {
  f->Edit11->SetText("2147483647");
  PressChange();
  f->TrackBar1->SetPosition(INT32_MAX);
  EXPECT_EQ(Results()[0], "200");  // the last position is t_Max on the time scale
  f->Timer1Timer(f->Timer1);
  EXPECT_EQ(f->TrackBar1->Position(), INT32_MAX);
  EXPECT_TRUE(TakeReports().empty());
}

// Earth and Mars on one orbit at one speed: every evaluation fails. Each
// tick reports again, in real boxes stacked on each other, and the program
// carries on to the end of the slider.
TEST_F(ChartPageTest, AFailingEvaluationReportsOnEveryTickAndTheProgramSurvives) {
  f->Edit2->SetText(f->Edit1->Text());
  f->Edit12->SetText("1");
  PressChange();
  ASSERT_TRUE(TakeReports().empty());
  tk::Application->SetErrorReporter({});  // the real boxes
  f->BitBtn2->click();
  EXPECT_EQ(TickUntilStopped(200), 200);
  tk::testing::InstallRecordingReporter();
  ASSERT_EQ(f->TrackBar1->Position(), 200);
  int boxes = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
      ++boxes;
      EXPECT_EQ(box->text(), "Invalid floating point operation.");
      box->close();
    }
  }
  EXPECT_EQ(boxes, 200) << "one box for each position from 1 to 200";
  EXPECT_TRUE(f->Timer1->Enabled()) << "a failing change event never stops the timer";
  EXPECT_EQ(Results(), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
}  // namespace mars::testing
