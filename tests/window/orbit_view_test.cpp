// The orbit view in the main window: its place, what it draws, its trail,
// its window, and that no parameter set breaks it.
#include <QApplication>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>

#include "tests/window/form1_fixture.h"
#include "sky/calendar.h"
#include "sky/planet.h"
#include "window/form1_layout.h"
#include "window/orbit_legend.h"

namespace mars::testing {
namespace {

using OrbitViewTest = Form1Test;

// The inset keeps to the free space at any window size, and gives way where
// the chart comes up.
TEST_F(OrbitViewTest, TheInsetTakesOnlyFreeSpaceAndNoFocus) {
  EXPECT_EQ(f->OrbitView1->geometry(), QRect(505, 4, 124, 216));
  EXPECT_EQ(f->OrbitView1->focusPolicy(), Qt::NoFocus);
  for (const QSize size : {QSize(641, 443), QSize(900, 700), QSize(641, 380), QSize(641, 300)}) {
    f->resize(size);
    tk::testing::ProcessPosted();
    const QRect inset = f->OrbitView1->geometry();
    for (QObject* child : f->TabSheet1->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control == nullptr || control == f->OrbitView1 || !control->isVisible()) continue;
      EXPECT_FALSE(f->OrbitView1->isVisible() && inset.intersects(control->geometry()))
          << control->objectName().toStdString() << " at " << size.width() << "x" << size.height();
    }
    EXPECT_EQ(f->OrbitView1->isVisible(), !inset.intersects(f->Chart1->geometry()));
  }
  f->resize(641, 250);
  tk::testing::ProcessPosted();
  EXPECT_FALSE(f->OrbitView1->isVisible()) << "the chart covers it: " << f->Chart1->geometry().top();
}

// At opposition: the Sun in the middle, Mars straight below it, in the
// view's colours.
TEST_F(OrbitViewTest, AtOppositionTheSunIsInTheMiddleAndMarsBelowIt) {
  f->TrackBar1->SetPosition(100);
  const QImage image = f->OrbitView1->grab().toImage();
  const QPoint centre(image.width() / 2, image.height() / 2);
  const TOrbitStyle style;
  auto near = [](QRgb a, const QColor& b) {
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 && std::abs(qBlue(a) - b.blue()) < 40;
  };
  EXPECT_TRUE(near(image.pixel(centre), style.sun));
  // Mars: on its orbit, on the vertical line through the Sun.
  const double ring = TOrbitMapping::kRingFill * image.width() / 2.0;
  const int mars_y = static_cast<int>(centre.y() + TOrbitMapping::kOrbitFill * ring);
  EXPECT_TRUE(near(image.pixel(centre.x(), mars_y), style.mars)) << QColor(image.pixel(centre.x(), mars_y)).name().toStdString();
}

TEST_F(OrbitViewTest, TheTrailFollowsTheSliderAndRestartsWithAnimateAndChange) {
  auto trail_size = [&] {
    // The description counts the earlier directions marked on the ring.
    return f->OrbitView1->accessibleDescription();
  };
  PressKeyOnSlider(Qt::Key_Left);
  f->TrackBar1->setFocus();
  PressKeyOnSlider(Qt::Key_Right);
  PressKeyOnSlider(Qt::Key_Right);
  EXPECT_TRUE(trail_size().contains(" 3 earlier directions")) << trail_size().toStdString();
  f->BitBtn2->click();  // rewinds to 0: one position since
  f->Timer1->SetEnabled(false);
  EXPECT_TRUE(trail_size().contains(" 1 earlier directions")) << trail_size().toStdString();
  PressChange();
  EXPECT_TRUE(trail_size().startsWith("Seen from above the Sun: the orbits of Earth and Mars. Not to scale"))
      << trail_size().toStdString();
}

TEST_F(OrbitViewTest, AClickSwitchesToEarthADoubleClickOpensTheWindowThatFollows) {
  QTest::mouseClick(f->OrbitView1, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f->OrbitView1->Frame() == TOrbitFrame::kEarth; }, 5000));
  QTest::keyClick(f->windowHandle(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(f->OrbitView1->Frame(), TOrbitFrame::kSun) << "Ctrl+T switches back";
  EXPECT_EQ(f->OrbitWindowView(), nullptr);
  QTest::mouseDClick(f->OrbitView1, Qt::LeftButton);
  ASSERT_NE(f->OrbitWindowView(), nullptr);
  EXPECT_EQ(f->OrbitView1->Frame(), TOrbitFrame::kSun) << "a double click does not switch";
  f->TrackBar1->SetPosition(136);
  EXPECT_TRUE(f->OrbitWindowView()->accessibleDescription().contains("-7.962 degrees"));
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

// Whether `image` has a pixel within a small distance of `colour`.
bool HasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
              std::abs(qBlue(p) - colour.blue()) < 24) {
        return true;
      }
    }
  }
  return false;
}

