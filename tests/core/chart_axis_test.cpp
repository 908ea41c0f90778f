// The chart's axis rules as both front ends get them: the same table runs
// natively and, built for WebAssembly, under Node.js.
#include "core/chart/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace core {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Labels(const std::vector<double>& ticks) {
  std::string text;
  for (const double t : ticks) text += (text.empty() ? "" : " ") + TickLabel(t);
  return text;
}

// Each range's ticks, written as their labels (ten digits tell every tick
// apart; the exact values of some follow below).
TEST(CoreAxisTicksTest, TicksOfRanges) {
  struct Case {
    double minimum, maximum;
    int max_ticks;
    const char* labels;
  };
  const Case cases[] = {
      {-14, 14, 7, "-10 -5 0 5 10"},  // step 4 -> 5
      {-14, 14, 14, "-14 -12 -10 -8 -6 -4 -2 0 2 4 6 8 10 12 14"},
      {-5, 5, 2, "-5 0 5"},
      {0, 1, 5, "0 0.2 0.4 0.6 0.8 1"},
      {3, 3, 5, "3"},                      // empty: the minimum
      {5, 3, 5, "5"},                      // reversed: the minimum
      {0, 1, 0, "0"},                      // no ticks asked for
      {-kInf, 1, 5, "-inf"},               // an end beyond the doubles
      {0, 0.1, 10, "0 0.02 0.04 0.06 0.08 0.1"},  // 0.01 rounds below a tenth of 0.1
      {0, 0.05, 5, "0 0.02 0.04"},
      {-1e308, 1e308, 10, "-1e+308 -5e+307 0 5e+307 1e+308"},
      {-kMax, kMax, 10, "-1.5e+308 -1e+308 -5e+307 0 5e+307 1e+308 1.5e+308"},
      {1e20, 1e20 + 1e5, 10, "1e+20 1e+20 1e+20 1e+20 1e+20 1e+20 1e+20 1e+20 1e+20 1e+20"},  // ten digits
      {-1e-300, 1e-300, 10, "-1e-300 -5e-301 0 5e-301 1e-300"},
      {0, 2147483647, 10, "0 500000000 1000000000 1500000000 2000000000"},
      {-100, 100, 10, "-100 -80 -60 -40 -20 0 20 40 60 80 100"},
      {0.1, 0.7, 6, "0.2 0.3 0.4 0.5 0.6 0.7"},  // 0.1 lies below the first multiple of 10^-1 rounded down
      {0, 0.7, 7, "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7"},
      // Spans beyond the largest double, with few ticks (the page's own rule
      // never returned for these).
      {-1e308, 1e308, 4, "-1e+308 0 1e+308"},
      {-kMax, kMax, 1, "0"},
      {1e308, kMax, 1, "1e+308"},
      {0, kMax, 1, "0"},
  };
  for (const Case& c : cases) {
    const std::vector<double> ticks = AxisTicks(c.minimum, c.maximum, c.max_ticks);
    EXPECT_EQ(Labels(ticks), c.labels) << c.minimum << ".." << c.maximum << " / " << c.max_ticks;
    EXPECT_LE(ticks.size(), static_cast<std::size_t>(std::max(c.max_ticks, 0)) + 2);
  }
}

// Spans too small for a step between their ends: ticks, all within the range.
TEST(CoreAxisTicksTest, SpansOfAFewSubnormalsGiveTicksInTheRange) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (const auto& [minimum, maximum] : {std::pair{0.0, 2 * tiny}, std::pair{0.0, tiny}, std::pair{-tiny, tiny}}) {
    const std::vector<double> ticks = AxisTicks(minimum, maximum, 4);
    ASSERT_FALSE(ticks.empty());
    for (const double t : ticks) EXPECT_TRUE(t >= minimum && t <= maximum) << t;
  }
}

TEST(CoreAxisTicksTest, ValuesAreTheNearestDoublesOfTheirMultiples) {
  // n x step in 80 bits, rounded once: 0.3 is the double nearest 0.3.
  EXPECT_EQ(AxisTicks(0, 0.7, 7), (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}));
  EXPECT_EQ(AxisTicks(0, 1, 5).back(), 1.0);
  // Zero is always +0.
  EXPECT_FALSE(std::signbit(AxisTicks(-1, 1, 2)[1]));
}

TEST(CoreTickLabelTest, TenSignificantDigits) {
  struct Case {
    double value;
    const char* label;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {1e-4, "0.0001"},
      {1e-5, "1e-05"},
      {1e10, "1e+10"},
      {123456789, "123456789"},
      {1234567890, "1234567890"},
      {12345678901, "1.23456789e+10"},
      {1.23456789012e11, "1.23456789e+11"},
      {9999999999.5, "1e+10"},  // rounds up to the next power
      {0.12345678904, "0.123456789"},  // the tenth digit a zero, dropped
      {0.12345678906, "0.1234567891"},
      {10000000005, "1.000000001e+10"},  // ties round away from zero
      {-1000000000.5, "-1000000001"},
      {3.0517578125e-05, "3.051757813e-05"},  // 2^-15, a tie too
      {2147483647, "2147483647"},
      {1e-300, "1e-300"},
      {1e300, "1e+300"},
      {kMax, "1.797693135e+308"},
      {-kMax, "-1.797693135e+308"},
      {std::numeric_limits<double>::denorm_min(), "4.940656458e-324"},
      {std::numeric_limits<double>::min(), "2.225073859e-308"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value), c.label) << c.label;
}

TEST(CoreAxisRangeTest, RefusalsAndTheirTexts) {
  struct Case {
    bool minimum;  // a new minimum against the maximum, else a new maximum against the minimum
    double value, other;
    const char* refusal;  // nullptr: taken
  };
  const Case cases[] = {
      {true, -20, 14, nullptr},
      {true, 14, 14, nullptr},
      {true, 20, 14, "Axis Minimum Value must be <= Maximum"},
      {true, kInf, kMax, "Axis Minimum Value must be <= Maximum"},
      {false, 30, -14, nullptr},
      {false, -14, -14, nullptr},
      {false, -15, -14, "Axis Maximum Value must be >= Minimum"},
      {false, -kInf, -kMax, "Axis Maximum Value must be >= Minimum"},
  };
  for (const Case& c : cases) {
    const auto refusal = c.minimum ? MinimumRefusal(c.value, c.other) : MaximumRefusal(c.value, c.other);
    if (c.refusal == nullptr) {
      EXPECT_FALSE(refusal.has_value()) << c.value;
    } else {
      EXPECT_EQ(refusal.value_or("(taken)"), c.refusal) << c.value;
    }
  }
}

}  // namespace
}  // namespace core
