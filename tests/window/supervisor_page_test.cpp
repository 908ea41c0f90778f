// "Change" on the Supervisor page: each step in order, the first failing one
// ends it, and everything before it stays done.
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

class SupervisorPageTest : public Form1Test {
 protected:
  tk::ChartRanges Ranges() const { return f->Chart1->Ranges(); }
  static constexpr tk::ChartRanges kStartRanges{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}};
};

TEST_F(SupervisorPageTest, ChangeWithoutEditsChangesNothing) {
  PressKeyOnSlider(Qt::Key_Right);
  const TOrbitParams before = OrbitParams;
  const auto results = Results();
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(std::memcmp(&before, &OrbitParams, sizeof before), 0);
  EXPECT_EQ(Ranges(), kStartRanges);
  EXPECT_EQ(f->TrackBar1->Max(), 200);
  EXPECT_EQ(f->TrackBar1->Position(), 1);
  EXPECT_EQ(f->Timer1->Interval(), 20u);
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(f->Edit4->Text(), "0.00914662163565167");
}

// Texts longer than a line edit's usual limit are read whole, as pasted, and
// so is a text with a NUL character; the error box shows it whole.
TEST_F(SupervisorPageTest, LongPastedTextsAreReadWhole) {
  const std::string spaces(40000, ' ');
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {spaces + "1.5", true},
      {"5" + spaces + "x", false},
      {std::string(1 << 20, '7') + "x", false},  // a megabyte, refused
      {std::string("\0" "1", 2), false},           // a NUL does not cut the text
  };
  for (const auto& c : cases) {
    OrbitParams.tetax_0 = 0;
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
    f->Edit15->setFocus(Qt::OtherFocusReason);
    f->Edit15->selectAll();
    QTest::keySequence(f->Edit15, QKeySequence::Paste);
    ASSERT_EQ(f->Edit15->Text().size(), c.text.size());
    PressChange();
    if (c.accepted) {
      EXPECT_TRUE(TakeReports().empty());
      EXPECT_EQ(OrbitParams.tetax_0, 1.5);
    } else {
      EXPECT_EQ(TakeReports(), std::vector<std::string>{"'" + c.text +
                                                        "' is not a valid floating point value."});
    }
  }
}

TEST_F(SupervisorPageTest, HorizontalRangeExamples) {
  f->Edit13->SetText("-20");
  f->Edit14->SetText("20");
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(Ranges().bottom, (tk::AxisRange{-20, 20}));
  EXPECT_EQ(Ranges().top, (tk::AxisRange{-20, 20}));

  // From -20..20, 20..30 is accepted: a minimum equal to the maximum passes.
  f->Edit13->SetText("20");
  f->Edit14->SetText("30");
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(Ranges().bottom, (tk::AxisRange{20, 30}));
}

TEST_F(SupervisorPageTest, ARangeWhollyAboveFailsAtTheMinimumAfterTheEarlierSteps) {
  f->Edit11->SetText("150");
  f->Edit9->SetText("-4");
  f->Edit10->SetText("4");
  f->Edit13->SetText("20");
  f->Edit14->SetText("30");
  f->Edit12->SetText("40");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"Axis Minimum Value must be <= Maximum."});
  EXPECT_EQ(f->TrackBar1->Max(), 150);
  EXPECT_EQ(Ranges().left, (tk::AxisRange{-4, 4}));
  EXPECT_EQ(Ranges().right, (tk::AxisRange{-4, 4}));
  EXPECT_EQ(Ranges().bottom, (tk::AxisRange{-14, 14}));
  EXPECT_EQ(Ranges().top, (tk::AxisRange{-14, 14})) << "the top axis is not touched either";
  EXPECT_EQ(OrbitParams.tetax_min, 20) << "the field is stored before the axis refuses";
  EXPECT_EQ(OrbitParams.tetax_Max, 14);
  EXPECT_EQ(f->Timer1->Interval(), 20u) << "later steps do not run";
}

TEST_F(SupervisorPageTest, AMaximumBelowTheMinimumKeepsTheNewMinimum) {
  f->Edit9->SetText("4");
  f->Edit10->SetText("2");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"Axis Maximum Value must be >= Minimum."});
  EXPECT_EQ(Ranges().left, (tk::AxisRange{4, 5}));
  EXPECT_EQ(Ranges().right, (tk::AxisRange{4, 5}));
  EXPECT_EQ(OrbitParams.tetay_Max, 2);
}

// Texts that are not numbers of the edit's kind: the box names the text, and
// the steps after the failing one do not run (the delay keeps its 20 ms
// unless the delay itself failed, in which case it keeps it too).
struct BadText {
  tk::TEdit* TForm1::*edit;
  const char* text;
  const char* report;
};

class BadTextTest : public SupervisorPageTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadTextTest, NamesItselfAndEndsTheChange) {
  const BadText& c = GetParam();
  (f->*c.edit)->SetText(c.text);
  f->Edit15->SetText("7");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{c.report});
  EXPECT_EQ(f->Timer1->Interval(), 20u);
  EXPECT_EQ(OrbitParams.tetax_0, 0);
}

