/*
 * Pins the linear conversion between axis values and pixels in both directions, including a
 * reversed pixel axis, an empty range and a range too wide for a double.
 */
#include "toolkit/chart/axis_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tk {
namespace {

TEST(AxisMappingTest, MapsBothWaysIncludingReversedPixelDirection) {
  const AxisMapping horizontal{-14, 14, 40, 320};
  // 28 units over 280 px give 10 px per unit, and 0 lies 14 units from the start: 40 + 140 = 180.
  EXPECT_DOUBLE_EQ(horizontal.ToPixel(0), 180);
  EXPECT_DOUBLE_EQ(horizontal.ToPixel(-14), 40);
  EXPECT_DOUBLE_EQ(horizontal.ToValue(320), 14);
  EXPECT_DOUBLE_EQ(horizontal.PixelsPerUnit(), 10);

  const AxisMapping vertical{-5, 5, 100, 0};  // value grows upwards
  EXPECT_DOUBLE_EQ(vertical.ToPixel(5), 0);
  EXPECT_DOUBLE_EQ(vertical.ToValue(75), -2.5);
  EXPECT_DOUBLE_EQ(vertical.PixelsPerUnit(), 10);
}

TEST(AxisMappingTest, DegenerateAndHugeRangesStayFinite) {
  // With no span to divide by, values land on the middle pixel and pixels map back to 3.
  const AxisMapping empty{3, 3, 0, 100};
  EXPECT_DOUBLE_EQ(empty.ToPixel(3), 50);
  EXPECT_DOUBLE_EQ(empty.ToPixel(1e300), 50);
  EXPECT_DOUBLE_EQ(empty.ToValue(10), 3);
  EXPECT_DOUBLE_EQ(empty.PixelsPerUnit(), 0);

  const double max = std::numeric_limits<double>::max();
  const AxisMapping widest{-max, max, 0, 100};  // the span overflows a double
  EXPECT_DOUBLE_EQ(widest.ToPixel(0), 50);
  EXPECT_TRUE(std::isfinite(widest.ToValue(25)));
}

}  // namespace
}  // namespace tk
