#include "model/numeric/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/errors.h"

namespace mars {
namespace {

TEST(RoundHalfEvenTest, NearestWithTiesToEven) {
  // Beyond a double's precision: 2.5 less one 80-bit step, 0.5 plus one.
  const Extended below_tie = Extended::FromParts({0x9FFFFFFFFFFFFFFFull, x87::kExponentBias + 1, false});
  const Extended above_half = Extended::FromParts({0x8000000000000001ull, x87::kExponentBias - 1, false});
  const struct {
    Extended x;
    std::int64_t expected;
  } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
      {below_tie, 2}, {-0.0, 0}, {7960.0, 7960},
      {above_half, 1},
      {-0x1p63, INT64_MIN},                                            // lowest integer fits
      {Extended(0x1p63) - 1.0, INT64_MAX},                             // highest integer fits
      {Extended(0x1p63) - 1.5, INT64_MAX - 1},                         // a tie below it, to even
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << ToReal(c.x);
}

TEST(RoundHalfEvenTest, OutsideInt64RaisesInvalidOp) {
  // 2^63 - 0.5 is a tie that rounds to the even 2^63: outside the range.
  const Extended huge = Extended::FromParts({x87::kIntegerBit, x87::kExponentBias + 13000, true});
  const Extended infinity = Extended::FromParts({x87::kIntegerBit, x87::kMaxBiasedExponent, false});
  for (const Extended& x : {Extended(0x1p63), Extended(0x1p63) - 0.5, Extended(-0x1p63) - 1.0,
                            Extended(1e30), huge, infinity, -infinity, Extended::FromParts(x87::kDefaultNaN)}) {
    try {
      RoundHalfEven(x);
      ADD_FAILURE() << ToRealUnchecked(x);
    } catch (const EInvalidOp& e) {
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace mars
