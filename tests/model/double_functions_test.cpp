#include "model/numeric/double_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

namespace mars::numeric {
namespace {

// How many doubles lie between a and b, b included (0 when equal).
std::int64_t Ulps(double a, double b) {
  std::int64_t n = 0;
  for (double x = a; x != b && n < 100; x = std::nextafter(x, b)) ++n;
  return n;
}

// Within a few units of the C library's: ours are within one unit of the
// exact value, the C libraries' within one to two (Windows' cosine is two
// off near its zeros); a wrong quadrant, sign or scale would be far off.
TEST(DoubleFunctionsTest, AgreeWithTheCLibraryToTheLastPlace) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> angle(-10, 10), coordinate(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    const double x = angle(random), a = coordinate(random), b = coordinate(random);
    EXPECT_LE(Ulps(Sin(x), std::sin(x)), 3) << x;
    EXPECT_LE(Ulps(Cos(x), std::cos(x)), 3) << x;
    EXPECT_LE(Ulps(ArcTan2(a, b), std::atan2(a, b)), 3) << a << " " << b;
    EXPECT_LE(Ulps(Hypot(a, b), std::hypot(a, b)), 3) << a << " " << b;
  }
}

TEST(DoubleFunctionsTest, QuadrantsZerosAndTheEnds) {
  const double pi = std::numbers::pi;
  EXPECT_EQ(ArcTan2(1, 1), pi / 4);
  EXPECT_EQ(ArcTan2(1, -1), 3 * pi / 4);
  EXPECT_EQ(ArcTan2(-1, -1), -3 * pi / 4);
  EXPECT_EQ(ArcTan2(1, 0), pi / 2);
  EXPECT_EQ(ArcTan2(-1, -0.0), -pi / 2);
  EXPECT_EQ(ArcTan2(0.0, -1), pi);
  EXPECT_EQ(ArcTan2(-0.0, -1), -pi);
  EXPECT_EQ(ArcTan2(0.0, -0.0), pi);
  EXPECT_EQ(ArcTan2(-0.0, -0.0), -pi);
  EXPECT_TRUE(std::signbit(ArcTan2(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(ArcTan2(0.0, 0.0)));
  EXPECT_EQ(ArcTan2(1e-308, 1e308), 1e-308 / 1e308);  // a subnormal quotient
  EXPECT_EQ(Hypot(3e300, 4e300), 5e300);                // no overflow on the way
  EXPECT_EQ(Hypot(3e-320, 4e-320), 5e-320);
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(Hypot(infinity, 1)));
  EXPECT_TRUE(std::isnan(Sin(infinity)));
  EXPECT_TRUE(std::isnan(ArcTan2(std::numeric_limits<double>::quiet_NaN(), 1)));
  EXPECT_EQ(Sin(0.0), 0.0);
  EXPECT_EQ(Cos(0.0), 1.0);
}

}  // namespace
}  // namespace mars::numeric
