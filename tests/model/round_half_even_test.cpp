#include "model/numeric/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/errors.h"

namespace mars {
namespace {

TEST(RoundHalfEvenTest, NearestWithTiesToEven) {
  const struct {
    long double x;
    std::int64_t expected;
  } cases[] = {
      {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2},
      {2.4999999999999999999L, 2}, {-0.0L, 0}, {7960.0L, 7960},
      {std::nextafterl(0.5L, 1.0L), 1},
      {-0x1p63L, INT64_MIN},                          // lowest integer fits
      {0x1p63L - 1.0L, INT64_MAX},                     // highest integer fits
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(RoundHalfEvenTest, OutsideInt64RaisesInvalidOp) {
  // 2^63 - 0.5 is a tie that rounds to the even 2^63: outside the range.
  for (long double x : {0x1p63L, 0x1p63L - 0.5L, -0x1p63L - 1.0L, 1e30L, -1e4000L}) {
    try {
      RoundHalfEven(x);
      ADD_FAILURE() << static_cast<double>(x);
    } catch (const EInvalidOp& e) {
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace mars