// The orbit window has its legend beside the view, whole and following the
// view's frame; every entry's sample is drawn in the colour the view uses.
TEST_F(OrbitViewTest, TheOrbitWindowsLegendNamesWhatTheViewDraws) {
  f->OpenOrbitWindow();
  TOrbitView* view = f->OrbitWindowView();
  ASSERT_NE(view, nullptr);
  TOrbitLegendView* legend = f->OrbitWindows()->Legend();
  ASSERT_NE(legend, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  EXPECT_FALSE(legend->geometry().intersects(view->geometry()));
  EXPECT_GE(legend->height(), legend->sizeHint().height()) << "the legend is cut off";
  EXPECT_GE(view->width(), view->height() * 9 / 10) << "the legend leaves the view its room";

  const auto entries = [](TOrbitFrame frame) {
    QStringList texts;
    for (const TLegendEntry& e : OrbitLegend(TOrbitStyle{}, frame)) texts << e.text;
    return texts;
  };
  EXPECT_TRUE(entries(TOrbitFrame::kSun).contains("the same direction from the Sun"));
  EXPECT_FALSE(entries(TOrbitFrame::kSun).contains("Mars's loop round Earth"));
  EXPECT_TRUE(entries(TOrbitFrame::kEarth).contains("Mars's loop round Earth"));
  EXPECT_FALSE(entries(TOrbitFrame::kEarth).contains("the same direction from the Sun"));

  for (const TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
    if (view->Frame() != frame) view->ToggleFrame();
    ASSERT_EQ(legend->Frame(), frame) << "the legend follows the view";
    EXPECT_EQ(legend->accessibleDescription(), OrbitLegendText(frame));
    const QImage image = legend->grab().toImage();
    for (const TLegendEntry& e : OrbitLegend(TOrbitStyle{}, frame)) {
      if (e.colour.alpha() == 255) {  // the translucent sight blends with the sky
        EXPECT_TRUE(HasColour(image, e.colour)) << e.text.toStdString();
      }
    }
  }
  view->window()->close();
  tk::testing::ProcessPosted();
}

// The number of different colours along the widget's middle row as it
// paints itself: 1 for a widget that painted nothing but its background.
int ColoursAcross(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  std::set<QRgb> colours;
  for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, image.height() / 2));
  return static_cast<int>(colours.size());
}

// Every parameter set "Change" accepts draws: nothing crashes, hangs or
// raises, and an evaluation that fails leaves the last picture.
TEST_F(OrbitViewTest, AnyAcceptedParametersDraw) {
  const struct {
    const char* r1;
    const char* r2;
    const char* n_div;
    const char* t_Max;
  } cases[] = {{"0", "1", "200", "200"},       {"-149598", "227939", "200", "200"}, {"5", "5", "200", "200"},
               {"1e300", "1e300", "200", "200"}, {"227939", "149598", "200", "200"},  {"1", "2", "0", "200"},
               {"1", "2", "2147483647", "1e300"}, {"1", "2", "200", "-1e300"}};
  for (const auto& c : cases) {
    f->Edit1->SetText(c.r1);
    f->Edit2->SetText(c.r2);
    f->Edit11->SetText(c.n_div);
    f->Edit7->SetText(c.t_Max);
    PressChange();
    for (int position : {0, 1, 100, 2147483647}) {
      tk::Application->Guard([&] { f->TrackBar1->SetPosition(position); });  // errors reported
    }
    f->OrbitView1->ToggleFrame();
    EXPECT_GT(ColoursAcross(f->OrbitView1), 2) << "the view painted its sky, ring and orbits";
    for (const std::string& report : TakeReports()) {
      EXPECT_TRUE(report == "Invalid floating point operation." || report == "Floating point division by zero." ||
                  report == "Floating point overflow.")
          << "only the model's own errors: " << report;
    }
  }
}

// With a real date the orbit window shows the real path on the sky beside
// the model's, over the slider's span, the current moment marked on both.
TEST_F(OrbitViewTest, TheRealSkyPathBesideTheModels) {
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2025-01-16")));
  ASSERT_NE(f->SkyPathView(), nullptr);
  f->OrbitWindows()->FinishSkyPath();
  f->TrackBar1->SetPosition(100);  // day t_0: the date given
  const QRectF shown = f->SkyPathView()->DataRect();
  EXPECT_GT(shown.width(), 20) << "the loop and its approach, some twenty degrees";
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("201 real and 201 model positions"))
      << f->SkyPathView()->accessibleDescription().toStdString();
  EXPECT_GT(ColoursAcross(f->SkyPathView()), 2) << "the paths are painted";
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("; station 2024-12-0"))
      << f->SkyPathView()->accessibleDescription().toStdString();
  // How much latitude is stretched: a degree up against a degree across.
  EXPECT_DOUBLE_EQ(LatitudeExaggeration(QRectF(0, 0, 20, 2), QRectF(0, 0, 200, 100)), 5);
  EXPECT_DOUBLE_EQ(LatitudeExaggeration(QRectF(0, 0, 10, 10), QRectF(0, 0, 100, 100)), 1);
  EXPECT_DOUBLE_EQ(LatitudeExaggeration(QRectF(0, 0, 0, 10), QRectF(0, 0, 100, 100)), 1) << "nothing shown";
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

