#include "model/numeric/extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "model/errors.h"

namespace mars {
namespace {

// The arithmetic is extended: 1 + 2^-60 survives in 80 bits but not in 64.
TEST(ExtendedTest, IntermediatesKeepSixtyFourBits) {
  fpu::Scope scope;
  const Extended sum = Extended(1.0) + 0x1p-60L;
  EXPECT_NE(sum.value(), 1.0L);
  EXPECT_EQ(ToReal(sum), 1.0);
  // Ties to even at the store: 1 + 2^-53 is halfway between 1 and its successor.
  EXPECT_EQ(ToReal(Extended(1.0L + 0x1p-53L)), 1.0);
  EXPECT_EQ(ToReal(Extended(1.0L + 0x1p-53L + 0x1p-60L)), std::nextafter(1.0, 2.0));
}

TEST(ExtendedTest, EachOperationRaisesItsError) {
  fpu::Scope scope;
  const Extended zero = 0.0L, one = 1.0L, big = 0x1p16000L;
  EXPECT_THROW(one / zero, EZeroDivide);
  EXPECT_THROW(zero / zero, EInvalidOp);
  EXPECT_THROW(Sqrt(-one), EInvalidOp);
  EXPECT_THROW(big * big, EOverflow);
  // Underflow and inexact pass silently; the result is subnormal or zero.
  const Extended tiny = 0x1p-16000L;
  EXPECT_NO_THROW(tiny * tiny);
  EXPECT_EQ((tiny * tiny).value(), 0.0L);
  EXPECT_NO_THROW(one / 3.0L);
  // sqrt(-0) is -0, not an error.
  EXPECT_TRUE(std::signbit(Sqrt(-zero).value()));
}

TEST(ExtendedTest, StoreOverflowsExactlyAtTheDoubleLimitAndKeepsTheDestination) {
  fpu::Scope scope;
  const double max = std::numeric_limits<double>::max();
  double dst = 42;
  // The double range ends halfway between max and the next binade's step.
  const long double half_ulp = 0x1p970L;
  Store(dst, Extended(max) + half_ulp - 0x1p960L);
  EXPECT_EQ(dst, max);
  dst = 42;
  EXPECT_THROW(Store(dst, Extended(max) + half_ulp), EOverflow);
  EXPECT_EQ(dst, 42);
  // Below the range: subnormal or zero, silently.
  Store(dst, Extended(0x1p-1074L) / 4.0L);
  EXPECT_EQ(dst, 0.0);
  Store(dst, Extended(0x1p-1070L));
  EXPECT_EQ(dst, 0x1p-1070);
}

TEST(ExtendedTest, ErrorsLeaveTheEnvironmentClean) {
  fpu::Scope scope;
  EXPECT_THROW(Extended(1.0L) / 0.0L, EZeroDivide);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
  // The next computation is unaffected.
  EXPECT_EQ((Extended(6.0L) / 3.0L).value(), 2.0L);
}

TEST(ExtendedTest, ScopeEstablishesAndRestoresRoundingAndPrecision) {
  std::fesetround(FE_UPWARD);
  {
    fpu::Scope scope;
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(ToReal(Extended(1.0L) / 3.0L), 1.0 / 3.0);
  }
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace mars
