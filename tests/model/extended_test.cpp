#include "model/numeric/extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "model/errors.h"

namespace mars {
namespace {

// 2^e, exactly, across the whole 80-bit exponent range.
Extended Power(int e) { return Extended::FromParts({x87::kIntegerBit, e + x87::kExponentBias, false}); }

// The arithmetic is extended: 1 + 2^-60 survives in 80 bits but not in 64.
TEST(ExtendedTest, IntermediatesKeepSixtyFourBits) {
  const Extended sum = Extended(1.0) + 0x1p-60;
  EXPECT_NE(sum, Extended(1.0));
  EXPECT_EQ(sum - 1.0, Extended(0x1p-60));
  EXPECT_EQ(ToReal(sum), 1.0);
  // Ties to even at the store: 1 + 2^-53 is halfway between 1 and its successor.
  EXPECT_EQ(ToReal(Extended(1.0) + 0x1p-53), 1.0);
  EXPECT_EQ(ToReal(Extended(1.0) + 0x1p-53 + 0x1p-60), std::nextafter(1.0, 2.0));
}

TEST(ExtendedTest, EachOperationRaisesItsError) {
  const Extended zero = 0.0, one = 1.0, big = Power(16000);
  EXPECT_THROW(one / zero, EZeroDivide);
  EXPECT_THROW(zero / zero, EInvalidOp);
  EXPECT_THROW(Sqrt(-one), EInvalidOp);
  EXPECT_THROW(big * big, EOverflow);
  EXPECT_THROW(big * big - big * big, EOverflow);  // the first failing step is reported
  // Underflow and inexact pass silently; the result is subnormal or zero.
  const Extended tiny = Power(-16000);
  EXPECT_NO_THROW(tiny * tiny);
  EXPECT_EQ(tiny * tiny, Extended(0.0));
  EXPECT_NO_THROW(one / 3.0);
  // sqrt(-0) is -0, not an error.
  EXPECT_EQ(Sqrt(-zero), -zero);
  EXPECT_TRUE(Sqrt(-zero).parts().negative);
  EXPECT_EQ(Sqrt(Extended(2.25)), Extended(1.5));
}

TEST(ExtendedTest, StoreOverflowsExactlyAtTheDoubleLimitAndKeepsTheDestination) {
  const double max = std::numeric_limits<double>::max();
  double dst = 42;
  // The double range ends halfway between max and the next binade's step.
  const double half_ulp = 0x1p970;
  Store(dst, Extended(max) + half_ulp - 0x1p960);
  EXPECT_EQ(dst, max);
  dst = 42;
  EXPECT_THROW(Store(dst, Extended(max) + half_ulp), EOverflow);
  EXPECT_EQ(dst, 42);
  EXPECT_EQ(ToRealUnchecked(Extended(max) + half_ulp), std::numeric_limits<double>::infinity());
  // Below the range: subnormal or zero, silently.
  Store(dst, Extended(0x1p-1074) / 4.0);
  EXPECT_EQ(dst, 0.0);
  Store(dst, Extended(0x1p-1070));
  EXPECT_EQ(dst, 0x1p-1070);
}

// The arithmetic is integers: whatever rounding mode or flags the caller's
// floating-point unit holds, the results are the same and no flag of it is
// touched.
TEST(ExtendedTest, TheProcessorsFloatingPointStateIsNeitherReadNorChanged) {
  const Extended third = Extended(1.0) / 3.0;
  // (WebAssembly has neither rounding modes nor flags: there this holds
  // trivially.)
  const bool has_modes = std::fesetround(FE_UPWARD) == 0 && std::fegetround() == FE_UPWARD;
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(Extended(1.0) / 3.0, third);
  EXPECT_THROW(Extended(1.0) / 0.0, EZeroDivide);
  EXPECT_THROW(Power(16000) * Power(16000), EOverflow);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  if (has_modes) {
    EXPECT_EQ(std::fegetround(), FE_UPWARD) << "left as the caller set it";
  }
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(ToReal(third), 1.0 / 3.0);
}

TEST(ExtendedTest, ConversionsAreExact) {
  EXPECT_EQ(Extended::FromInteger(INT64_MIN), -Power(63));
  EXPECT_EQ(Extended::FromInteger(-3) * 0.5, Extended(-1.5));
  EXPECT_EQ(ToReal(Extended::FromInteger((std::int64_t{1} << 53) + 1) - Extended::FromInteger(1)),
            0x1p53);
  EXPECT_EQ(ToReal(Extended(5e-324)), 5e-324);  // a subnormal double, normal in 80 bits
  EXPECT_EQ(Extended(-0.0).parts().negative, true);
}

}  // namespace
}  // namespace mars
