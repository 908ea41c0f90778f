// The view zoom: the whole form laid out from its table at the zoom, the
// window kept within the screen (the largest step that fits is taken), and
// 100 % exactly the designed window. CTest runs these on a 1920 x 1080
// screen and on a 2560 x 1440 one, besides the offscreen platform's own.
#include <QScreen>
#include <map>

#include "tests/qstring_printer.h"
#include "tests/window/form1_fixture.h"
#include "window/form1_layout.h"

namespace mars::testing {
namespace {

using ZoomTest = Form1Test;

// The place of every component and of the orbit inset, by name.
std::map<QString, QRect> Places(const TForm1* form) {
  std::map<QString, QRect> places;
  for (const QWidget* w : form->findChildren<QWidget*>()) {
    if (form->Components().Find(w->objectName()) != nullptr || w == form->OrbitView1) {
      places[w->objectName()] = w->geometry();
    }
  }
  return places;
}

// The zoom taken for the one asked, on each screen the tests run on.
int ZoomTaken(QSize screen, int asked) {
  const struct {
    QSize screen;
    int asked, taken;
  } cases[] = {
      {{1920, 1080}, 200, 200}, {{1920, 1080}, 250, 200}, {{1920, 1080}, 300, 200},  // 250 % is 1124 high
      {{2560, 1440}, 200, 200}, {{2560, 1440}, 250, 250}, {{2560, 1440}, 300, 300},
      {{1920, 1080}, 125, 125}, {{1920, 1080}, 150, 150}, {{2560, 1440}, 125, 125},
      {{2560, 1440}, 150, 150}, {{800, 800}, 125, 125},   {{800, 800}, 150, 125},  // 150 % is 986 wide
      {{800, 800}, 300, 125},
  };
  for (const auto& c : cases) {
    if (c.screen == screen && c.asked == asked) return c.taken;
  }
  return -1;
}

TEST_F(ZoomTest, TheFormIsItsTableScaledWithinTheScreen) {
  const QRect screen = f->screen()->availableGeometry();
  ASSERT_EQ(f->Scale().text_height, 13) << "the cases are for a 96 dpi screen";
  for (const int asked : {200, 250, 300, 125}) {
    const int taken = ZoomTaken(screen.size(), asked);
    if (taken < 0) continue;  // not one of the screens above
    SCOPED_TRACE(asked);
    // From the screen's bottom right corner: it grows back onto the screen.
    f->move(screen.bottomRight() - QPoint(f->frameGeometry().width(), f->frameGeometry().height()) + QPoint(1, 1));
    tk::testing::ProcessPosted();
    f->SetZoom(asked);
    tk::testing::ProcessPosted();
    ASSERT_EQ(f->Zoom(), taken);
    const tk::DesignScale scale = f->ScreenScale().Zoomed(taken);
    EXPECT_EQ(f->font().pixelSize(), scale.font_pixel_height);
    EXPECT_EQ(f->size(), scale.Scale(QSize(kForm1ClientWidth, kForm1ClientHeight)));
    EXPECT_TRUE(screen.contains(f->frameGeometry()));
    for (const tk::TComponentSpec& row : Form1Layout()) {
      if (row.component_class == tk::TComponentClass::TTabSheet ||
          row.component_class == tk::TComponentClass::TLabel || row.align != tk::TAlign::alNone) {
        continue;  // sheets fill their control, labels fit their text
      }
      const QWidget* w = f->Components().Get<QWidget>(QString::fromUtf8(row.name));
      EXPECT_EQ(w->geometry(), scale.Scale(QRect(row.left, row.top, row.width, row.height))) << row.name;
    }
    EXPECT_EQ(f->OrbitView1->geometry(), scale.Scale(OrbitInsetRect()));
    EXPECT_EQ(f->TrackBar1->ThumbLength, kTrackBar1ThumbLength * taken / 100);
  }
}

TEST_F(ZoomTest, KeysStepItAndCtrl0GivesTheDesignedWindowBack) {
  const std::map<QString, QRect> designed = Places(f);
  const QSize designed_size = f->size();
  const QFont designed_font = f->font();
  QTest::keyClick(f->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
  const int up = f->Zoom();
  QTest::keyClick(f->windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
  const int up_again = f->Zoom();
  const QSize screen = f->screen()->availableGeometry().size();
  EXPECT_EQ(up, ZoomTaken(screen, 125));
  EXPECT_EQ(up_again, ZoomTaken(screen, 150));
  EXPECT_NE(Places(f), designed);
  QTest::keyClick(f->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f->Zoom(), up_again == 150 ? 125 : 100);
  QTest::keyClick(f->windowHandle(), Qt::Key_0, Qt::ControlModifier);
  tk::testing::ProcessPosted();
  EXPECT_EQ(f->Zoom(), 100);
  EXPECT_EQ(f->size(), designed_size);
  EXPECT_EQ(f->font(), designed_font);
  const std::map<QString, QRect> back = Places(f);
  for (const auto& [name, place] : designed) EXPECT_EQ(back.at(name), place) << name.toStdString();
  QTest::keyClick(f->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f->Zoom(), 100) << "100 % is the smallest";
}

TEST_F(ZoomTest, TheOrbitWindowGrowsWithItWithinTheScreen) {
  f->OpenOrbitWindow();
  QWidget* window = f->OrbitWindowView()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QSize designed = window->size();
  const QRect screen = window->screen()->availableGeometry();
  // From the orbit window's own keys.
  QTest::keyClick(window->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
  const int zoom = f->Zoom();
  const QSize frame = window->frameGeometry().size() - window->size();
  EXPECT_EQ(window->size(), (designed * zoom / 100).boundedTo(screen.size() - frame));
  EXPECT_TRUE(screen.contains(window->frameGeometry()));
  QTest::keyClick(window->windowHandle(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(f->Zoom(), 100);
  EXPECT_EQ(window->size(), designed);
  window->close();
  tk::testing::ProcessPosted();
}

}  // namespace
}  // namespace mars::testing
