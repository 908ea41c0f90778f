#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

#include "core/controls/error_box_text.h"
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

// UTF-16 as the web page hands a text to the C interface: UTF-8, a lone
// surrogate written as the three bytes of its code.
std::string PageBytes(const QString& text) {
  std::string out;
  const auto put = [&out](char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
      put(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
      ++i;
    } else {
      put(u);
    }
  }
  return out;
}

// The desktop's box (UTF-16 units) and the core's rule on the page's bytes
// give the same text for every last character: each BMP unit, surrogate
// pairs, lone surrogates, NUL, and the empty message.
TEST(ErrorBoxTextTest, TheDesktopAndTheCoreAgreeForEveryLastCharacter) {
  std::vector<QString> messages = {QString(), QString(QChar(0)), QStringLiteral("a\u0000b"),
                                   QString::fromUtf16(u"\U0001F52D"), QString::fromUtf16(u"x\U0001F52D"),
                                   QString(QChar(0xdc00)), QString(QChar(0xd83d)), QStringLiteral("end.")};
  for (char32_t c = 0; c <= 0xffff; ++c) messages.push_back(QStringLiteral("a") + QChar(static_cast<char16_t>(c)));
  int stops = 0;
  for (const QString& m : messages) {
    const QString desktop = ErrorBoxText(m);
    ASSERT_EQ(mars::ErrorBoxText(PageBytes(m)), PageBytes(desktop)) << "last unit " << (m.isEmpty() ? -1 : m.back().unicode());
    stops += desktop.size() > m.size();
  }
  EXPECT_EQ(stops, 0x10000 - 0x2f + 5) << "every unit above the full stop, \"a\\0b\", the pairs, the lone surrogates";
}

}  // namespace
}  // namespace tk
