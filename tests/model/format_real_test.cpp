#include "model/text/format_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "model/errors.h"
#include "model/text/integer_text.h"
#include "model/text/parse_real.h"
#include "separator_fixture.h"

namespace mars {
namespace {

using FormatRealTest = testing::SeparatorTest;

struct Case {
  Extended x;
  const char* text;
  const char* why;
};

TEST_F(FormatRealTest, Examples) {
  const Case cases[] = {
      {149598.261, "149598.261", "default r1"},
      {227939.1, "227939.1", "default r2"},
      {0.0172028, "0.0172028", "default w1"},
      {6.779, "6.779", "default d2"},
      {-5.0, "-5", "no separator without decimals"},
      {200.0, "200", "zeros fill the integer part"},
      {0.0, "0", "zero"},
      {-0.0, "0", "negative zero has no sign"},
      {0.0001, "0.0001", "smallest fixed decade"},
      {0.00001, "1E-5", "scientific below 0.0001"},
      {0.000123456, "0.000123456", "fixed with leading zeros"},
      {1e15, "1E15", "10^15 is scientific"},
      {999999999999999.0, "999999999999999", "largest fixed integer"},
      {999999999999999.5, "1E15", "rounds up to 10^15"},
      {100000000000000.5, "100000000000001", "tie goes away from zero"},
      {-100000000000000.5, "-100000000000001", "also for negatives"},
      {Extended::FromInteger(123456789012345678), "1.23456789012346E17", "15 digits in scientific"},
      {1.5e-300, "1.5E-300", "negative three-digit exponent"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308", "largest double"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "smallest double"},
      {Extended(1.0) / 10.0 + Extended(2.0) / 10.0, "0.3", "80-bit sum rounds back to 15 digits"},
      {Extended(1.0) / 3.0, "0.333333333333333", "15 digits only"},
      {Extended(2.0) / 3.0, "0.666666666666667", "rounded up"},
      {9.95e-265, "9.95E-265", "digit estimate one too large: scaled again one decade further"},
      {9.9e-206, "9.9E-206", "the same near 2^-681"},
      {9.924161033297365e-265, "9.92416103329736E-265",
       "exactly 9.92416103329736495...e-265: 18 digits of the value, not 17 and a zero"},
      {1.713809864377155e42, "1.71380986437716E42",
       "80-bit scaling makes the 18-digit string a tie; the exact decimal ends ...7154999"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatReal(c.x), c.text) << c.why;
}

// An independent reference: the exact decimal value of x rounded to 18
// digits by the C library, then the 15-digit rule and the layout.
std::string ExactReference(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(x));  // d.ddddddddddddddddde+XX
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 17);
  int e = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits = "1";
      ++e;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(digits.size());
  std::string out = x < 0 ? "-" : "";
  if (e < -3 || e > 15) {
    out += digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "E" + std::to_string(e - 1);
  } else if (e <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-e), '0') + digits;
  } else if (e >= n) {
    out += digits + std::string(static_cast<std::size_t>(e - n), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(e)) + "." + digits.substr(static_cast<std::size_t>(e));
  }
  return out;
}

// The 80-bit digits agree with the exact decimal expansion except where the
// scaling's own rounding reaches the 18th digit; over a fixed sweep of
// random doubles those places are exactly the ones listed (a wrong exponent
// estimate, scale or layout would add thousands).
TEST_F(FormatRealTest, AgreesWithExactDecimalRoundingExceptWhereScalingRounds) {
  std::mt19937_64 bits(20261215);
  std::vector<std::uint64_t> differ;
  constexpr int kValues = 200000;
  for (int i = 0; i < kValues; ++i) {
    const std::uint64_t b = bits();
    double x;
    std::memcpy(&x, &b, sizeof x);
    if (!std::isfinite(x) || x == 0) continue;
    if (FormatReal(x) != ExactReference(x)) differ.push_back(b);
  }
  EXPECT_EQ(differ, (std::vector<std::uint64_t>{0x4e0b6512a879e299ull, 0xaf4b7706f1339fadull, 0x811967d30dba6c54ull}));
}

// Around the two places where the digit estimate is one too large, the text
// is that of the exact value, for each neighbour.
TEST_F(FormatRealTest, NeighboursWhereTheDigitEstimateIsTooLarge) {
  for (double centre : {9.924161033297365e-265, 9.95e-265, 9.9e-206, 9.96e-206}) {
    double x = centre;
    for (int i = 0; i < 4; ++i) x = std::nextafter(x, 0.0);
    for (int i = 0; i < 9; ++i, x = std::nextafter(x, 1.0)) {
      EXPECT_EQ(FormatReal(x), ExactReference(x)) << std::hexfloat << x;
    }
  }
}

TEST_F(FormatRealTest, TieIsDecidedOnTheEighteenDigitString) {
  // 0.1234567890123445 is not exactly representable; its 18-digit string
  // 123456789012344500 makes it a tie that goes up.
  // (Each read as its digits divided once by 10^16: the nearest 80-bit value.)
  EXPECT_EQ(FormatReal(ParseReal("0.1234567890123445")), "0.123456789012345");
  EXPECT_EQ(FormatReal(ParseReal("0.1234567890123444")), "0.123456789012344");
}

TEST_F(FormatRealTest, UsesTheDecimalSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatReal(149598.261), "149598,261");
  EXPECT_EQ(FormatReal(0.00001), "1E-5");
  EXPECT_EQ(FormatReal(1.25e-20), "1,25E-20");
  EXPECT_EQ(ParseReal("-,5"), Extended(-0.5));
  EXPECT_THROW(ParseReal("1.5"), EConvertError);
}

TEST_F(FormatRealTest, TextReadsBackToTheSameText) {
  for (double x : {149598.261, 0.009146621635651673, -7.96, 1e-300, 6.02214076e23,
                   std::numeric_limits<double>::max()}) {
    const std::string text = FormatReal(x);
    EXPECT_EQ(FormatReal(ParseReal(text)), text) << text;
  }
}

}  // namespace
}  // namespace mars
