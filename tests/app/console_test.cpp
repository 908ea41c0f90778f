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

// A terminal's columns: one per character, two for a wide East Asian
// character, none for a combining mark or an invisible format character.
TEST(ConsoleTest, TextIsPaddedToTheTerminalsColumns) {
  const struct {
    std::string text;
    std::size_t columns;
  } cases[] = {
      {"", 0},
      {"first station", 13},
      {"Durchmesser f\xc3\xbcr", 15},                                          // Durchmesser für
      {"\xd0\xbf\xd0\xb5\xd1\x80\xd0\xb2\xd0\xbe\xd0\xb5", 6},                  // первое
      {"\xe7\xac\xac\xe4\xb8\x80\xe6\xac\xa1\xe7\x95\x99", 8},                  // 第一次留
      {"2 \xe5\x9b\x9e\xe7\x9b\xae\xe3\x81\xae\xe7\x95\x99", 10},               // 2 回目の留 (kana too)
      {"\xe9\x80\x86\xe8\xa1\x8c\xef\xbc\x8c\xe5\xa4\xa9", 8},                  // 逆行，天 (a fullwidth comma)
      {"\xed\x95\x9c\xea\xb5\xad", 4},                                      // 한국
      {"e\xcc\x81", 1},                                                     // e and a combining acute
      {"\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\x82\xe0\xa4\xa6\xe0\xa5\x80", 4},  // हिंदी: the sign ं takes none
      {"a\xe2\x80\x8b" "b", 2},                                             // a zero-width space
      {"\xd8\xa7\xd9\x84\xd9\x82\xd8\xb7\xd8\xb1\xd9\x90", 5},                  // القطرِ, the kasra takes none
      {"\xf0\xa0\x80\x80", 2},                                              // beyond the BMP: U+20000
      {"\xff", 1},                                                          // a stray byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.text;
    EXPECT_EQ(PadToWidth(c.text, 12), c.text + std::string(c.columns < 12 ? 12 - c.columns : 0, ' ')) << c.text;
  }
  EXPECT_EQ(PadToWidth("a label wider than its column", 5), "a label wider than its column");
}

}  // namespace
}  // namespace mars::console
