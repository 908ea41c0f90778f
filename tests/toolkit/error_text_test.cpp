/*
 * Checks the helper that fits a message into the error box and the one that makes an application
 * title from a program path. Box text is broken at kErrorBoxLineLength characters, and a text
 * needing too many lines loses its middle to a single ellipsis line.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/qstring_printer.h"
#include "toolkit/error_text.h"

namespace tk {
namespace {

TEST(ErrorBoxDisplayTextTest, LongTextsAreBrokenIntoLinesAndElidedInTheMiddle) {
  const QString hundred(kErrorBoxLineLength, u'a');
  EXPECT_EQ(ErrorBoxDisplayText("short message."), "short message.");
  EXPECT_EQ(ErrorBoxDisplayText("two\nlines"), "two\nlines");
  EXPECT_EQ(ErrorBoxDisplayText(hundred), hundred) << "a full line stays one line";
  EXPECT_EQ(ErrorBoxDisplayText(hundred + "bc"), hundred + "\nbc");

  // A megabyte quoted in a message: the head and the tail, within the limit.
  const QString text = "'" + QString(1 << 20, u'9') + "x' is not a valid floating point value.";
  const QStringList lines = ErrorBoxDisplayText(text).split(u'\n');
  ASSERT_EQ(lines.size(), kErrorBoxMaxLines);
  EXPECT_EQ(lines.front(), text.left(kErrorBoxLineLength));
  EXPECT_EQ(lines[kErrorBoxMaxLines / 2], QStringLiteral("\u2026"));
  // The last line must be an exact ending of the message, so the reason after the quoted number
  // stays readable.
  EXPECT_TRUE(text.endsWith(lines.back()));
  for (const QString& line : lines) EXPECT_LE(line.size(), kErrorBoxLineLength);
}

TEST(ApplicationTitleTest, FileNameCutAtTheFirstFullStopTheRestInLowerCase) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/local/bin/Mars", "Mars"},
      {"C:\\Programs\\MARS.EXE", "Mars"},
      {"./mars.orbit.exe", "mars"},  // the first character stays as it is
      {"build/app/mARS", "mars"},
      {"x", "x"},
      {"/opt/.hidden", ""},
  };
  // Either kind of slash ends a folder name. MARS.EXE is cut to MARS and lowered after its first
  // letter to Mars, while .hidden begins with the full stop and leaves nothing.
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), c.title);
}

}  // namespace
}  // namespace tk
