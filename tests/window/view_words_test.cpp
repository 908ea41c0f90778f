// The answers the core's fills are checked against (tests/core/fill_cases.h)
// are the toolkit's own: each filled here by QString::arg as the window
// fills its texts, one value after another and two in one pass.
#include <gtest/gtest.h>

#include <QString>

#include "tests/core/fill_cases.h"
#include "tests/qstring_printer.h"

namespace mars {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

TEST(ViewWordsTest, TheFillsAnswersAreTheToolkits) {
  for (const testing::TFillLowestCase& c : testing::kFillLowestCases) {
    EXPECT_EQ(Q(c.text).arg(Q(c.value)), Q(c.filled)) << c.text.data();
  }
  for (const testing::TFillInOrderCase& c : testing::kFillInOrderCases) {
    EXPECT_EQ(Q(c.text).arg(Q(c.first), Q(c.second)), Q(c.filled)) << c.text.data();
  }
}

}  // namespace
}  // namespace mars
