// The Supervisor page has no tab: no key, wheel turn, click or focus move of
// the user's shows it or gives one of its controls the focus. Every action is
// delivered to the window as the user's input would be, and the shown page is
// checked after each single one.
#include <QApplication>
#include <QTabBar>
#include <QWheelEvent>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

class HiddenPageTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }

  // The page shown, and that no control of the hidden page has the focus.
  void ExpectChartPage(const std::string& after) {
    tk::testing::ProcessPosted();
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1) << after;
    EXPECT_TRUE(f->TabSheet1->isVisible()) << after;
    EXPECT_FALSE(f->TabSheet3->isVisible()) << after;
    QWidget* focus = QApplication::focusWidget();
    EXPECT_FALSE(focus != nullptr && f->TabSheet3->isAncestorOf(focus))
        << after << ": focus on " << focus->objectName().toStdString();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(f->windowHandle(), key, modifiers);
  }

  void Wheel(QWidget* target, int delta) {
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
};

TEST_F(HiddenPageTest, KeysOnTheTabBarStayOnTheChartPage) {
  ASSERT_EQ(QApplication::focusWidget(), f->PageControl1->tabBar());
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_Down,
                      Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
    Key(key);
    ExpectChartPage("key " + QKeySequence(key).toString().toStdString());
  }
}

TEST_F(HiddenPageTest, PageSwitchingShortcutsFromEveryControlStayOnTheChartPage) {
  struct Shortcut {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Shortcut shortcuts[] = {{Qt::Key_Tab, Qt::ControlModifier},
                                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                                {Qt::Key_PageDown, Qt::ControlModifier},
                                {Qt::Key_PageUp, Qt::ControlModifier}};
  QWidget* controls[] = {f->PageControl1->tabBar(), f->TrackBar1, f->Edit16,
                         f->Edit17,                 f->Edit18,    f->BitBtn2};
  for (QWidget* control : controls) {
    for (const Shortcut& s : shortcuts) {
      control->setFocus(Qt::OtherFocusReason);
      Key(s.key, s.modifiers);
      ExpectChartPage(control->objectName().toStdString() + " + " +
                      QKeySequence(s.key | s.modifiers).toString().toStdString());
    }
  }
}

TEST_F(HiddenPageTest, TheWheelAndClicksOnTheTabStripStayOnTheChartPage) {
  QTabBar* tabs = f->PageControl1->tabBar();
  for (int delta : {-120, 120, -120 * 5, 120 * 5}) {
    Wheel(tabs, delta);
    ExpectChartPage("wheel " + std::to_string(delta));
  }
  const QRect tab = tabs->tabRect(0);
  for (int x : {tab.right() + 2, tab.right() + 30, tab.right() + 100}) {
    const QPoint at(x, tab.center().y());
    if (tabs->rect().contains(at)) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, at);
      ExpectChartPage("click on the tab bar at x " + std::to_string(x));
    }
    const QPoint on_pages = tabs->mapTo(f->PageControl1, at);
    QTest::mouseClick(f->PageControl1, Qt::LeftButton, {}, on_pages);
    ExpectChartPage("click beside the tab at x " + std::to_string(x));
  }
}

TEST_F(HiddenPageTest, TheFocusChainNeverEntersTheHiddenPage) {
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int i = 0; i < 20; ++i) {
      Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      ExpectChartPage((key == Qt::Key_Tab ? "Tab " : "Shift+Tab ") + std::to_string(i + 1));
    }
  }
}

TEST_F(HiddenPageTest, EnterNeverPressesChange) {
  // A count that Change would apply (the slider would get 51 positions).
  f->Edit11->SetText("50");
  for (QWidget* control :
       std::initializer_list<QWidget*>{f->PageControl1->tabBar(), f->TrackBar1, f->Edit16}) {
    control->setFocus(Qt::OtherFocusReason);
    Key(Qt::Key_Right);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_Return);
    ExpectChartPage("Enter from " + control->objectName().toStdString());
    EXPECT_EQ(f->TrackBar1->Max(), 200);
  }
  f->Timer1->SetEnabled(false);
}

// Supervisor mode: the tab is there and behaves as any tab; each page's
// default button answers Enter only while its page shows.
class SupervisorModeTest : public HiddenPageTest {
 protected:
  void SetUp() override {
    HiddenPageTest::SetUp();
    f->ShowSupervisorPage();
  }
};

TEST_F(SupervisorModeTest, TheTabIsReachedByKeysAndTheMouse) {
  QTabBar* tabs = f->PageControl1->tabBar();
  EXPECT_TRUE(f->TabSheet3->TabVisible());
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1) << "the Chart page still comes first";
  tabs->setFocus(Qt::OtherFocusReason);
  Key(Qt::Key_Right);
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet3);
  Key(Qt::Key_Left);
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet3);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet3);
}

TEST_F(SupervisorModeTest, EnterPressesThePageShownsDefaultButton) {
  f->Edit11->SetText("50");
  f->PageControl1->SetActivePage(f->TabSheet3);
  f->Edit11->setFocus(Qt::OtherFocusReason);
  Key(Qt::Key_Return);
  EXPECT_EQ(f->TrackBar1->Max(), 50) << "Change applied the count";
  EXPECT_FALSE(f->Timer1->Enabled()) << "Animate did not run";

  f->PageControl1->SetActivePage(f->TabSheet1);
  f->PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
  f->Edit11->SetText("60");
  Key(Qt::Key_Return);
  EXPECT_TRUE(f->Timer1->Enabled()) << "Animate ran";
  EXPECT_EQ(f->TrackBar1->Max(), 50) << "Change did not";
  f->Timer1->SetEnabled(false);
}

}  // namespace
}  // namespace mars::testing
