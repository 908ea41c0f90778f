// Text for the terminal: control characters escaped, long values cut.
#include "app/console.h"

#include <gtest/gtest.h>

#include <string>

namespace mars::console {
namespace {

TEST(ConsoleTest, ControlCharactersAndStrayBytesAreEscaped) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"plain 12.5", "plain 12.5"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"tab\tline\nend\r", "tab\\x09line\\x0aend\\x0d"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b" "2J", "csi\\u009b2J"},          // C1 control characters as UTF-8
      {"\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\xad", "\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\xad"},  // kept
      {"raw\x9b" "2J", "raw\\x9b2J"},                // a lone C1 byte
      {"\xff\xc3", "\\xff\\xc3"},                    // not UTF-8, or cut short
      {"\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},  // overlong forms
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(SafeText(c.text), c.shown) << c.shown;
}

TEST(ConsoleTest, LongValuesAreCutInTheMiddleWithTheirLength) {
  const std::string at_limit(kLongValue, 'a');
  EXPECT_EQ(SafeValue(at_limit), at_limit);
  const std::string over = std::string(kValueEnds, 'a') + std::string(41, 'b') + std::string(kValueEnds, 'c');
  EXPECT_EQ(SafeValue(over),
            std::string(kValueEnds, 'a') + "[... 201 characters ...]" + std::string(kValueEnds, 'c'));
  // Characters, not bytes: 201 two-byte characters are cut between them.
  std::string accents;
  for (int i = 0; i < 201; ++i) accents += "\xc3\xa9";
  const std::string shown = SafeValue(accents);
  EXPECT_EQ(shown, accents.substr(0, 2 * kValueEnds) + "[... 201 characters ...]" + accents.substr(0, 2 * kValueEnds));
  // Escapes do not count against the limit; the value's own characters do.
  EXPECT_EQ(SafeValue(std::string(kLongValue, '\x1b')).size(), 4 * kLongValue);
}

TEST(ConsoleTest, AMessageShowsItsValueSafely) {
  const std::string value = std::string(300, '9') + "\x1b";
  EXPECT_EQ(SafeMessage("'" + value + "' is not a valid floating point value", value),
            "'" + std::string(kValueEnds, '9') + "[... 301 characters ...]" + std::string(kValueEnds - 1, '9') +
                "\\x1b' is not a valid floating point value");
  EXPECT_EQ(SafeMessage("no value \x07 here", "absent"), "no value \\x07 here");
  EXPECT_EQ(SafeMessage("empty '' value", ""), "empty '' value");
}

}  // namespace
}  // namespace mars::console
