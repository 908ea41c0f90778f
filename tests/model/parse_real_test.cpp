#include "model/text/parse_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/errors.h"
#include "model/numeric/extended.h"
#include "model/numeric/power_of_ten.h"
#include "separator_fixture.h"

namespace mars {
namespace {

using ParseRealTest = testing::SeparatorTest;

TEST_F(ParseRealTest, AcceptedTexts) {
  // A fraction is the digits divided once by its power of ten (both exact).
  const Extended hundredth = Extended(1.0) / 100.0;
  const Extended sample = Extended(172028.0) / 1e7;
  const struct {
    const char* text;
    Extended value;
  } cases[] = {
      {"  2.5e3  ", 2500.0},  {"-.5", -0.5},   {"1e", 1.0},        {".", 0.0},
      {"-.", -0.0},           {"+7", 7.0},     {"1E+2", 100.0},    {"1e-2", hundredth},
      {"12.", 12.0},          {"0.0172028", sample},
      {"1e-", 1.0},  // exponent digits may be absent after the sign too
  };
  // Equal bits: the sign of a zero counts.
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
  EXPECT_TRUE(ParseReal("-0").parts().negative);
  EXPECT_FALSE(ParseReal("0").parts().negative);
  // The exponent is read while below 500: 0999 is 999, scaled in three steps.
  EXPECT_EQ(ParseReal("1e0999"), Extended(1e7) * Extended::FromParts(PowerOfTenFactor(480)) *
                                     Extended::FromParts(PowerOfTenFactor(512)));
}

TEST_F(ParseRealTest, RejectedTextsNameThemselvesInTheMessage) {
  const char* texts[] = {"1,000", "12a", "", "1e5000", "\t1", "1 2", "- 1", "e5", "+",
                         "1..2", "1e5e", "0x10", "1e4999", "\xC2\xA0\x31", "1\n", "1e1.5"};
  for (const char* text : texts) {
    try {
      ParseReal(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST_F(ParseRealTest, TheEmptyTextMessage) {
  try {
    ParseReal("");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
  }
}

TEST_F(ParseRealTest, RangeLimitsOfTheResultAndOfTheStore) {
  // Beyond the 80-bit range: rejected as text.
  EXPECT_THROW(ParseReal("1e4933"), EConvertError);
  EXPECT_THROW(ParseReal(std::string(5000, '9')), EConvertError);
  // Digits that overflowed stay rejected whatever follows: more digits, a
  // fraction, an exponent that would scale the value back into range.
  for (const std::string& text : {std::string(5000, '9') + "e-4990", std::string(6000, '1') + ".5",
                                  std::string(5000, '9') + "." + std::string(5000, '0')}) {
    EXPECT_THROW(ParseReal(text), EConvertError) << text.size();
  }
  // Within 80 bits but beyond a double: the store raises and keeps the old value.
  double dst = 7;
  EXPECT_THROW(Store(dst, ParseReal("1e400")), EOverflow);
  EXPECT_EQ(dst, 7);
  Store(dst, ParseReal("1.7976931348623158e308"));
  EXPECT_EQ(dst, std::numeric_limits<double>::max());
  EXPECT_THROW(Store(dst, ParseReal("1.7976931348623159e308")), EOverflow);
  // Below: zero without error.
  Store(dst, ParseReal("1e-400"));
  EXPECT_EQ(dst, 0.0);
  EXPECT_EQ(ParseReal("." + std::string(200, '0') + "1e-4999"), Extended(0.0));  // n <= -5120
  EXPECT_EQ(ParseReal("0." + std::string(6000, '0') + "1"), Extended(0.0));
}

TEST_F(ParseRealTest, DigitByDigitAccumulationIsTheRuleNotTheNearestValue) {
  double dst = 0;
  // 21 significant digits round at every digit: the result is 1, not the
  // nearest double 1.0000000000000002.
  Store(dst, ParseReal("1.00000000000000011103"));
  EXPECT_EQ(dst, 1.0);
  EXPECT_NE(std::strtod("1.00000000000000011103", nullptr), 1.0);
}

// Every step factor is the 80-bit value nearest to its power of ten.
}  // namespace
}  // namespace mars
