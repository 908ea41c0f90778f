// The model's sine, cosine and arc tangent against MPFR: every result must be
// the correctly rounded one, bit for bit.
#include "model/numeric/trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "model/errors.h"
#include "model/numeric/extended.h"
#include "model/numeric/soft_extended.h"
#include "model/numeric/trig_constants.h"
#include "model/numeric/trig_detail.h"
#include "model/numeric/x87_format.h"
#include "tests/reference/mpfr_reference.h"
#include "tests/reference/trig_arguments.h"
#include "tests/reference/x87_native.h"

namespace mars {
namespace {

using trig::detail::Function;
using trig::detail::Precision;
__extension__ typedef unsigned __int128 Wide;

constexpr Function kFunctions[] = {Function::kSin, Function::kCos, Function::kArcTan};

// The functions on the x87's long double, which MPFR reads and writes.
struct Evaluated {
  long double value;
  int words;
  unsigned flags;
};
Evaluated Evaluate(Function f, long double x) {
  const trig::detail::Evaluation e = trig::detail::Evaluate(f, x87::Split(x));
  return {x87::Join(e.value), e.words, e.flags};
}
bool NeedsSeries(long double x) { return trig::detail::NeedsSeries(x87::Split(x)); }
std::optional<long double> RoundedAt(Function f, Precision precision, long double x) {
  const std::optional<x87::Parts> r = trig::detail::RoundedAt(f, precision, x87::Split(x));
  if (!r) return std::nullopt;
  return x87::Join(*r);
}
trig::detail::Unrounded EstimateAt(Function f, Precision precision, long double x) {
  return trig::detail::EstimateAt(f, precision, x87::Split(x));
}
long double Native(Function f, long double x) { return Evaluate(f, x).value; }
std::vector<long double> RandomArguments(long count, std::uint64_t seed) {
  return testing::Native(reference::RandomTrigArguments(count, seed));
}

const char* Name(Function f) {
  return f == Function::kSin ? "sin" : f == Function::kCos ? "cos" : "atan";
}

// Each argument with both signs, each function: the result equals MPFR's.
// Returns how many evaluations needed more than two words.
int ExpectCorrectlyRounded(const std::vector<long double>& arguments) {
  int slow = 0;
  for (const long double magnitude : arguments) {
    for (const long double x : {magnitude, -magnitude}) {
      for (const Function f : kFunctions) {
        const auto [got, words, flags] = Evaluate(f, x);
        slow += words > 2;
        const long double want = reference::RoundedFunction(f, x);
        EXPECT_TRUE(reference::SameBits(got, want))
            << Name(f) << "(" << std::hexfloat << x << ") = " << got << ", correctly rounded "
            << want;
      }
    }
  }
  return slow;
}

// Arguments m 2^e closest to a multiple of pi/2 for their exponent (from the
// continued fraction of 2^e 2/pi, denominators below 2^64): the reduced
// argument is 2^-64 to 2^-70, so the reduction must carry 70 bits more than
// usual. The last two are the closest of all 80-bit values (2^-76 and 2^-74
// from a multiple, found by the same search over every exponent).
const std::vector<long double> kNearMultiplesOfHalfPi = {
    0xf28ab66522546ee1p10531L, 0x907d1087672f7a65p12587L,
    0xc90fdaa22168c235p-62L,  0x26824063c13cb0b5p-30L,  0x8cf410d20c7f2a29p-5L,
    0x24baf15fe1658f99p0L,    0x24baf15fe1658f99p1L,    0x24baf15fe1658f99p2L,
    0xd8ce6d3c676e9e6dp10L,   0x72ab84a91e714e21p30L,   0x6b81fc8c89a622c9p62L,
    0xd040fcfcca4bc0e6p63L,   0x64d174a1afdfc19dp100L,  0x5856149db9442734p1000L,
    0x6bb1027b2860d373p5000L, 0x7f61867212dc5a96p10000L, 0xbdcd06a6ef43425p16320L,
};

// Results within a hair of a midpoint between two 80-bit values:
// cos(s 2^-32) = 1 - s^2 2^-65 + s^4 2^-128/24 - ..., where 1 - s^2 2^-65 is
// a midpoint for odd s, and sin(3 2^-31) = x - 4.5 ulp + 2^-61 ulp.
std::vector<long double> NearMidpoints() {
  std::vector<long double> xs;
  for (int s = 1; s < 64; s += 2) xs.push_back(std::ldexp(static_cast<long double>(s), -32));
  xs.push_back(0x3p-31L);
  xs.push_back(0x15p-30L);  // atan: x - 1543.5 ulp + 2^-41 ulp
  return xs;
}

// The edges of the code's own cases: the tiny-argument shortcut at 2^-33,
// no reduction below pi/4, the arc tangent's table (c = j/64, |x| = 1,
// 1/|x| = j/64) and its huge-argument end, 2^63, and the format's ends.
std::vector<long double> Edges() {
  std::vector<long double> xs = {LDBL_MAX,          LDBL_MIN,     LDBL_TRUE_MIN,
                                 0x1p-33L,          0x1p63L,      0x1p64L,
                                 1.0L,              0x1p-7L,      128.0L,
                                 0xc90fdaa22168c234p-64L,          0xc90fdaa22168c235p-64L,
                                 0x1p69L,           0x1p70L,      0x1p200L,
                                 1e4000L,           0.5L,         2.0L,
                                 64.0L / 3,         3.0L / 128,   63.5L / 64};
  const std::size_t n = xs.size();
  for (std::size_t i = 0; i < n; ++i) {
    xs.push_back(std::nextafter(xs[i], 0.0L));
    xs.push_back(std::nextafter(xs[i], LDBL_MAX));
  }
  return xs;
}

TEST(TrigTest, HardArgumentsAreCorrectlyRounded) {
  ExpectCorrectlyRounded(kNearMultiplesOfHalfPi);
  ExpectCorrectlyRounded(Edges());
  // Some of the near-midpoint results cannot be decided with 128 bits: the
  // wider evaluations are taken, and give the right side of the midpoint.
  EXPECT_GE(ExpectCorrectlyRounded(NearMidpoints()), 10);
}

TEST(TrigTest, RandomArgumentsAreCorrectlyRounded) {
  ExpectCorrectlyRounded(RandomArguments(1500, 20261215));
}

// Each precision on its own: whenever it claims to decide, it is right; the
// widest decides every case here, hard ones included.
TEST(TrigTest, EveryPrecisionIsRightWhenItDecides) {
  std::vector<long double> xs = RandomArguments(150, 7);
  for (const long double x : NearMidpoints()) xs.push_back(x);
  for (const long double x : kNearMultiplesOfHalfPi) xs.push_back(x);
  int undecided = 0;
  for (const Precision precision : trig::detail::kPrecisions) {
    const int words = static_cast<int>(precision);
    for (const long double magnitude : xs) {
      for (const long double x : {magnitude, -magnitude}) {
        for (const Function f : kFunctions) {
          if (!NeedsSeries(x)) continue;
          const std::optional<long double> got = RoundedAt(f, precision, x);
          if (!got) {
            ++undecided;
            EXPECT_LT(words, trig::kMaxWords) << Name(f) << "(" << std::hexfloat << x << ")";
            continue;
          }
          EXPECT_TRUE(reference::SameBits(*got, reference::RoundedFunction(f, x)))
              << Name(f) << "(" << std::hexfloat << x << ") with " << words << " words";
        }
      }
    }
  }
  EXPECT_GT(undecided, 0);  // the near-midpoint cases defeat 2 words
}

// The bound each evaluation claims on its error holds, at every precision,
// on arguments of every kind; the rounding is only as sound as that bound.
TEST(TrigTest, ClaimedErrorBoundsHold) {
  std::vector<long double> xs = RandomArguments(300, 31);
  for (const long double x : NearMidpoints()) xs.push_back(x);
  for (const long double x : kNearMultiplesOfHalfPi) xs.push_back(x);
  for (const long double x : Edges()) xs.push_back(x);
  double largest[3] = {0, 0, 0};
  for (const Precision precision : trig::detail::kPrecisions) {
    const int words = static_cast<int>(precision);
    for (const long double magnitude : xs) {
      for (const long double x : {magnitude, -magnitude}) {
        if (!NeedsSeries(x)) continue;
        for (const Function f : kFunctions) {
          const trig::detail::Unrounded estimate = EstimateAt(f, precision, x);
          const double error = reference::ErrorInUnits(f, x, estimate);
          EXPECT_GE(error, 0.0) << Name(f) << "(" << std::hexfloat << x << "): wrong sign";
          EXPECT_LE(error, static_cast<double>(estimate.error))
              << Name(f) << "(" << std::hexfloat << x << ") with " << words << " words";
          double& most = largest[static_cast<int>(f)];
          most = std::max(most, error / static_cast<double>(estimate.error));
        }
      }
    }
  }
  // The bounds are not vacuous: each is within a factor 2^12 of an error met.
  for (const double most : largest) EXPECT_GT(most, 0x1p-12);
}

TEST(TrigTest, ZerosInfinitiesAndNaNs) {
  EXPECT_TRUE(reference::SameBits(Native(Function::kSin, -0.0L), -0.0L));
  EXPECT_TRUE(reference::SameBits(Native(Function::kArcTan, -0.0L), -0.0L));
  EXPECT_EQ(Native(Function::kCos, -0.0L), 1.0L);
  EXPECT_EQ(Native(Function::kArcTan, HUGE_VALL), reference::RoundedFunction(Function::kArcTan, LDBL_MAX));
  EXPECT_EQ(Native(Function::kArcTan, -HUGE_VALL), -Native(Function::kArcTan, HUGE_VALL));

  // The model's functions raise EInvalidOp for an infinity or a NaN, with
  // the x87's default NaN as the flagged result.
  using testing::FromNative;
  const Extended bad[] = {FromNative(HUGE_VALL), FromNative(-HUGE_VALL), FromNative(std::nanl(""))};
  for (const Extended& x : bad) {
    EXPECT_THROW(Sin(x), EInvalidOp);
    EXPECT_THROW(Cos(x), EInvalidOp);
    unsigned flags = 0;
    EXPECT_EQ(trig::Sin(x.parts(), flags), x87::kDefaultNaN);
    EXPECT_EQ(flags, soft::kInvalid);
  }
  EXPECT_THROW(ArcTan(FromNative(std::nanl(""))), EInvalidOp);
  // An unnormal (exponent of 1.0, integer bit clear) is no number to the
  // x87; it is refused the same way, by every function.
  const Extended unnormal = Extended::FromParts({std::uint64_t{1} << 62, x87::kExponentBias, false});
  EXPECT_THROW(Sin(unnormal), EInvalidOp);
  EXPECT_THROW(Cos(unnormal), EInvalidOp);
  EXPECT_THROW(ArcTan(unnormal), EInvalidOp);
  EXPECT_EQ(testing::Native(ArcTan(FromNative(HUGE_VALL))), Native(Function::kArcTan, HUGE_VALL));
  EXPECT_EQ(testing::Native(Sin(0.5)), reference::RoundedFunction(Function::kSin, 0.5L));
}

// No finite argument raises invalid operation, division by zero or overflow.
TEST(TrigTest, FiniteArgumentsRaiseNothing) {
  std::vector<long double> xs = RandomArguments(300, 99);
  for (const long double x : Edges()) xs.push_back(x);
  for (const long double x : kNearMultiplesOfHalfPi) xs.push_back(x);
  xs.push_back(0.0L);
  xs.push_back(0x1p-16400L);
  for (const long double x : xs) {
    for (const Function f : kFunctions) {
      EXPECT_EQ(Evaluate(f, x).flags | Evaluate(f, -x).flags, 0u)
          << Name(f) << "(" << std::hexfloat << x << ")";
    }
  }
}

// The generated constants are the true ones: pi/4, 2/pi and atan(j/64) to
// every word kept, and the series coefficients exactly truncated.
TEST(TrigTest, ConstantsAreTheTrueValues) {
  using trig::kMaxWords;
  std::uint64_t words[trig::kTwoOverPiWords];
  reference::ConstantWords(reference::Constant::kPiOver4, kMaxWords, words);
  for (int i = 0; i < kMaxWords; ++i) EXPECT_EQ(trig::kPiOver4[i], words[i]) << i;

  const int two_over_pi_words = trig::kTwoOverPiWords - trig::kTwoOverPiPadBits / 64;
  reference::ConstantWords(reference::Constant::kTwoOverPi, two_over_pi_words, words);
  for (int i = 0; i < trig::kTwoOverPiPadBits / 64; ++i) EXPECT_EQ(trig::kTwoOverPiBits[i], 0u);
  for (int i = 0; i < two_over_pi_words; ++i)
    EXPECT_EQ(trig::kTwoOverPiBits[i + trig::kTwoOverPiPadBits / 64], words[i]) << i;

  for (int j = 0; j <= 64; ++j) {
    reference::ArcTanWords(j, kMaxWords, words);
    for (int i = 0; i < kMaxWords; ++i)
      EXPECT_EQ(trig::kArcTanOfSixtyFourths[j][i], words[i]) << j << " " << i;
  }

  // Each coefficient c of 1/K is the truncation: c K <= 1 < (c + 1) K, in
  // exact integer arithmetic on the words with one more word in front.
  const auto is_truncation = [](const std::uint64_t* c, int first, int last) {
    std::uint64_t low[kMaxWords + 1] = {0}, high[kMaxWords + 1] = {0};
    for (int i = 0; i < kMaxWords; ++i) low[i + 1] = high[i + 1] = c[i];
    for (int i = kMaxWords; i >= 0 && ++high[i] == 0; --i) {
    }
    for (int factor = first; factor <= last; ++factor) {
      for (std::uint64_t* v : {low, high}) {
        Wide carry = 0;
        for (int i = kMaxWords; i >= 0; --i) {
          carry += static_cast<Wide>(v[i]) * static_cast<Wide>(factor);
          v[i] = static_cast<std::uint64_t>(carry);
          carry >>= 64;
        }
        if (carry != 0) v[0] = ~std::uint64_t{0};  // far above 1
      }
    }
    bool low_at_most_one = low[0] == 0;
    if (low[0] == 1) {
      low_at_most_one = true;
      for (int i = 1; i <= kMaxWords; ++i) low_at_most_one = low_at_most_one && low[i] == 0;
    }
    return low_at_most_one && high[0] >= 1;
  };
  for (int n = 1; n <= trig::kCoefficients; ++n) {
    EXPECT_TRUE(is_truncation(trig::kSinCoefficients[n - 1], 2, 2 * n + 1)) << "1/(2n+1)!, n=" << n;
    EXPECT_TRUE(is_truncation(trig::kCosCoefficients[n - 1], 2, 2 * n)) << "1/(2n)!, n=" << n;
    EXPECT_TRUE(is_truncation(trig::kArcTanCoefficients[n - 1], 2 * n + 1, 2 * n + 1))
        << "1/(2n+1), n=" << n;
  }
}

}  // namespace
}  // namespace mars
