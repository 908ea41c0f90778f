#include "model/orbit/orbit_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/orbit/planet_presets.h"

namespace mars {
namespace {

const TViewRect kView{0, 0, 124, 216};

bool Inside(const TViewRect& r, const TViewPoint& p) {
  return p.x >= r.left && p.x <= r.left + r.width && p.y >= r.top && p.y <= r.top + r.height;
}

TEST(OrbitGeometryTest, TheSunIsAtTheCentreAndTheLargerOrbitFillsTheView) {
  const TOrbitMapping m = TOrbitMapping::For(kView, 149598.261, 227939.1, TOrbitFrame::kSun, {0, 149598.261});
  EXPECT_EQ(m.ToPixel({0, 0}), kView.Centre());
  EXPECT_DOUBLE_EQ(m.ring, TOrbitMapping::kRingFill * 62);
  EXPECT_DOUBLE_EQ(m.Pixels(227939.1), TOrbitMapping::kOrbitFill * m.ring);
  // Seen from Earth, Earth is at the centre and the widest gap fits.
  const TOrbitMapping e = TOrbitMapping::For(kView, 149598.261, 227939.1, TOrbitFrame::kEarth, {3, 4});
  EXPECT_EQ(e.ToPixel({3, 4}), kView.Centre());
  EXPECT_DOUBLE_EQ(e.Pixels(149598.261 + 227939.1), TOrbitMapping::kOrbitFill * e.ring);
}

// At opposition the Sun, Earth, Mars, the line of sight's point on the ring
// and the angle-0 mark stand on one vertical line.
TEST(OrbitGeometryTest, AtOppositionEverythingIsInLine) {
  const TPlanePoint earth{0, 149598.261}, mars{0, 227939.1};
  for (TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
    const TOrbitMapping m = TOrbitMapping::For(kView, earth.y, mars.y, frame, earth);
    const double x = m.centre.x;
    EXPECT_DOUBLE_EQ(m.ToPixel(earth).x, x);
    EXPECT_DOUBLE_EQ(m.ToPixel(mars).x, x);
    EXPECT_GT(m.ToPixel(mars).y, m.ToPixel(earth).y) << "Mars beyond Earth, downwards";
    const auto sight = SightOnRing(m, earth, mars);
    ASSERT_TRUE(sight.has_value());
    EXPECT_NEAR(sight->x, x, 1e-9);
    EXPECT_NEAR(sight->y, m.centre.y + m.ring, 1e-9);
    EXPECT_NEAR(RingPoint(m, 0).x, x, 1e-9);
    EXPECT_NEAR(RingPoint(m, 0).y, sight->y, 1e-9);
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
          const TViewPoint px = m.ToPixel(p);
          EXPECT_TRUE(Inside(kView, px)) << c.r1 << " " << c.r2 << " " << px.x << "," << px.y;
        }
        if (const auto sight = SightOnRing(m, earth, mars)) {
          EXPECT_NEAR(std::hypot(sight->x - m.centre.x, sight->y - m.centre.y), m.ring, 1e-6 * m.ring);
        }
      }
    }
  }
  const TOrbitMapping m = TOrbitMapping::For(kView, 1, 1, TOrbitFrame::kSun, {0, 1});
  EXPECT_FALSE(SightOnRing(m, {0, 1}, {0, 1}).has_value()) << "Earth and Mars in one place";
}

// The defaults, then each planet preset as "Change" applies it.
std::vector<std::pair<std::string, TOrbitParams>> ParameterSets() {
  std::vector<std::pair<std::string, TOrbitParams>> sets;
  TOrbitParams p;
  ResetToDefaults(p);
  sets.emplace_back("defaults", p);
  for (const TPlanetPreset& preset : PlanetPresets()) {
    TOrbitParams q = p;
    FillPreset(preset, q);
    DeriveMarsRate(q);
    sets.emplace_back(preset.name, q);
  }
  return sets;
}

// Measured on the ring from its angle-0 mark, the mark of Mars among the
// stars stands at the chart's angle, at every position of the defaults and
// of every preset (inner planets included), with or without an offset.
TEST(OrbitGeometryTest, TheRingMarkStandsAtTheChartsAngle) {
  for (auto [name, p] : ParameterSets()) {
    for (const double offset : {0.0, 30.0}) {
      p.tetax_0 = offset;
      for (int position = 0; position <= p.n_div; ++position) {
        const TApparentPosition r = EvaluatePosition(p, position);
        // Measured in pixels, in both frames, in a tall and a wide view.
        for (const TViewRect& view : {kView, TViewRect{0, 0, 900, 300}}) {
          for (const TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
            const TOrbitMapping m = TOrbitMapping::For(view, p.r1, p.r2, frame, r.earth);
            const auto mark = StarMark(m, r.earth, r.mars);
            ASSERT_TRUE(mark.has_value()) << name << " " << position;
            const TViewPoint zero = RingPoint(m, ZeroDirection(p.tetax_0, r.earth, r.mars));
            auto degrees = [&m](const TViewPoint& px) {
              // Measured at the bottom of the ring, growing to the right.
              return std::atan2(px.x - m.centre.x, px.y - m.centre.y) * 180 / std::numbers::pi;
            };
            EXPECT_NEAR(std::remainder(degrees(*mark) - degrees(zero) - r.angle, 360), 0, 1e-6)
                << name << " " << position;
          }
        }
      }
    }
  }
}

