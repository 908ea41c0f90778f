// The sky view's rectangle for a table of paths, and its stretch and the
// caption's number for a table of rectangles and plots.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/sky_path_rule.h"

namespace mars {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SkyPathRuleTest, ShownRectangleHoldsEveryPointWithItsMargins) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> points;
    TSkyRect shown;
  };
  const Case cases[] = {
      // Nothing: half a degree each side of 0, a degree high with 15 %.
      {"no point", {}, {-0.5, 0.5, -0.575, 0.575}},
      {"only points not finite", {{kNaN, 1}, {2, kInf}, {-kInf, 0}}, {-0.5, 0.5, -0.575, 0.575}},
      {"one point", {{10, 0.25}}, {9.5, 10.5, -0.575, 0.575}},
      // 5 % of a 40-degree span: 2 degrees; latitude 2 either way, 15 % more.
      {"a loop", {{-20, 1}, {0, -2}, {20, 0.5}}, {-22, 22, -2.3, 2.3}},
      {"a small span's margin is half a degree", {{1, 0}, {3, 0}}, {0.5, 3.5, -0.575, 0.575}},
      {"the points not finite are left out", {{-20, 1}, {kNaN, 50}, {20, kInf}, {20, -1}}, {-22, 22, -1.15, 1.15}},
      {"the first finite point starts the span", {{kNaN, 0}, {100, 0}, {110, 0}}, {99.5, 110.5, -0.575, 0.575}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSkyExtent extent;
    for (const auto& [x, y] : c.points) extent.Add(x, y);
    const TSkyRect shown = extent.Shown();
    EXPECT_DOUBLE_EQ(shown.left, c.shown.left);
    EXPECT_DOUBLE_EQ(shown.right, c.shown.right);
    EXPECT_DOUBLE_EQ(shown.bottom, c.shown.bottom);
    EXPECT_DOUBLE_EQ(shown.top, c.shown.top);
  }
  // Beyond the double range's middle the span is infinite, never NaN.
  TSkyExtent far;
  far.Add(-DBL_MAX, 0);
  far.Add(DBL_MAX, 0);
  EXPECT_EQ(far.Shown().left, -kInf);
  EXPECT_EQ(far.Shown().right, kInf);
}

TEST(SkyPathRuleTest, StretchAndTheCaptionsNumber) {
  struct Case {
    const char* what;
    TSkyRect shown;
    double plot_width, plot_height;
    double stretch;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"to scale", {0, 10, 0, 10}, 100, 100, 1, std::nullopt},
      {"five times", {0, 20, -1, 1}, 200, 100, 5, "5"},
      {"two and a half", {0, 40, -2, 2}, 200, 50, 2.5, "2.5"},
      {"a hundred, written as the desktop writes it", {0, 100, -0.5, 0.5}, 100, 100, 100, "1e+02"},
      {"squeezed", {0, 10, -10, 10}, 100, 100, 0.5, "0.5"},
      {"within 5 % is to scale", {0, 10, 0, 10}, 100, 104, 1.04, std::nullopt},
      {"just beyond 5 %", {0, 10, 0, 10}, 100, 106, 1.06, "1.1"},
      {"two digits", {0, 12.345, 0, 1}, 100, 100, 12.345, "12"},
      {"nothing shown", {0, 0, 0, 10}, 100, 100, 1, std::nullopt},
      {"no plot", {0, 10, 0, 10}, 0, 100, 1, std::nullopt},
      {"a negative plot", {0, 10, 0, 10}, 100, -5, 1, std::nullopt},
      {"a rectangle not finite", {kNaN, 10, 0, 10}, 100, 100, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double stretch = LatitudeStretch(c.shown, c.plot_width, c.plot_height);
    EXPECT_DOUBLE_EQ(stretch, c.stretch);
    EXPECT_EQ(StretchText(stretch), c.text);
  }
  EXPECT_EQ(StretchText(kNaN), std::nullopt);
  EXPECT_EQ(StretchText(kInf), "inf");
}

}  // namespace
}  // namespace mars
