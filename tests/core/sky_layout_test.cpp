// The sky view's layout: the plot and its scales for a table of widget
// sizes, the degree labels, where the months' and the stations' labels go
// (above, below near the top, kept in the widget, left out where they would
// cover another), the paths in pixels and the caption.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/chart_axis.h"
#include "core/sky_layout.h"

namespace mars {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEm = 10;

// Every byte 6 pixels wide: "-00.0°" (seven bytes) is 42, so the latitudes
// get 47 pixels.
class ByteWidths : public core::TextWidths {
 public:
  double Width(std::string_view text) const override { return 6.0 * static_cast<double>(text.size()); }
};

// Ten degrees either way of 0, two up and down: in the 447 x 130 widget the
// plot is 390 x 100 from (47, 15), so a degree of longitude is 19.5 pixels
// and one of latitude 25.
TSkyScene Scene() {
  TSkyScene scene;
  scene.shown = {-10, 10, -2, 2};
  return scene;
}

core::TPoint Pixel(double longitude, double latitude) { return {47 + 19.5 * (longitude + 10), 115 - 25 * (latitude + 2)}; }

TEST(SkyLayoutTest, PlotAndScalesForEachSize) {
  struct Case {
    double width, height;
    bool drawn;
    core::TRect plot;
    int across, up;  // the ticks asked for
  };
  const Case cases[] = {
      {447, 130, true, {47, 15, 390, 100}, 9, 6},
      {1000, 700, true, {47, 15, 943, 670}, 23, 44},
      // Few lines on a small plot: at least 2 across and 3 up.
      {100, 40, true, {47, 15, 43, 10}, 2, 3},
      // The plot 2 pixels wide and high is drawn, less is not.
      {59, 32, true, {47, 15, 2, 2}, 2, 3},
      {58.9, 32, false, {47, 15, 1.9, 2}, 0, 0},
      {59, 31.9, false, {47, 15, 2, 1.9}, 0, 0},
      {0, 0, false, {47, 15, -57, -30}, 0, 0},
      {kNaN, 100, false, {47, 15, kNaN, 70}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const TSkyLayout layout = LayOutSky(c.width, c.height, kEm, ByteWidths(), Scene());
    ASSERT_EQ(layout.drawn, c.drawn);
    EXPECT_EQ(layout.plot.left, c.plot.left);
    EXPECT_EQ(layout.plot.top, c.plot.top);
    if (!c.drawn) {
      EXPECT_TRUE(layout.across.empty() && layout.up.empty() && layout.caption.empty());
      continue;
    }
    EXPECT_EQ(layout.plot, c.plot);
    std::vector<double> across, up;
    for (const TSkyGridLine& line : layout.across) {
      across.push_back(line.value);
      EXPECT_DOUBLE_EQ(line.at, c.plot.left + (line.value + 10) / 20 * c.plot.width);
      // Centred below the plot, a line high.
      EXPECT_EQ(line.label_rect, (core::TRect{line.at - 30, c.plot.Bottom() + 1.25, 60, 10}));
    }
    for (const TSkyGridLine& line : layout.up) {
      up.push_back(line.value);
      EXPECT_DOUBLE_EQ(line.at, c.plot.Bottom() - (line.value + 2) / 4 * c.plot.height);
      // Right-aligned left of the plot, centred on the line.
      EXPECT_EQ(line.label_rect, (core::TRect{0, line.at - 5, 44.5, 10}));
    }
    EXPECT_EQ(across, core::AxisTicks(-10, 10, c.across));
    EXPECT_EQ(up, core::AxisTicks(-2, 2, c.up));
    EXPECT_EQ(layout.ecliptic_from, (core::TPoint{c.plot.left, c.plot.top + c.plot.height / 2}));
    EXPECT_EQ(layout.ecliptic_to, (core::TPoint{c.plot.Right(), c.plot.top + c.plot.height / 2}));
  }
}

TEST(SkyLayoutTest, DegreeLabelsHaveFourSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {1e-5, "1e-05\u00B0"},    {12345, "1.235e+04\u00B0"}, {-0.0, "0\u00B0"},        {0.5, "0.5\u00B0"},
      {359.9, "359.9\u00B0"},   {-2.5, "-2.5\u00B0"},       {0.0001, "0.0001\u00B0"}, {1e4, "1e+04\u00B0"},
      {9999, "9999\u00B0"},     {1234.5, "1235\u00B0"},     {-1234.5, "-1235\u00B0"}, {0.30000000000000004, "0.3\u00B0"},
      {359.95, "359.9\u00B0"},  {99.995, "100\u00B0"},      {1e300, "1e+300\u00B0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SkyDegrees(value), text) << value;
  // The scales' labels are written so.
  TSkyScene scene = Scene();
  scene.shown = {-0.00002, 0.00002, -2, 2};
  const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  ASSERT_FALSE(layout.across.empty());
  for (const TSkyGridLine& line : layout.across) EXPECT_EQ(line.label, SkyDegrees(line.value));
  EXPECT_EQ(layout.across.front().label, "-2e-05\u00B0");
}

TEST(SkyLayoutTest, MarksLabelsGoAboveBelowInsideAndNeverOverAnother) {
  TSkyScene scene = Scene();
  scene.real = {{0, 0},  {0.5, 0}, {0, 1.9}, {-10, -1}, {10, -1}, {-5, 1},
                {kNaN, 0}, {-4.5, 1}};
  struct Mark {
    std::size_t index;
    bool station;
    double width;
    std::optional<core::TRect> label;  // as laid out, or left out
  };
  const Mark marks[] = {
      // A month over the station at (0, 0), listed before it: the station's
      // label is placed first, the month's left out.
      {1, false, 60, std::nullopt},
      {0, true, 48, core::TRect{242 - 24, 65 - 8 - 5, 48, 10}},
      // Near the top: below the point.
      {2, false, 60, core::TRect{242 - 30, 17.5 + 8 - 5, 60, 10}},
      // At the left edge and the right edge: moved into the widget.
      {3, true, 108, core::TRect{0, 90 - 13, 108, 10}},
      {4, false, 60, core::TRect{447 - 60, 90 - 13, 60, 10}},
      // Two months side by side: the second one would touch the first's
      // label and is left out; only touching at an edge is not covering.
      {5, false, 40, core::TRect{144.5 - 20, 40 - 13, 40, 10}},
      {7, false, 40, std::nullopt},
      // No such point, or a point not finite: no mark.
      {8, true, 10, std::nullopt},
      {6, false, 10, std::nullopt},
  };
  for (const Mark& m : marks) scene.marks.push_back({m.index, m.station, m.width, 10});
  const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  // Drawn in the order: the stations, then the months, each in its order.
  const std::size_t order[] = {1, 3, 0, 2, 4, 5, 6};
  ASSERT_EQ(layout.marks.size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const TSkyMarkOut& out = layout.marks[i];
    const Mark& m = marks[order[i]];
    SCOPED_TRACE(testing::Message() << "mark " << order[i]);
    EXPECT_EQ(out.mark, order[i]);
    EXPECT_EQ(out.station, m.station);
    EXPECT_EQ(out.at, Pixel(scene.real[m.index].longitude, scene.real[m.index].latitude));
    EXPECT_EQ(out.radius, m.station ? 3 : 1.5);
    EXPECT_EQ(out.label, m.label);
  }
  // Two labels side by side, touching: both kept.
  scene.marks = {{5, false, 9.75, 10}, {7, false, 9.75, 10}};  // the points 9.75 apart
  const TSkyLayout touching = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  ASSERT_EQ(touching.marks.size(), 2u);
  EXPECT_TRUE(touching.marks[0].label && touching.marks[1].label);
  // A widget narrower than a label: the label starts where it would end at
  // the widget's right edge.
  scene.shown = {-1, 1, -1, 1};
  scene.real = {{0, 0}};
  scene.marks = {{0, true, 200, 10}};
  const TSkyLayout narrow = LayOutSky(100, 130, kEm, ByteWidths(), scene);
  ASSERT_EQ(narrow.marks.size(), 1u);
  ASSERT_TRUE(narrow.marks[0].label);
  EXPECT_EQ(narrow.marks[0].label->left, -100);
}

TEST(SkyLayoutTest, PathsInPixelsAndThePresentMoment) {
  TSkyScene scene = Scene();
  scene.real = {{-10, -2}, {kNaN, 0}, {10, 2}, {0, std::numeric_limits<double>::infinity()}};
  scene.model = {{-4, 0}, {4, 0}};
  scene.real_now = TSkyDegrees{2, 1};
  scene.model_now = TSkyDegrees{kNaN, 0};
  const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  EXPECT_EQ(layout.real, (std::vector<core::TPoint>{{47, 115}, {437, 15}}));
  EXPECT_EQ(layout.model, (std::vector<core::TPoint>{Pixel(-4, 0), Pixel(4, 0)}));
  EXPECT_EQ(layout.real_now, Pixel(2, 1));
  EXPECT_EQ(layout.model_now, std::nullopt);
  EXPECT_EQ(layout.now_radius, 3);
}

TEST(SkyLayoutTest, CaptionSaysThePlanetAndTheStretch) {
  struct Case {
    const char* planet;
    double height;  // of the widget 447 wide: 20 degrees by 4 in a plot 390 wide
    std::string caption;
  };
  const std::string mars = TSkyWords::kCaption;
  const std::string venus =
      "On the sky: Mars's real path (orange; the real sky covers Mars only) and Venus's circular model (red); "
      "east \u2192";
  const Case cases[] = {
      // 390 / 20 = 19.5 pixels a degree across; 78 / 4 up: to scale.
      {"Mars", 108, mars},
      {"Mars", 130, mars + "; latitude at 1.3\u00D7 the longitude scale"},
      {"Venus", 108, venus},
      {"Venus", 420, venus + "; latitude at 5\u00D7 the longitude scale"},
  };
  for (const Case& c : cases) {
    TSkyScene scene = Scene();
    scene.planet = c.planet;
    const TSkyLayout layout = LayOutSky(447, c.height, kEm, ByteWidths(), scene);
    EXPECT_EQ(layout.caption, c.caption) << c.planet << " " << c.height;
    EXPECT_EQ(layout.caption_rect, (core::TRect{5, 2.5, 437, c.height - 2.5}));
  }
}

}  // namespace
}  // namespace mars