// The mark's trail on the ring turns back exactly where the chart's bubble
// does: at the two stations, and nowhere else.
TEST(OrbitGeometryTest, TheRingTrailTurnsBackAtTheStations) {
  for (const auto& [name, p] : ParameterSets()) {
    std::vector<int> ring_turns, chart_turns;
    double last_ring_step = 0, last_chart_step = 0;
    std::optional<TApparentPosition> last;
    for (int position = 0; position <= p.n_div; ++position) {
      const TApparentPosition r = EvaluatePosition(p, position);
      if (last) {
        const double ring_step = std::remainder(*SightDirection(r.earth, r.mars) -
                                                    *SightDirection(last->earth, last->mars), 360);
        const double chart_step = r.angle - last->angle;
        if (ring_step * last_ring_step < 0) ring_turns.push_back(position);
        if (chart_step * last_chart_step < 0) chart_turns.push_back(position);
        last_ring_step = ring_step;
        last_chart_step = chart_step;
      }
      last = r;
    }
    EXPECT_EQ(chart_turns.size(), 2u) << name;
    EXPECT_EQ(ring_turns, chart_turns) << name;
  }
}

// On screen, the ring's mark moves the way the chart's bubble does: to the
// right while the angle grows (direct motion), to the left while it falls
// (retrograde), in both frames.
TEST(OrbitGeometryTest, TheMarkMovesOnScreenAsTheBubbleDoes) {
  TOrbitParams p;
  ResetToDefaults(p);
  for (const TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
    std::optional<TViewPoint> last_mark;
    double last_angle = 0;
    for (int position = 0; position <= p.n_div; ++position) {
      const TApparentPosition r = EvaluatePosition(p, position);
      const TOrbitMapping m = TOrbitMapping::For(kView, p.r1, p.r2, frame, r.earth);
      const TViewPoint mark = *StarMark(m, r.earth, r.mars);
      if (last_mark) {
        const double dx = mark.x - last_mark->x, da = r.angle - last_angle;
        if (std::fabs(da) > 1e-9) {
          EXPECT_GT(dx * da, 0) << position;
        }
      }
      last_mark = mark;
      last_angle = r.angle;
    }
  }
}

