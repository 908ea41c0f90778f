#include "model/orbit/apparent_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/errors.h"
#include "separator_fixture.h"

namespace mars {
namespace {

class ApparentPositionTest : public testing::SeparatorTest {
 protected:
  void SetUp() override {
    SeparatorTest::SetUp();
    ResetToDefaults(params_);
  }
  TOrbitParams params_;
};

TEST_F(ApparentPositionTest, WorkedPositionsWithDefaults) {
  struct Row {
    int position;
    double t;
    const char* time;
    const char* angle;
    const char* diameter;
    double bubble_x;  // to 4 decimals
  };
  const Row rows[] = {
      {0, -100, "0", "-11.451", "0.00236", -11.4505},
      {1, -99, "1", "-10.949", "0.00238", -10.9495},
      {50, -50, "50", "6.793", "0.00361", 6.7935},
      {63, -37, "63", "7.96", "0.00406", 7.96},  // 7.960 loses its final zero
      {64, -36, "64", "7.962", "0.0041", 7.962},  // 0.00410 too
      {100, 0, "100", "0", "0.00496", 0},  // a single 0, no separator
      {150, 50, "150", "-6.793", "0.00361", -6.7935},
      {199, 99, "199", "10.949", "0.00238", 10.9495},
      {200, 100, "200", "11.451", "0.00236", 11.4505},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.position);
    const TApparentPosition r = EvaluatePosition(params_, row.position);
    EXPECT_EQ(r.time, row.t);
    EXPECT_EQ(TimeText(params_, r), row.time);
    EXPECT_EQ(AngleText(r), row.angle);
    EXPECT_EQ(DiameterText(r), row.diameter);
    EXPECT_NEAR(r.bubble.x, row.bubble_x, 1e-3);
    EXPECT_EQ(r.bubble.x, r.angle);
    EXPECT_EQ(r.bubble.y, 0.0);
    EXPECT_EQ(r.bubble.radius, 0.5);
  }
}

TEST_F(ApparentPositionTest, RetrogradeLoopShapeAndSymmetry) {
  // Symmetric about opposition; largest angle at 64, smallest at 136.
  double largest = -1e9, smallest = 1e9;
  int at_largest = -1, at_smallest = -1;
  for (int p = 0; p <= 200; ++p) {
    const TApparentPosition r = EvaluatePosition(params_, p);
    const TApparentPosition mirror = EvaluatePosition(params_, 200 - p);
    EXPECT_EQ(r.angle, -mirror.angle) << p;
    EXPECT_EQ(r.diameter, mirror.diameter) << p;
    if (p >= 20 && p <= 180) {
      if (r.angle > largest) largest = r.angle, at_largest = p;
      if (r.angle < smallest) smallest = r.angle, at_smallest = p;
    }
  }
  EXPECT_EQ(at_largest, 64);
  EXPECT_EQ(at_smallest, 136);
  EXPECT_EQ(AngleText(EvaluatePosition(params_, 136)), "-7.962");
}

TEST_F(ApparentPositionTest, OppositionIsExact) {
  const TApparentPosition r = EvaluatePosition(params_, 100);
  EXPECT_EQ(r.angle, 0.0);
  // distance = y = r2 - r1 exactly, so the diameter is d2 / (r2 - r1) / deg.
  const double y = 227939.1 - 149598.261;
  EXPECT_EQ(y, 78340.839);
  EXPECT_EQ(r.diameter, ToReal(Extended(params_.d2) / y / params_.deg));
}

TEST_F(ApparentPositionTest, OffsetIsAddedAndTimeScaleFollowsParameters) {
  params_.tetax_0 = 10;
  params_.t_min = 1000;
  params_.t_Max = 1400;
  params_.t_0 = 1200;
  params_.n_div = 400;
  const TApparentPosition r = EvaluatePosition(params_, 200);
  EXPECT_EQ(r.time, 0.0);
  EXPECT_EQ(TimeText(params_, r), "1200");
  EXPECT_EQ(AngleText(r), "10");
}

// Each failing step raises its own error; errors carry their exact text.
TEST_F(ApparentPositionTest, FailingStepsRaiseTheirErrors) {
  struct Case {
    const char* why;
    void (*change)(TOrbitParams&);
    int position;
    const char* message;
  };
  const Case cases[] = {
      {"n_div 0 at position 0: 0 / 0", [](TOrbitParams& p) { p.n_div = 0; }, 0,
       "Invalid floating point operation"},
      {"n_div 0 elsewhere", [](TOrbitParams& p) { p.n_div = 0; }, 5,
       "Floating point division by zero"},
      {"n_div 0 with t_Max = t_min", [](TOrbitParams& p) { p.n_div = 0, p.t_Max = 0; }, 5,
       "Invalid floating point operation"},
      {"Earth and Mars together", [](TOrbitParams& p) { p.r2 = p.r1, p.w2 = p.w1; }, 30,
       "Invalid floating point operation"},
      {"y = 0, x != 0: mirrored motion", [](TOrbitParams& p) { p.r2 = p.r1, p.w2 = -p.w1; },
       30, "Floating point division by zero"},
      {"t beyond the double range",
       [](TOrbitParams& p) {
         p.t_Max = std::numeric_limits<double>::max(), p.t_min = -p.t_Max, p.n_div = 100;
       },
       200, "Floating point overflow"},
      {"diameter beyond the double range",
       [](TOrbitParams& p) { p.d2 = std::numeric_limits<double>::max(), p.r1 = 1, p.r2 = 1.001; },
       100,
       "Floating point overflow"},
  };
  for (const Case& c : cases) {
    TOrbitParams p = params_;
    c.change(p);
    try {
      EvaluatePosition(p, c.position);
      ADD_FAILURE() << c.why << ": no error";
    } catch (const EMathError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.why;
    }
  }
}

TEST_F(ApparentPositionTest, TextsOfExtremeResultsRaiseInvalidOp) {
  TApparentPosition r = EvaluatePosition(params_, 10);
  r.angle = 1e17;  // * 1000 leaves the 64-bit integer range
  EXPECT_THROW(AngleText(r), EInvalidOp);
  r.diameter = -1e15;
  EXPECT_THROW(DiameterText(r), EInvalidOp);
  r.angle = 9.2e15;  // * 1000 still fits: formatted from the unstored quotient
  EXPECT_EQ(AngleText(r), "9.2E15");
}

// The planets' places come from the same products the direction is formed
// from: at opposition both on the second axis, elsewhere on their orbits,
// and Mars minus Earth is the vector the angle is taken of.
TEST_F(ApparentPositionTest, PlanetPlacesAreTheEvaluationsOwn) {
  const TApparentPosition at = EvaluatePosition(params_, 100);
  EXPECT_EQ(at.earth.x, 0);
  EXPECT_EQ(at.earth.y, params_.r1);
  EXPECT_EQ(at.mars.x, 0);
  EXPECT_EQ(at.mars.y, params_.r2);
  for (int position : {0, 37, 64, 150}) {
    const TApparentPosition r = EvaluatePosition(params_, position);
    EXPECT_NEAR(std::hypot(r.earth.x, r.earth.y), params_.r1, 1e-9 * params_.r1) << position;
    EXPECT_NEAR(std::hypot(r.mars.x, r.mars.y), params_.r2, 1e-9 * params_.r2) << position;
    const double direction = std::atan((r.mars.x - r.earth.x) / (r.mars.y - r.earth.y)) / params_.deg;
    EXPECT_NEAR(direction, r.angle, 1e-9) << position;
  }
}

// The trig arguments are the evaluation's own: the products w t in extended
// precision (not rounded to double), and the quotient of the stored x and y;
// a failure before the arc tangent raises as the evaluation does.
TEST_F(ApparentPositionTest, TrigArgumentsAreTheEvaluationsOwn) {
  const TTrigArguments at0 = TrigArgumentsAt(params_, 0);
  EXPECT_EQ(at0.w1t, Extended(params_.w1) * -100.0);
  EXPECT_EQ(at0.w2t, Extended(params_.w2) * -100.0);
  EXPECT_NE(at0.w2t, Extended(ToReal(at0.w2t))) << "kept in extended precision";
  ASSERT_TRUE(at0.has_quotient);
  const TApparentPosition r = EvaluatePosition(params_, 0);
  const double x = r.mars.x - r.earth.x, y = r.mars.y - r.earth.y;
  EXPECT_NEAR(ToReal(at0.quotient), x / y, 1e-12);
  const TTrigArguments opposition = TrigArgumentsAt(params_, 100);
  EXPECT_EQ(opposition.w1t, Extended(0.0));
  EXPECT_EQ(opposition.quotient, Extended(0.0));
  params_.n_div = 0;
  EXPECT_THROW(TrigArgumentsAt(params_, 1), EZeroDivide);
  EXPECT_THROW(EvaluatePosition(params_, 1), EZeroDivide);
}

}  // namespace
}  // namespace mars