// The window answers while the real sky's paths are found: the hundreds
// of evaluations of the planetary theory for 201 rows and their stations
// are made in a worker, none on the window's thread but the date's own
// place and the current moment's, one a slider step (counted, not timed).
// Then the paths are drawn as if found at once; another planet's too.
TEST_F(OrbitViewTest, TheRealSkyIsFoundOutsideTheWindowsThread) {
  const std::uint64_t before = sky::TheoryEvaluations();
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2025-01-16")));
  ASSERT_NE(f->SkyPathView(), nullptr);
  for (const int position : {0, 50, 100}) f->TrackBar1->SetPosition(position);
  EXPECT_LE(sky::TheoryEvaluations() - before, 4U);
  f->OrbitWindows()->FinishSkyPath();
  EXPECT_FALSE(f->OrbitWindows()->SkyPathPending());
  EXPECT_LE(sky::TheoryEvaluations() - before, 4U) << "waiting is no evaluating";
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("201 real and 201 model positions; station 2024-12-0"))
      << f->SkyPathView()->accessibleDescription().toStdString();
  // A second date before the first's paths come: only the last one's are drawn.
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2027-02-19")));
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2025-01-16")));
  for (int i = 0; i < 1000 && f->OrbitWindows()->SkyPathPending(); ++i) QTest::qWait(10);
  EXPECT_FALSE(f->OrbitWindows()->SkyPathPending());
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("; station 2024-12-0"))
      << f->SkyPathView()->accessibleDescription().toStdString();
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

// Where on screen each view shows Mars, across: the chart's bubble, the mark
// among the stars in the orbit window, and the real Mars on the sky panel
// (the centre of its disc, told from the path's thin line by its height).
struct TShown {
  double bubble, mark, real;
};
bool Near(QRgb p, const QColor& c, int tolerance = 40) {
  return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) < tolerance;
}
double CentroidX(const QImage& image, const std::function<bool(int, int)>& take) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (take(x, y)) sum += x, ++n;
    }
  }
  return n == 0 ? std::nan("") : sum / n;
}

// At each stretch of the span the bubble, the ring mark and the real Mars
// move the same way: right (east) before the first station, left through
// opposition, right again after the second.
TEST_F(OrbitViewTest, AllThreeViewsMoveTheSameWay) {
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2025-01-16")));
  f->OrbitWindows()->FinishSkyPath();
  TOrbitView* view = f->OrbitWindowView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const TOrbitStyle style;
  auto shown = [&](int position) {
    f->TrackBar1->SetPosition(position);
    const QImage chart = f->Chart1->grab().toImage();
    const QImage orbit = view->grab().toImage();
    const QImage sky = f->SkyPathView()->grab().toImage();
    const QPointF centre(orbit.width() / 2.0, orbit.height() / 2.0);
    const double ring = TOrbitMapping::kRingFill * std::min(orbit.width(), orbit.height()) / 2.0;
    TShown s;
    s.bubble = CentroidX(chart, [&](int x, int y) { return Near(chart.pixel(x, y), QColor(Qt::red)); });
    s.mark = CentroidX(orbit, [&](int x, int y) {
      return std::hypot(x - centre.x(), y - centre.y()) > 0.93 * ring && Near(orbit.pixel(x, y), style.mars);
    });
    // The disc: trail-coloured pixels with more of that colour above and
    // below them than a line has.
    s.real = CentroidX(sky, [&](int x, int y) {
      if (y < 3 || y + 3 >= sky.height()) return false;
      for (int d = -3; d <= 3; ++d) {
        if (!Near(sky.pixel(x, y + d), style.trail)) return false;
      }
      return true;
    });
    return s;
  };
  for (const auto& [from, to, sign] : {std::tuple{30, 40, 1}, std::tuple{90, 100, -1}, std::tuple{170, 180, 1}}) {
    const TShown a = shown(from), b = shown(to);
    for (const auto& [name, before, after] : {std::tuple{"bubble", a.bubble, b.bubble}, std::tuple{"mark", a.mark, b.mark},
                                              std::tuple{"real", a.real, b.real}}) {
      ASSERT_FALSE(std::isnan(before) || std::isnan(after)) << name << " not found at " << from;
      EXPECT_GT((after - before) * sign, 1) << name << " from " << from << " to " << to << ": " << before << " -> " << after;
    }
  }
  view->window()->close();
  tk::testing::ProcessPosted();
}

}  // namespace
}  // namespace mars::testing