// The east arrow stands where the line of sight meets the ring, beside
// Mars's mark, and points the way the mark moves while the chart's angle
// grows, for every preset (an inner planet's mark at the top of the ring
// moves left, an outer one's at the bottom right), in both frames and in a
// view of any shape; the word stays within the view.
TEST(OrbitGeometryTest, TheEastArrowPointsTheWayTheMarkMovesAsTheAngleGrows) {
  constexpr double kWord = 26, kHeight = 13;
  for (const TViewRect view : {kView, TViewRect{0, 0, 485, 290}, TViewRect{10, 20, 60, 60}}) {
    for (const TPlanetPreset& preset : PlanetPresets()) {
      TOrbitParams p;
      ResetToDefaults(p);
      FillPreset(preset, p);
      DeriveMarsRate(p);
      for (const TOrbitFrame frame : {TOrbitFrame::kSun, TOrbitFrame::kEarth}) {
        int checked = 0;
        for (int position = 0; position < p.n_div; ++position) {
          const TApparentPosition r = EvaluatePosition(p, position), next = EvaluatePosition(p, position + 1);
          const TOrbitMapping m = TOrbitMapping::For(view, p.r1, p.r2, frame, r.earth);
          const TEastLabel east = EastLabel(m, view, p.tetax_0, r.earth, r.mars, kWord, kHeight);
          const TViewPoint mark = *StarMark(m, r.earth, r.mars);
          const TViewPoint moved = *StarMark(m, next.earth, next.mars);
          const double ax = east.head.x - east.tail.x, ay = east.head.y - east.tail.y;
          const double mx = moved.x - mark.x, my = moved.y - mark.y;
          const double da = next.angle - r.angle;
          if (std::fabs(da) < 1e-9) continue;
          ++checked;
          // Along the ring (the mark's step), the same way as the angle.
          EXPECT_GT((ax * mx + ay * my) * da, 0) << preset.name << " at " << position;
          // Beside the mark: just outside the ring where the view has room
          // there, moved in (by no more than the label's size) where not.
          const double middle_x = (east.head.x + east.tail.x) / 2, middle_y = (east.head.y + east.tail.y) / 2;
          const double from_mark = std::hypot(middle_x - mark.x, middle_y - mark.y);
          EXPECT_LT(from_mark, 0.1 * m.ring + 2 * kHeight + kWord) << preset.name;
          if (view.width == kView.width) {
            EXPECT_LT(from_mark, 0.1 * m.ring + kHeight) << preset.name;
            EXPECT_GT(std::hypot(middle_x - m.centre.x, middle_y - m.centre.y), m.ring) << preset.name;
          }
          // All of it in the view, and the word clear of the arrow.
          for (const TViewPoint& corner : {east.tail, east.head, TViewPoint{east.text.x - kWord / 2, east.text.y - kHeight / 2},
                                      TViewPoint{east.text.x + kWord / 2, east.text.y + kHeight / 2}}) {
            // (to a millionth of a pixel: moving the label in rounds)
            const TViewRect grown{view.left - 1e-6, view.top - 1e-6, view.width + 2e-6, view.height + 2e-6};
            EXPECT_TRUE(Inside(grown, corner)) << preset.name << " at " << position << ": " << corner.x << "," << corner.y;
          }
          for (double f = 0; f <= 1; f += 0.125) {
            const double x = east.tail.x + f * ax, y = east.tail.y + f * ay;
            EXPECT_FALSE(std::fabs(x - east.text.x) < kWord / 2 && std::fabs(y - east.text.y) < kHeight / 2)
                << preset.name << " at " << position << ": the arrow runs into the word";
          }
        }
        EXPECT_GT(checked, p.n_div / 2) << preset.name;
      }
      // Near opposition (or inferior conjunction) the chart's east, to the
      // right, is the ring's east at the bottom for an outer planet, at
      // the top (to the left) for an inner one.
      const TApparentPosition r = EvaluatePosition(p, p.n_div / 2);
      const TOrbitMapping m = TOrbitMapping::For(view, p.r1, p.r2, TOrbitFrame::kSun, r.earth);
      const TEastLabel east = EastLabel(m, view, p.tetax_0, r.earth, r.mars, kWord, kHeight);
      const bool inner = p.r2 < p.r1;
      EXPECT_EQ(east.head.x < east.tail.x, inner) << preset.name;
      EXPECT_EQ(east.tail.y < m.centre.y, inner) << preset.name;
    }
  }
  // No line of sight, or words of no size: still a label, at angle 0.
  const TOrbitMapping m = TOrbitMapping::For(kView, 1, 1, TOrbitFrame::kSun, {0, 1});
  const TEastLabel east = EastLabel(m, kView, 0, {0, 1}, {0, 1}, std::numeric_limits<double>::quiet_NaN(), -5);
  EXPECT_GT(east.tail.y, m.centre.y);
  EXPECT_TRUE(std::isfinite(east.text.x) && std::isfinite(east.text.y));
}

TEST(OrbitGeometryTest, OnlyNeighbouringPositionsAreJoined) {
  const struct {
    std::int64_t before, after;
    bool joined;
  } cases[] = {{0, 1, true}, {1, 0, true}, {7, 7, true}, {0, 2, false}, {200, 0, false}, {0, 200, false},
               {INT32_MAX, INT32_MIN, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Joined({{}, {}, c.before}, {{}, {}, c.after}), c.joined) << c.before << " -> " << c.after;
  }
}

TEST(OrbitGeometryTest, SightDirectionIsMeasuredFromTheSecondAxis) {
  EXPECT_DOUBLE_EQ(*SightDirection({0, 1}, {0, 2}), 0);
  EXPECT_DOUBLE_EQ(*SightDirection({0, 1}, {1, 1}), 90);
  EXPECT_DOUBLE_EQ(*SightDirection({0, 1}, {-1, 1}), -90);
  EXPECT_DOUBLE_EQ(*SightDirection({0, 1}, {0, 0.5}), 180);
  const double big = std::numeric_limits<double>::max();
  EXPECT_DOUBLE_EQ(*SightDirection({0, -big}, {0, big}), 0) << "no overflow";
  EXPECT_FALSE(SightDirection({3, 4}, {3, 4}).has_value());
  EXPECT_FALSE(SightDirection({0, 0}, {std::numeric_limits<double>::infinity(), 0}).has_value());
  EXPECT_EQ(ZeroDirection(5, {0, 1}, {0, 2}), -5);
  EXPECT_EQ(ZeroDirection(5, {0, 1}, {0, 0.5}), 175);
}

TEST(OrbitGeometryTest, TheTrailKeepsTheNewestWithinItsLimit) {
  TOrbitTrail trail;
  for (std::size_t i = 0; i < TOrbitTrail::kLimit + 10; ++i) trail.Add({{0, static_cast<double>(i)}, {}, 0});
  EXPECT_LE(trail.Samples().size(), TOrbitTrail::kLimit);
  EXPECT_EQ(trail.Samples().back().earth.y, static_cast<double>(TOrbitTrail::kLimit + 9));
  trail.Clear();
  EXPECT_TRUE(trail.Samples().empty());
}

}  // namespace
}  // namespace mars