// Each case named after its edit and its text's kind, so the test names stay
// the same from build to build.
std::string BadTextName(const ::testing::TestParamInfo<BadText>& param) {
  static const char* const kNames[] = {"Edit1_NotAReal", "Edit11_NotAnInteger", "Edit12_BeyondInt32"};
  return kNames[param.index];
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadTextTest,
    ::testing::Values(BadText{&TForm1::Edit1, "12a", "'12a' is not a valid floating point value."},
                      BadText{&TForm1::Edit11, "4.0", "''4.0'' is not a valid integer value."},
                      BadText{&TForm1::Edit12, "2147483648",
                              "''2147483648'' is not a valid integer value."}),
    BadTextName);

TEST_F(SupervisorPageTest, AFailedStoreKeepsTheFieldAndLaterStepsDoNotRun) {
  f->Edit1->SetText("150000");
  f->Edit2->SetText("1e400");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"Floating point overflow."});
  EXPECT_EQ(OrbitParams.r1, 150000);
  EXPECT_EQ(OrbitParams.r2, 227939.1);
}

TEST_F(SupervisorPageTest, AnEmptyLastEditFailsAfterEverythingElseIsApplied) {
  f->Edit12->SetText("30");
  f->Edit15->SetText("");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"'' is not a valid floating point value."});
  EXPECT_EQ(f->Timer1->Interval(), 30u);
  EXPECT_EQ(OrbitParams.delay, 30);
  EXPECT_EQ(OrbitParams.tetax_0, 0);
}

TEST_F(SupervisorPageTest, AFailedDerivationKeepsTheOldSpeedAndItsText) {
  f->Edit1->SetText("150000");
  f->Edit2->SetText("0");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(OrbitParams.r1, 150000);
  EXPECT_EQ(OrbitParams.r2, 0);
  EXPECT_EQ(OrbitParams.w2, 0.009146621635651673);
  EXPECT_EQ(f->Edit4->Text(), "0.00914662163565167");
}

TEST_F(SupervisorPageTest, ALowerCountPullsTheSliderBackAndRedrawsAtOnce) {
  f->TrackBar1->setSliderPosition(120);
  tk::testing::ProcessPosted();
  f->Edit11->SetText("50");
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(f->TrackBar1->Position(), 50);
  EXPECT_EQ(Results(), (std::vector<std::string>{"200", "11.451", "0.00236"}));
}

TEST_F(SupervisorPageTest, ACountOfZeroAboveZeroFailsInTheChangeEventAndStopsThere) {
  f->TrackBar1->setSliderPosition(120);
  tk::testing::ProcessPosted();
  const auto results = Results();
  f->BitBtn2->click();  // running
  f->TrackBar1->setSliderPosition(120);
  tk::testing::ProcessPosted();
  f->Edit11->SetText("0");
  f->Edit9->SetText("-1");
  f->Edit12->SetText("99");
  PressChange();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"Invalid floating point operation."});
  EXPECT_EQ(f->TrackBar1->Position(), 0);
  EXPECT_EQ(Results(), results) << "the bubble and the texts keep their content";
  EXPECT_TRUE(f->Timer1->Enabled()) << "a running animation is not stopped";
  EXPECT_EQ(Ranges().left, (tk::AxisRange{-5, 5})) << "steps 10 to 15 did not run";
  EXPECT_EQ(f->Timer1->Interval(), 20u);
  f->Timer1->SetEnabled(false);
}

// A negative count leaves the slider's range alone but is used by the time
// mapping: position 1 is t = 200 * 1 / -5 + 0 - 100 = -140, shown as -40.
TEST_F(SupervisorPageTest, ANegativeCountIsStoredButLeavesTheSliderRange) {
  f->Edit11->SetText("-5");
  PressChange();
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(OrbitParams.n_div, -5);
  EXPECT_EQ(f->TrackBar1->Max(), 200);
  PressKeyOnSlider(Qt::Key_Right);
  EXPECT_EQ(Results()[0], "-40");
}

TEST_F(SupervisorPageTest, DelayIsTakenAsUnsigned32Bits) {
  f->Edit12->SetText("-1");
  PressChange();
  EXPECT_EQ(f->Timer1->Interval(), 4294967295u);
  EXPECT_EQ(OrbitParams.delay, -1);
  f->Edit12->SetText("0");
  PressChange();
  EXPECT_EQ(f->Timer1->Interval(), 0u);
  EXPECT_FALSE(f->Timer1->Enabled());
  f->BitBtn2->click();
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_FALSE(f->Timer1->Ticking()) << "interval 0: enabled, but no ticks";
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(SupervisorPageTest, ACountEqualToTheRunningPositionFreezesTheAnimation) {
  f->BitBtn2->click();
  EXPECT_EQ(TickUntilStopped(3), 3);
  const int at = f->TrackBar1->Position();
  ASSERT_EQ(at, 3);
  f->Edit11->SetText(std::to_string(at));
  PressChange();
  EXPECT_EQ(f->TrackBar1->Max(), at);
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(TickUntilStopped(3), 3) << "the timer ticks on";
  EXPECT_TRUE(f->Timer1->Enabled()) << "no change event fired, so nothing stopped it";
  EXPECT_EQ(f->TrackBar1->Position(), at);
  PressKeyOnSlider(Qt::Key_Right);  // the user acts: the event sees Max and stops
  EXPECT_FALSE(f->Timer1->Enabled());
}

}  // namespace
}  // namespace mars::testing
