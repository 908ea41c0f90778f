/*
 * Checks conversion between 32-bit integers and text: FormatInt's plain decimal output, and the
 * signed decimal or hexadecimal forms that ParseInt accepts or refuses with EConvertError.
 */
#include "model/text/integer_text.h"

#include <gtest/gtest.h>

#include "model/errors.h"

namespace mars {
namespace {

TEST(FormatIntTest, Examples) {
  EXPECT_EQ(FormatInt(200), "200");
  EXPECT_EQ(FormatInt(20), "20");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(FormatInt(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(FormatInt(1234567), "1234567");
}

// Hexadecimal digits fill a 32-bit pattern before the sign applies: $FFFFFFFF is -1, so -$FFFFFFFF
// is 1. Decimal gets no such wrap, and 2147483648 is refused below.
TEST(ParseIntTest, AcceptedTexts) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"   42", 42},          {"$1F", 31},          {"012", 12},
      {"-$FFFFFFFF", 1},     {"$FFFFFFFF", -1},    {"0x7fffffff", 2147483647},
      {"X10", 16},           {"x0000000000ff", 255}, {"-2147483648", INT32_MIN},
      {"+2147483647", INT32_MAX}, {"-0", 0},        {"-$80000000", INT32_MIN},
      {"0", 0},              {"0X1a", 26},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
}

TEST(ParseIntTest, RejectedTextsNameThemselvesWithDoubledApostrophes) {
  const char* texts[] = {"42 ", "4.0", "- 1", "$", "2147483648", "", "0x", "$100000000",
                         "-2147483649", "1e3", "\t1", "+-1", "0x-1", "12a"};
  for (const char* text : texts) {
    try {
      ParseInt(text);
      // Non-fatal, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "''" + std::string(text) + "'' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace mars
