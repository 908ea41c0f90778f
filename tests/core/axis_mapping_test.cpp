#include "core/chart/axis_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace core {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Value -> pixel and pixel -> value, exactly, on every platform.
TEST(CoreAxisMappingTest, BothWays) {
  struct Case {
    AxisMapping mapping;
    double value, pixel;  // ToPixel(value) == pixel
    double at, value_at;  // ToValue(at) == value_at
  };
  const Case cases[] = {
      {{-14, 14, 40, 320}, 0, 180, 320, 14},
      {{-14, 14, 40, 320}, -14, 40, 47, -13.3},
      {{-5, 5, 100, 0}, 5, 0, 75, -2.5},             // value grows upwards
      {{3, 3, 0, 100}, 1e300, 50, 10, 3},            // empty range: the middle, the minimum
      {{0, 1, 7, 7}, 0.5, 7, 7, 0},                  // no pixels: the minimum
      {{-kMax, kMax, 0, 100}, 0, 50, 25, -kMax / 2},  // the span overflows a double
      {{-kMax, kMax, 0, 100}, kMax, 100, 100, kMax},
      {{0.1, 0.7, 0, 3}, 0.3, 1, 2, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mapping.ToPixel(c.value), c.pixel) << c.mapping.minimum << ".." << c.mapping.maximum;
    EXPECT_EQ(c.mapping.ToValue(c.at), c.value_at) << c.mapping.minimum << ".." << c.mapping.maximum;
  }
}

TEST(CoreAxisMappingTest, NonFiniteValuesPassThrough) {
  const AxisMapping m{-14, 14, 40, 320};
  EXPECT_TRUE(std::isnan(m.ToPixel(kNaN)));
  EXPECT_EQ(m.ToPixel(kInf), kInf);
  EXPECT_EQ(m.ToValue(-kInf), -kInf);
  EXPECT_EQ((AxisMapping{0, kInf, 0, 100}.ToPixel(5)), 50);
}

TEST(CoreAxisMappingTest, PixelsPerUnit) {
  EXPECT_EQ((AxisMapping{-14, 14, 40, 320}.PixelsPerUnit()), 10);
  EXPECT_EQ((AxisMapping{-5, 5, 100, 0}.PixelsPerUnit()), 10);
  EXPECT_EQ((AxisMapping{3, 3, 0, 100}.PixelsPerUnit()), 0);
}

TEST(CoreAxisMappingTest, FromAPlotRectangle) {
  const TRect plot{40, 10, 280, 100};
  const AxisMapping h = AxisMapping::Horizontal(-14, 14, plot);
  const AxisMapping v = AxisMapping::Vertical(-5, 5, plot);
  EXPECT_EQ(h.pixel_start, 40);
  EXPECT_EQ(h.pixel_end, 320);
  EXPECT_EQ(v.pixel_start, 110);  // the bottom edge
  EXPECT_EQ(v.pixel_end, 10);
}

}  // namespace
}  // namespace core
