// The sky view's bright stars, their names and the planet's constellation;
// its context menu turning it as seen outdoors, what each view says, and
// the chart's title while it is turned.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <optional>

#include "tests/window/form1_fixture.h"
#include "sky/calendar.h"
#include "window/orbit_style.h"
#include "window/sky_path_view.h"

namespace mars::testing {
namespace {

using SkyStarsTest = Form1Test;

// The pixels where two pictures of one size differ: their bounding box and
// the mean of their x.
struct TDifference {
  QRect box;
  double mean_x = 0;
};
TDifference Difference(const QImage& a, const QImage& b) {
  TDifference d;
  double sum = 0;
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      d.box |= QRect(x, y, 1, 1);
      sum += x;
      ++n;
    }
  }
  d.mean_x = n == 0 ? -1 : sum / n;
  return d;
}

// A view of its own: a path ten degrees either way, a star at -7 degrees.
struct TStandalone {
  TSkyPath path;
  std::optional<TSkyPathView> view;
  TStandalone() {
    path.real = {{-10, -1}, {10, 1}};
    path.model = {{-10, 0}, {10, 0}};
    view.emplace(nullptr, &path);
    view->resize(480, 240);
  }
  QImage Picture() {
    view->PathChanged();
    return view->grab().toImage();
  }
};

TEST_F(SkyStarsTest, AStarIsDrawnItsNameBesideItMirroredFacingSouth) {
  TStandalone s;
  const QImage none = s.Picture();
  s.path.stars = {{-7, 0.5, 4.5, ""}};
  const TDifference dot = Difference(none, s.Picture());
  ASSERT_GE(dot.mean_x, 0) << "the star is drawn";
  EXPECT_LT(dot.mean_x, 240) << "west of the middle on the map";
  EXPECT_LT(dot.box.width(), 6) << "a faint star, a small dot";
  s.path.stars = {{-7, 0.5, 0.5, "Regulus"}};
  const TDifference named = Difference(none, s.Picture());
  EXPECT_GT(named.box.width(), 30) << "its name beside it";
  EXPECT_LT(named.box.left(), dot.box.left()) << "a bright star, a larger dot";
  s.path.facing = TSkyFacing::kSouthFromNorth;
  const QImage south_none = [&] {
    const std::vector<TSkyStarIn> keep = s.path.stars;
    s.path.stars.clear();
    const QImage picture = s.Picture();
    s.path.stars = keep;
    return picture;
  }();
  const TDifference mirrored = Difference(south_none, s.Picture());
  EXPECT_GT(mirrored.mean_x, 240) << "facing south, east is on the left: the western star on the right";
}

// The real sky of 2027's opposition: Mars in Leo among the stars, said and
// drawn; the context menu's three views, each said, the chart's title
// saying it stays a map, and the map again as it was.
TEST_F(SkyStarsTest, TheContextMenuTurnsTheViewAndEachViewSaysWhereEastIs) {
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2027-02-19")));
  TSkyPathView* view = f->SkyPathView();
  ASSERT_NE(view, nullptr);
  f->TrackBar1->SetPosition(100);
  const QString map_description = view->accessibleDescription();
  EXPECT_TRUE(map_description.contains(" Mars is in Leo; the stars to magnitude 5 are drawn behind the paths."))
      << map_description.toStdString();
  EXPECT_FALSE(map_description.contains("facing"));
  const QString title = f->Chart1->Title();
  EXPECT_EQ(title, QStringLiteral("Mars position Degree"));

  // Opens the menu as a right click would, reads its entries and picks one.
  auto choose = [&](int entry) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) texts << action->text() + (action->isChecked() ? "*" : "");
      menu->actions().at(entry)->trigger();
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view, &event);
    return texts;
  };
  const QImage map = view->grab().toImage();
  // The three views, then (after a separator) the view's pictures and the worksheet.
  const QStringList entries = choose(1);
  EXPECT_EQ(entries.mid(0, 3), (QStringList{"As a map: east on the right*",
                                            "Facing south, northern hemisphere: east on the left",
                                            "Facing north, southern hemisphere: east on the right, north down"}));
  EXPECT_EQ(entries.mid(3, 3), (QStringList{"", "Save picture\u2026", "Copy picture"}));
  EXPECT_TRUE(view->accessibleDescription().endsWith(
      " Drawn as seen facing south from the northern hemisphere: east on the left, north up."))
      << view->accessibleDescription().toStdString();
  EXPECT_EQ(f->Chart1->Title(), QStringLiteral("Mars position Degree (as a map: east on the right)"));
  EXPECT_NE(view->grab().toImage(), map);
  EXPECT_EQ(choose(2).at(1), QStringLiteral("Facing south, northern hemisphere: east on the left*"));
  EXPECT_TRUE(view->accessibleDescription().endsWith("east on the right, north down."));
  EXPECT_EQ(f->Chart1->Title(), QStringLiteral("Mars position Degree (as a map: east on the right)"));
  // The keyboard's menu keys open the same menu.
  view->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
  QStringList by_key;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) by_key << action->text();
    menu->actions().at(0)->trigger();
    menu->close();
  });
  QTest::keyClick(view->window(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(by_key, (QStringList{"As a map: east on the right", "Facing south, northern hemisphere: east on the left",
                                 "Facing north, southern hemisphere: east on the right, north down", "",
                                 "Save picture\u2026", "Copy picture"}));
  EXPECT_EQ(view->accessibleDescription(), map_description);
  EXPECT_EQ(f->Chart1->Title(), title);
  EXPECT_EQ(view->grab().toImage(), map);
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

}  // namespace
}  // namespace mars::testing
