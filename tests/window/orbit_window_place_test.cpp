// Where the orbit window opens: beside the main window where the screen has
// room (the run on the large screen), else where it covers least of it.
#include <QScreen>

#include "tests/qstring_printer.h"
#include "tests/window/form1_fixture.h"
#include "toolkit/window_place.h"

namespace mars::testing {
namespace {

using OrbitWindowPlaceTest = Form1Test;

TEST_F(OrbitWindowPlaceTest, CtrlOOpensItBesideTheMainWindow) {
  const QRect screen = f->screen()->availableGeometry();
  f->move(screen.topLeft());
  tk::testing::ProcessPosted();
  QTest::keyClick(f->windowHandle(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_NE(f->OrbitWindowView(), nullptr);
  QWidget* window = f->OrbitWindowView()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QRect main = f->frameGeometry(), opened = window->frameGeometry();
  EXPECT_TRUE(screen.contains(opened));
  EXPECT_EQ(opened, tk::PlaceBeside(opened.size(), main, screen));
  if (screen.width() >= main.width() + opened.width()) {
    EXPECT_EQ(opened.topLeft(), main.topRight() + QPoint(1, 0)) << "right of it";
  } else {
    EXPECT_LT(opened.intersected(main).width(), main.width()) << "the main window not covered across";
  }
  window->close();
  tk::testing::ProcessPosted();
}

}  // namespace
}  // namespace mars::testing
