#include "window/orbit_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mars {
namespace {

const QRectF kView(0, 0, 124, 216);

TEST(OrbitGeometryTest, TheSunIsAtTheCentreAndTheLargerOrbitFillsTheView) {
  const TOrbitMapping m = TOrbitMapping::For(kView, 149598.261, 227939.1, TOrbitFrame::kSun, {0, 149598.261});
  EXPECT_EQ(m.ToPixel({0, 0}), kView.center());
  EXPECT_DOUBLE_EQ(m.ring, TOrbitMapping::kRingFill * 62);
  EXPECT_DOUBLE_EQ(m.Pixels(227939.1), TOrbitMapping::kOrbitFill * m.ring);
  // Seen from Earth, Earth is at the centre and the widest gap fits.
  const TOrbitMapping e = TOrbitMapping::For(kView, 149598.261, 227939.1, TOrbitFrame::kEarth, {3, 4});
  EXPECT_EQ(e.ToPixel({3, 4}), kView.center());
  EXPECT_DOUBLE_EQ(e.Pixels(149598.261 + 227939.1), TOrbitMapping::kOrbitFill * e.ring);
}

// At opposition the Sun, Earth, Mars, the line of sight's point on the ring
// and the angle-0 mark stand on one vertical line.
TEST(OrbitGeometryTest, AtOppositionEverythingIsInLine) {
  const TPlanePoint earth{0, 149598.261}, mars{0, 227939.1};
  for (TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
    const TOrbitMapping m = TOrbitMapping::For(kView, earth.y, mars.y, frame, earth);
    const double x = m.centre.x();
    EXPECT_DOUBLE_EQ(m.ToPixel(earth).x(), x);
    EXPECT_DOUBLE_EQ(m.ToPixel(mars).x(), x);
    EXPECT_LT(m.ToPixel(mars).y(), m.ToPixel(earth).y()) << "Mars beyond Earth, upwards";
    const auto sight = SightOnRing(m, earth, mars);
    ASSERT_TRUE(sight.has_value());
    EXPECT_NEAR(sight->x(), x, 1e-9);
    EXPECT_NEAR(sight->y(), m.centre.y() - m.ring, 1e-9);
    EXPECT_NEAR(RingPoint(m, 0).x(), x, 1e-9);
    EXPECT_NEAR(RingPoint(m, 0).y(), sight->y(), 1e-9);
  }
}

// Any radii the Supervisor page accepts map to finite pixels inside the view.
TEST(OrbitGeometryTest, AnyRadiiMapInsideTheView) {
  const double big = std::numeric_limits<double>::max();
  const struct {
    double r1, r2;
  } cases[] = {{0, 0}, {-5, 3}, {7, 7}, {1e300, 1e300}, {big, -big}, {227939.1, 149598.261}, {1e-320, 2e-320}};
  for (const auto& c : cases) {
    for (TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
      for (double a : {0.0, 1.0, 2.5, 4.0}) {
        const TPlanePoint earth{c.r1 * std::sin(a), c.r1 * std::cos(a)};
        const TPlanePoint mars{c.r2 * std::sin(2 * a), c.r2 * std::cos(2 * a)};
        const TOrbitMapping m = TOrbitMapping::For(kView, c.r1, c.r2, frame, earth);
        ASSERT_TRUE(std::isfinite(m.half_reach) && m.half_reach > 0) << c.r1 << " " << c.r2;
        for (const TPlanePoint& p : {earth, mars, TPlanePoint{0, 0}}) {
          const QPointF px = m.ToPixel(p);
          EXPECT_TRUE(kView.contains(px)) << c.r1 << " " << c.r2 << " " << px.x() << "," << px.y();
        }
        if (const auto sight = SightOnRing(m, earth, mars)) {
          EXPECT_NEAR(std::hypot(sight->x() - m.centre.x(), sight->y() - m.centre.y()), m.ring, 1e-6 * m.ring);
        }
      }
    }
  }
  const TOrbitMapping m = TOrbitMapping::For(kView, 1, 1, TOrbitFrame::kSun, {0, 1});
  EXPECT_FALSE(SightOnRing(m, {0, 1}, {0, 1}).has_value()) << "Earth and Mars in one place";
}

TEST(OrbitGeometryTest, TheTrailKeepsTheNewestWithinItsLimit) {
  TOrbitTrail trail;
  for (std::size_t i = 0; i < TOrbitTrail::kLimit + 10; ++i) trail.Add({{0, static_cast<double>(i)}, {}});
  EXPECT_LE(trail.Samples().size(), TOrbitTrail::kLimit);
  EXPECT_EQ(trail.Samples().back().earth.y, static_cast<double>(TOrbitTrail::kLimit + 9));
  trail.Clear();
  EXPECT_TRUE(trail.Samples().empty());
}

}  // namespace
}  // namespace mars
