/*
 * Builds a real form from a component table and drives it with keys, focus changes and resizing.
 * The fixture lays out two pages, one with its tab hidden, sends the clicks of three buttons into
 * one list and waits until the window is exposed before a test body runs. The tests look controls
 * up by their table names and then watch the click list, the active page, the geometry or the
 * painted image.
 */
#include "toolkit/form.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/qt_test_support.h"
#include "toolkit/bit_btn.h"
#include "toolkit/component_table.h"
#include "toolkit/edit.h"
#include "toolkit/page_control.h"
#include "toolkit/track_bar.h"

namespace tk {
namespace {

using C = TComponentClass;

// Two pages, the second without a tab; a default button on each.
constexpr TComponentSpec kLayout[] = {
    {"Pages", C::TPageControl, "Form", 0, 0, 300, 200, "", TAlign::alClient, 0, kNoOptions},
    {"Shown", C::TTabSheet, "Pages", 0, 0, 0, 0, "Shown", TAlign::alNone, -1, kNoOptions},
    {"Hidden", C::TTabSheet, "Pages", 0, 0, 0, 0, "Hidden", TAlign::alNone, -1, kTabHidden},
    {"Slider", C::TTrackBar, "Shown", 0, 120, 292, 45, "", TAlign::alBottom, 0, kNoOptions},
    {"Result", C::TEdit, "Shown", 10, 10, 100, 21, "", TAlign::alNone, 1, kReadOnly},
    {"Go", C::TBitBtn, "Shown", 150, 10, 75, 25, "Go", TAlign::alNone, 2, kOkKind},
    {"Plain", C::TBitBtn, "Shown", 150, 50, 75, 25, "Plain", TAlign::alNone, 3, kNoOptions},
    {"Top", C::TEdit, "Hidden", 0, 0, 292, 30, "", TAlign::alTop, 0, kNoOptions},
    {"Apply", C::TBitBtn, "Hidden", 150, 100, 75, 25, "Apply", TAlign::alNone, 1, kOkKind},
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    components_ = BuildComponents(&form_, "Form", kLayout);
    for (const char* name : {"Go", "Plain", "Apply"}) {
      // The name is captured by value and points to a string literal, so it stays valid after the
      // loop. The handler also holds the fixture through this.
      components_.Get<TBitBtn>(name)->OnClick = [this, name](QObject*) { clicked_.push_back(name); };
    }
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }
  // Gives the widget the focus, sends it Return and lets posted events run, so that a click
  // arriving through the event queue is already in clicked_ when the test reads it.
  void Enter(QWidget* focus) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    testing::ProcessPosted();
  }
  // Members are destroyed in reverse order, so the form, declared first, outlives the component
  // lookup and the click list.
  TForm form_{"Form", 300, 200, "Tahoma"};
  TComponents components_;
  std::vector<std::string> clicked_;
};

TEST_F(FormTest, EnterClicksTheVisibleDefaultButtonNeverTheHiddenOne) {
  Enter(components_.Get<QWidget>("Slider"));
  Enter(components_.Get<QWidget>("Result"));
  Enter(components_.Get<QWidget>("Go"));
  Enter(components_.Get<QWidget>("Plain"));  // a focused button clicks itself
  // Slider and Result are not buttons, so their Return goes to Go, the default button of the shown
  // page. Apply is of the same kind but sits on the hidden page, and it must not appear here.
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Go", "Go", "Go", "Plain"}));
}

TEST_F(FormTest, AHiddenTabCannotBeSelectedButItsControlsLive) {
  auto* pages = components_.Get<TPageControl>("Pages");
  EXPECT_TRUE(components_.Get<TTabSheet>("Shown")->TabVisible());
  EXPECT_FALSE(components_.Get<TTabSheet>("Hidden")->TabVisible());
  pages->setFocus();
  // Each action is checked on its own: two page switches in a row would
  // cancel out.
  QTest::keyClick(pages->tabBar(), Qt::Key_Right);
  EXPECT_EQ(pages->ActivePage(), components_.Get<TTabSheet>("Shown")) << "Right";
  QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePage(), components_.Get<TTabSheet>("Shown")) << "Ctrl+Tab";
  // Once the tab is visible the same Right key must switch pages, which also shows that the
  // earlier key press had no effect because of the hidden tab and not because it was lost.
  components_.Get<TTabSheet>("Hidden")->SetTabVisible(true);
  QTest::keyClick(pages->tabBar(), Qt::Key_Right);
  EXPECT_EQ(pages->ActivePage(), components_.Get<TTabSheet>("Hidden")) << "a shown tab is reachable";
  components_.Get<TEdit>("Top")->SetText("still there");
  EXPECT_EQ(components_.Get<TEdit>("Top")->Text(), "still there");
}

TEST_F(FormTest, DockedControlsFollowResizingOthersKeepTheirPlace) {
  auto* slider = components_.Get<QWidget>("Slider");
  auto* top = components_.Get<QWidget>("Top");
  auto* result = components_.Get<QWidget>("Result");
  const QRect result_before = result->geometry();
  form_.resize(500, 400);
  testing::ProcessPosted();
  auto* sheet = components_.Get<QWidget>("Shown");
  // The bottom-docked slider takes the sheet's width and keeps only its height of 45; the position
  // and width given in the table no longer count.
  EXPECT_EQ(slider->geometry(), QRect(0, sheet->height() - 45, sheet->width(), 45));
  EXPECT_EQ(components_.Get<QWidget>("Pages")->geometry(), form_.rect());
  EXPECT_EQ(result->geometry(), result_before);
  // Top is docked on the page that is not showing, so the layout has to reach hidden pages as
  // well.
  EXPECT_EQ(top->width(), components_.Get<QWidget>("Hidden")->width());
  EXPECT_EQ(top->y(), 0);
}

// Every control that takes the focus shows that it has it, also before the
// keyboard was used: what it paints with the focus differs from what it
// paints without.
TEST_F(FormTest, TheFocusedControlShowsAFocusCue) {
  // A widget reports hasFocus only while its window is active, so the test activates the form and
  // waits before comparing images.
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  auto* pages = components_.Get<TPageControl>("Pages");
  QWidget* controls[] = {pages->tabBar(), components_.Get<QWidget>("Slider"),
                         components_.Get<QWidget>("Go"), components_.Get<QWidget>("Plain")};
  for (QWidget* control : controls) {
    // Result takes the focus first and is not among the tested controls, so the first image shows
    // the control without focus.
    components_.Get<QWidget>("Result")->setFocus(Qt::OtherFocusReason);
    const QImage without = control->grab().toImage();
    // This reason is neither Tab nor a shortcut, so Qt does not count it as keyboard use and the
    // cue has to appear without that.
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_NE(control->grab().toImage(), without) << control->objectName().toStdString();
  }
}

TEST_F(FormTest, TabOrderFollowsTheTable) {
  auto* slider = components_.Get<QWidget>("Slider");
  // The rows for Slider, Result and Go carry 0, 1 and 2 after their alignment, and the focus chain
  // must link them directly in that order.
  EXPECT_EQ(slider->nextInFocusChain(), components_.Get<QWidget>("Result"));
  EXPECT_EQ(components_.Get<QWidget>("Result")->nextInFocusChain(), components_.Get<QWidget>("Go"));
}

}  // namespace
}  // namespace tk
