/*
 * Checks the default orbit parameters and the rate DeriveMarsRate computes into w2 from r1, r2 and
 * w1. Each test starts from ResetToDefaults and then overrides inputs, so a derivation runs on
 * otherwise known values. Failures are expected as EMathError, with the message telling them
 * apart.
 */
#include "model/orbit/orbit_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/errors.h"
#include "model/text/format_real.h"
#include "separator_fixture.h"

namespace mars {
namespace {

using OrbitParamsTest = testing::SeparatorTest;

TEST_F(OrbitParamsTest, DefaultsAndDerivedValues) {
  TOrbitParams p;
  ResetToDefaults(p);
  EXPECT_EQ(p.pi_val, 3.141592653589793);
  EXPECT_EQ(p.deg, 0.017453292519943295);
  EXPECT_EQ(p.w2, 0.009146621635651673);
  // The text carries 15 significant digits, so the stored value's final 3 is rounded away.
  EXPECT_EQ(FormatReal(p.w2), "0.00914662163565167");
  EXPECT_EQ(p.r1, 149598.261);
  EXPECT_EQ(p.n_div, 200);
  EXPECT_EQ(p.delay, 20);
  EXPECT_EQ(p.tetax_min, -14.0);
}

TEST_F(OrbitParamsTest, MarsRateSpecialCases) {
  TOrbitParams p;
  ResetToDefaults(p);
  // With r1 / r2 equal to 1 only the size of w1 remains: -0.25 gives 0.25.
  p.r1 = p.r2 = 5.0;
  p.w1 = -0.25;
  DeriveMarsRate(p);
  EXPECT_EQ(p.w2, 0.25) << "equal radii give |w1|";

  p.r1 = 3.0;
  p.r2 = -4.0;  // opposite signs do not matter when w1 is 0
  p.w1 = 0.0;
  DeriveMarsRate(p);
  EXPECT_EQ(p.w2, 0.0);
  EXPECT_EQ(FormatReal(p.w2), "0");
}

// Each failure names its error and leaves w2 as it was.
TEST_F(OrbitParamsTest, MarsRateFailuresKeepPreviousValue) {
  struct Case {
    const char* why;
    double r1, r2, w1;
    const char* message;
  };
  // huge / tiny is about 3.6e631, beyond a double but within the 80-bit range, so the overflow
  // belongs to the result.
  const double huge = std::numeric_limits<double>::max();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const Case cases[] = {
      {"r2 = 0 divides", 1.0, 0.0, 0.1, "Floating point division by zero"},
      {"0 / 0", 0.0, 0.0, 0.1, "Invalid floating point operation"},
      {"negative a under the root", 1.0, -2.0, 0.1, "Invalid floating point operation"},
      {"root beyond the double range", huge, tiny, 1.0, "Floating point overflow"},
  };
  for (const Case& c : cases) {
    TOrbitParams p;
    ResetToDefaults(p);
    // Taken before the inputs change, so a partial write to w2 would show after the throw.
    const double before = p.w2;
    p.r1 = c.r1;
    p.r2 = c.r2;
    p.w1 = c.w1;
    try {
      DeriveMarsRate(p);
      ADD_FAILURE() << c.why << ": no error";
    } catch (const EMathError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.why;
    }
    EXPECT_EQ(p.w2, before) << c.why;
    EXPECT_EQ(p.r1, c.r1) << c.why;
  }
}

}  // namespace
}  // namespace mars
