// Lesson files: what the writer gives the reader takes back field for
// field; a table of bad files, each with the one error it gets (its line
// and field); and the parameters tried through Change's walk before
// anything is applied.
#include "core/lesson/lesson_check.h"
#include "core/lesson/lesson_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/orbit/param_fields.h"
#include "tests/model/separator_fixture.h"

namespace mars {
namespace {

using LessonTest = testing::SeparatorTest;

// The defaults as the page shows them, everything else set to something
// other than the default, so a field the reader drops shows.
TLesson SomeLesson() {
  TOrbitParams defaults;
  ResetToDefaults(defaults);
  TLesson lesson;
  lesson.title = "Mars, the perihelic opposition";
  lesson.task = "Step to the first station.\nWhat is Earth doing?\n\tThen: \\ the second.";
  lesson.preset = "Venus";
  for (const TParamField& field : ParamFields()) {
    if (field.kind != TFieldKind::kDerived) lesson.params.push_back({&field, FieldText(defaults, field)});
  }
  lesson.params.front().text = " 149.6 ";  // spaces as typed, at both ends
  lesson.real_sky_date = "2035-09-15";
  lesson.real_sky_shown = true;
  lesson.orbit_window_open = true;
  lesson.orbit_frame = TLessonFrame::kEarth;
  lesson.language = "pt_BR";
  return lesson;
}

TEST_F(LessonTest, WhatIsWrittenReadsBackFieldForField) {
  const TLesson lesson = SomeLesson();
  const std::string text = WriteLesson(lesson);
  const TLessonReading reading = ReadLesson(text);
  ASSERT_TRUE(reading.lesson) << reading.error.Text() << "\n" << text;
  const TLesson& back = *reading.lesson;
  EXPECT_EQ(back.title, lesson.title);
  EXPECT_EQ(back.task, lesson.task);
  EXPECT_EQ(back.preset, lesson.preset);
  ASSERT_EQ(back.params.size(), lesson.params.size());
  for (std::size_t i = 0; i < back.params.size(); ++i) {
    EXPECT_EQ(back.params[i].field, lesson.params[i].field);
    EXPECT_EQ(back.params[i].text, lesson.params[i].text) << lesson.params[i].field->name;
  }
  EXPECT_EQ(back.real_sky_date, lesson.real_sky_date);
  EXPECT_EQ(back.real_sky_shown, lesson.real_sky_shown);
  EXPECT_EQ(back.orbit_window_open, lesson.orbit_window_open);
  EXPECT_EQ(back.orbit_frame, lesson.orbit_frame);
  EXPECT_EQ(back.language, lesson.language);
  // And the text is a fixed point: written again, byte for byte the same.
  EXPECT_EQ(WriteLesson(back), text);
  // The task's escapes as the format describes them.
  EXPECT_NE(text.find("task = Step to the first station.\\nWhat is Earth doing?\\n\\tThen: \\\\ the second.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("r1 = \\s149.6\\s\n"), std::string::npos) << text;
}

// The chart's trace is optional: a lesson without it reads as off and is
// written without the key (as before); one with it keeps it.
TEST_F(LessonTest, TheChartTraceIsOptionalAndReadsBack) {
  TLesson lesson = SomeLesson();
  const std::string without = WriteLesson(lesson);
  EXPECT_EQ(without.find("chart_trace"), std::string::npos) << without;
  const TLessonReading off = ReadLesson(without);
  ASSERT_TRUE(off.lesson) << off.error.Text();
  EXPECT_FALSE(off.lesson->chart_trace);
  EXPECT_EQ(LessonField(*off.lesson, kLessonChartTrace), "off");

  lesson.chart_trace = true;
  const std::string with = WriteLesson(lesson);
  EXPECT_NE(with.find("\nchart_trace = on\n"), std::string::npos) << with;
  const TLessonReading on = ReadLesson(with);
  ASSERT_TRUE(on.lesson) << on.error.Text();
  EXPECT_TRUE(on.lesson->chart_trace);
  EXPECT_EQ(WriteLesson(*on.lesson), with);

  const struct {
    const char* value;
    std::optional<bool> trace;  // nullopt: refused
  } cases[] = {{"on", true}, {"off", false}, {"yes", std::nullopt}, {"On", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) {
    const TLessonReading r = ReadLesson(without + "chart_trace = " + c.value + "\n");
    if (!c.trace) {
      EXPECT_FALSE(r.lesson) << c.value;
      EXPECT_EQ(r.error.Text(), "Line 24, field chart_trace: \"on\" or \"off\" expected") << c.value;
      continue;
    }
    ASSERT_TRUE(r.lesson) << c.value << ": " << r.error.Text();
    EXPECT_EQ(r.lesson->chart_trace, *c.trace) << c.value;
  }
}

TEST_F(LessonTest, ControlCharactersInATextTravelAsEscapes) {
  TLesson lesson = SomeLesson();
  lesson.params[2].text = std::string("1\0x\x1F\x7F", 5);
  const std::string text = WriteLesson(lesson);
  EXPECT_NE(text.find("\\x00x\\x1F\\x7F"), std::string::npos) << text;
  const TLessonReading reading = ReadLesson(text);
  ASSERT_TRUE(reading.lesson) << reading.error.Text();
  EXPECT_EQ(reading.lesson->params[2].text, lesson.params[2].text);
}

TEST_F(LessonTest, CommentsBlankLinesCrlfAndAByteOrderMarkAreRead) {
  std::string text = WriteLesson(SomeLesson());
  std::string crlf = "\xEF\xBB\xBF";
  for (const char c : text) {
    if (c == '\n') crlf += "\r\n\r\n# a comment\r\n";
    else crlf += c;
  }
  const TLessonReading reading = ReadLesson(crlf);
  ASSERT_TRUE(reading.lesson) << reading.error.Text();
  EXPECT_EQ(WriteLesson(*reading.lesson), text);
}

// The default lesson's text with line `line` (1-based) replaced by
// `replacement` ("" removes it; a text ending in '\n' is inserted before it).
std::string Edited(int line, const std::string& replacement) {
  TLesson lesson = SomeLesson();
  lesson.params.front().text = "149.6";
  const std::string text = WriteLesson(lesson);
  std::string out;
  int n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    ++n;
    const std::string own = text.substr(start, end - start + 1);
    if (n == line) {
      if (!replacement.empty() && replacement.back() == '\n') out += replacement + own;
      else if (!replacement.empty()) out += replacement + "\n";
    } else {
      out += own;
    }
    start = end + 1;
  }
  return out;
}

struct TBadLesson {
  const char* what;
  std::string text;
  const char* error;
};

TEST_F(LessonTest, EachBadFileGetsOneErrorNamingItsLineAndField) {
  // Lines of the written lesson: 1 format, 2 title, 3 task, 4 preset, 5 r1,
  // 6 r2, 7 w1, 8 d2, ... 18 tetax_0, 19 real_sky_date, 20 real_sky,
  // 21 orbit_window, 22 orbit_frame, 23 language.
  const TBadLesson cases[] = {
      {"empty", "", "Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
      {"another format", Edited(1, "[lesson]"), "Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
      {"unknown version", Edited(1, "mars-lesson 2"),
       "Line 1: version 2 of the lesson format is not known (this program reads version 1)"},
      {"no version", Edited(1, "mars-lesson "), "Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
      {"a version that is no word", Edited(1, "mars-lesson 1\x01"),
       "Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
      {"a later version", Edited(1, "mars-lesson 1.1"),
       "Line 1: version 1.1 of the lesson format is not known (this program reads version 1)"},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       "Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
      {"a line without =", Edited(6, "r2 6.794"), "Line 6: expected \"key = value\""},
      {"unknown key", Edited(6, "colour = red\n"), "Line 6, field colour: not a field of a lesson"},
      {"the derived field", Edited(8, "w2 = 1\n"), "Line 8, field w2: not a field of a lesson"},
      {"duplicate key", Edited(9, "r1 = 150\n"), "Line 9, field r1: given twice (first on line 5)"},
      {"missing field", Edited(7, ""), "Line 22, field w1: missing"},
      {"missing choice", Edited(21, ""), "Line 22, field orbit_window: missing"},
      {"missing preset", Edited(4, ""), "Line 22, field preset: missing"},
      {"unknown escape", Edited(3, "task = a\\qb"), "Line 3, field task: unknown escape \"\\q\""},
      {"escape at the end", Edited(3, "task = ab\\"), "Line 3, field task: unknown escape \"\\\""},
      {"\\x of a printable", Edited(3, "task = \\x41"), "Line 3, field task: unknown escape \"\\x41\""},
      {"short \\x", Edited(3, "task = \\x4"), "Line 3, field task: unknown escape \"\\x4\""},
      {"a parameter on two lines", Edited(5, "r1 = 1\\n2"), "Line 5, field r1: a parameter's text is one line"},
      {"a title on two lines", Edited(2, "title = a\\nb"), "Line 2, field title: the title is one line"},
      {"unknown preset", Edited(4, "preset = Pluto"), "Line 4, field preset: not a planet preset of this program"},
      {"bad choice", Edited(21, "orbit_window = yes"), "Line 21, field orbit_window: \"open\" or \"closed\" expected"},
      {"bad frame", Edited(22, "orbit_frame = Sun"), "Line 22, field orbit_frame: \"sun\" or \"earth\" expected"},
      {"bad language", Edited(23, "language = English"),
       "Line 23, field language: not a language code (such as en, de or pt_BR)"},
      {"invalid UTF-8", Edited(2, "title = caf\xC3"), "Line 2: the text is not UTF-8"},
      {"overlong UTF-8", Edited(2, "title = \xC0\xAF"), "Line 2: the text is not UTF-8"},
      {"a surrogate", Edited(2, "title = \xED\xA0\x80"), "Line 2: the text is not UTF-8"},
      {"binary junk", Edited(6, std::string("\x7F" "ELF\x02\x01\x01\0", 8)),
       "Line 6: a control character, where a lesson has text only"},
      {"a NUL in a value", Edited(6, std::string("r2 = 1\0" "2", 8)),
       "Line 6: a control character, where a lesson has text only"},
      {"huge", Edited(2, "# " + std::string(kLessonMaxBytes, 'x')), "The lesson file is larger than 65536 bytes"},
  };
  for (const TBadLesson& c : cases) {
    const TLessonReading reading = ReadLesson(c.text);
    EXPECT_FALSE(reading.lesson) << c.what;
    EXPECT_EQ(reading.error.Text(), c.error) << c.what;
  }
}

TEST_F(LessonTest, ATextChangeRefusesIsRefusedWithItsLineBeforeAnythingChanges) {
  TOrbitParams params;
  ResetToDefaults(params);
  TWindowState state;
  state.slider = {0, 200, 0};
  state.axes = {TAxisRange{-5, 5}, TAxisRange{-5, 5}, TAxisRange{-100, 100}, TAxisRange{-100, 100}};
  state.timer_interval = 20;

  const TLessonReading good = ReadLesson(Edited(0, ""));
  ASSERT_TRUE(good.lesson) << good.error.Text();
  EXPECT_FALSE(CheckLessonParams(*good.lesson, params, state));

  struct TBadValue {
    int line;
    const char* replacement;
    const char* error;
  };
  const TBadValue cases[] = {
      {6, "r2 = 1x", "Line 6, field r2: '1x' is not a valid floating point value"},
      {12, "n_div = 2.5", "Line 12, field n_div: ''2.5'' is not a valid integer value"},
      {13, "tetay_min = 1e999", "Line 13, field tetay_min: Floating point overflow"},
  };
  for (const TBadValue& c : cases) {
    const TLessonReading reading = ReadLesson(Edited(c.line, c.replacement));
    ASSERT_TRUE(reading.lesson) << c.replacement << ": " << reading.error.Text();
    const std::optional<TLessonError> error = CheckLessonParams(*reading.lesson, params, state);
    ASSERT_TRUE(error) << c.replacement;
    EXPECT_EQ(error->Text(), c.error);
  }
}

}  // namespace
}  // namespace mars
