/*
 * Covers the range rules of a chart axis and the ticks computed for a range. A setter may make the
 * two bounds equal but not cross them: a refused value throws AxisException and changes nothing,
 * while an accepted change fires OnChange once. AxisTicks divides the range by its third argument
 * and widens the result to a round step.
 */
#include "toolkit/chart/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/errors.h"

namespace tk {
namespace {

TEST(ChartAxisTest, RangeChecksRefuseAndLeaveTheAxisUnchanged) {
  struct Case {
    const char* why;
    bool set_minimum;
    double value;
    const char* error;  // nullptr: accepted
    double minimum, maximum;  // afterwards
  };
  const Case cases[] = {
      {"minimum below maximum", true, -20, nullptr, -20, 14},
      {"minimum equal to maximum", true, 14, nullptr, 14, 14},
      {"minimum above maximum", true, 20, "Axis Minimum Value must be <= Maximum", -14, 14},
      {"maximum above minimum", false, 30, nullptr, -14, 30},
      {"maximum equal to minimum", false, -14, nullptr, -14, -14},
      {"maximum below minimum", false, -15, "Axis Maximum Value must be >= Minimum", -14, 14},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh axis, so an accepted change cannot shift the bounds the next row
    // starts from.
    TChartAxis axis(-14, 14);
    int changes = 0;
    axis.OnChange = [&] { ++changes; };
    try {
      c.set_minimum ? axis.SetMinimum(c.value) : axis.SetMaximum(c.value);
      // Reached only when the setter did not throw, so a row that expects an error fails here if
      // its value is accepted.
      EXPECT_EQ(c.error, nullptr) << c.why;
    } catch (const AxisException& e) {
      ASSERT_NE(c.error, nullptr) << c.why;
      EXPECT_STREQ(e.what(), c.error) << c.why;
    }
    EXPECT_EQ(axis.Minimum(), c.minimum) << c.why;
    EXPECT_EQ(axis.Maximum(), c.maximum) << c.why;
    EXPECT_EQ(changes, c.error == nullptr ? 1 : 0) << c.why;
  }
}

TEST(ChartAxisTest, SettingTheSameValueDoesNotRepaint) {
  TChartAxis axis(-5, 5);
  int changes = 0;
  axis.OnChange = [&] { ++changes; };
  axis.SetMinimum(-5);
  axis.SetMaximum(5);
  EXPECT_EQ(changes, 0);
}

TEST(AxisTicksTest, RoundStepsWithinTheRange) {
  // 28 / 7 = 4 becomes 5, and ticks are multiples of the step, so the ends -14 and 14 get none.
  EXPECT_EQ(AxisTicks(-14, 14, 7), (std::vector<double>{-10, -5, 0, 5, 10}));  // step 4 -> 5
  EXPECT_EQ(AxisTicks(-14, 14, 14), (std::vector<double>{-14, -12, -10, -8, -6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14}));
  EXPECT_EQ(AxisTicks(-5, 5, 2), (std::vector<double>{-5, 0, 5}));
  const auto unit = AxisTicks(0, 1, 5);
  ASSERT_EQ(unit.size(), 6u);
  EXPECT_EQ(unit.front(), 0);
  EXPECT_DOUBLE_EQ(unit.back(), 1);
  EXPECT_EQ(AxisTicks(3, 3, 5), std::vector<double>{3});
}

TEST(AxisTicksTest, ExtremeRangesStayBounded) {
  const double max = std::numeric_limits<double>::max();
  // The first span overflows to infinity. Near 1e20 neighbouring doubles are 16384 apart, more
  // than the raw step of about 10000, so ticks one step apart cannot all be represented.
  for (auto [lo, hi] : {std::pair{-max, max}, std::pair{1e20, 1e20 + 1e5}, std::pair{-1e-300, 1e-300},
                        std::pair{0.0, 2147483647.0}}) {
    const auto ticks = AxisTicks(lo, hi, 10);
    EXPECT_FALSE(ticks.empty());
    EXPECT_LE(ticks.size(), 12u) << lo << ".." << hi;
    for (double t : ticks) EXPECT_TRUE(std::isfinite(t));
  }
}

}  // namespace
}  // namespace tk
