// One rule for the full stop of a shown message, kept twice: by the model
// for its own errors (command line, table rows) and by the error box for any
// error. Both follow the same table.
#include <gtest/gtest.h>

#include "model/errors.h"
#include "tests/qstring_printer.h"
#include "toolkit/error_text.h"

namespace mars {
namespace {

TEST(ShownMessageTest, FullStopOnlyAfterCharactersAboveIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Floating point division by zero", "Floating point division by zero."},
      {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
      {"''x'' is not a valid integer value", "''x'' is not a valid integer value."},
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in a parenthesis)", "ends in a parenthesis)"},
      {"ends in an apostrophe'", "ends in an apostrophe'"},
      {"ends in a space ", "ends in a space "},
      {"already a full stop.", "already a full stop."},
      {"slash/", "slash/."},  // '/' comes right after '.'
      {"minus-", "minus-"},
      {"accent \xc3\xa9", "accent \xc3\xa9."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownMessage(c.message), c.shown);
    EXPECT_EQ(EConvertError(c.message).ShownText(), c.shown);
    EXPECT_EQ(tk::ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
  }
}

}  // namespace
}  // namespace mars
