// Lessons through the C interface: the bytes of a file read with the core's
// reader (the same one error), each field by its key, a field set as the
// reader checks it, the text written back, and the parameters tried as
// Change reads them, from the model and the window's state.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "capi/mars_model.h"
#include "capi/mars_lesson.h"
#include "core/lesson/lesson_text.h"
#include "tests/model/separator_fixture.h"

namespace {

using MarsLessonTest = mars::testing::SeparatorTest;

std::string Get(MarsLesson* lesson, std::string_view key) {
  const char* text = mars_lesson_get(lesson, key.data(), key.size());
  return text == nullptr ? "(none)" : std::string(text, mars_lesson_get_length(lesson));
}

const std::string kLesson =
    "mars-lesson 1\ntitle = Venus\ntask = one\\ntwo\npreset = Venus\nr1 = 149598.261\nr2 = 108200\n"
    "w1 = 0.0172028\nd2 = 12.104\nt_min = 0\nt_Max = 116\nt_0 = 58\nn_div = 232\ntetay_min = -5\n"
    "tetay_Max = 5\ntetax_min = -14\ntetax_Max = 14\ndelay = 20\ntetax_0 = 0\nreal_sky_date = 2027-02-19\n"
    "real_sky = shown\norbit_window = open\norbit_frame = earth\nlanguage = de\n";

TEST_F(MarsLessonTest, ReadGetSetWriteAsTheCoreDoes) {
  MarsLesson* lesson = mars_lesson_create();
  ASSERT_EQ(mars_lesson_read(lesson, kLesson.data(), kLesson.size()), MARS_OK) << mars_lesson_error(lesson);
  EXPECT_EQ(Get(lesson, "task"), "one\ntwo");
  EXPECT_EQ(Get(lesson, "r2"), "108200");
  EXPECT_EQ(Get(lesson, "orbit_frame"), "earth");
  EXPECT_EQ(Get(lesson, "w2"), "(none)");
  EXPECT_EQ(mars_lesson_line(lesson, "real_sky_date", 13), 19);
  EXPECT_STREQ(mars_lesson_field_error(lesson, "real_sky_date", 13, "no date", 7),
               "Line 19, field real_sky_date: no date");
  const char* written = mars_lesson_write(lesson);
  EXPECT_EQ(std::string(written, mars_lesson_write_length(lesson)), kLesson);

  EXPECT_EQ(mars_lesson_set(lesson, "orbit_frame", 11, "north", 5), MARS_CONVERT_ERROR);
  EXPECT_STREQ(mars_lesson_error(lesson), "\"sun\" or \"earth\" expected");
  EXPECT_EQ(Get(lesson, "orbit_frame"), "earth");
  EXPECT_EQ(mars_lesson_set(lesson, "r2", 2, "1x", 2), MARS_OK);
  EXPECT_EQ(Get(lesson, "r2"), "1x");

  // A bad file: the one error, the lesson as it was.
  const std::string bad = "mars-lesson 2\n";
  EXPECT_EQ(mars_lesson_read(lesson, bad.data(), bad.size()), MARS_CONVERT_ERROR);
  EXPECT_STREQ(mars_lesson_error(lesson),
               "Line 1: version 2 of the lesson format is not known (this program reads version 1)");
  EXPECT_EQ(Get(lesson, "r2"), "1x");

  // Change would refuse r2 = 1x: the error with its line and field.
  MarsModel* model = mars_model_create();
  MarsChange* change = mars_change_create();
  mars_change_set_slider(change, 0, 200, 0);
  for (int32_t axis = 0; axis < MARS_AXIS_COUNT; ++axis) mars_change_set_axis(change, axis, -100, 100);
  EXPECT_EQ(mars_lesson_check(lesson, change, model), MARS_CONVERT_ERROR);
  EXPECT_STREQ(mars_lesson_error(lesson), "Line 6, field r2: '1x' is not a valid floating point value");
  EXPECT_EQ(mars_lesson_set(lesson, "r2", 2, "108200", 6), MARS_OK);
  EXPECT_EQ(mars_lesson_check(lesson, change, model), MARS_OK);

  EXPECT_EQ(mars_lesson_read(nullptr, bad.data(), bad.size()), MARS_INVALID_OP);
  EXPECT_EQ(mars_lesson_check(lesson, nullptr, model), MARS_INVALID_OP);
  EXPECT_EQ(mars_lesson_get(nullptr, "r1", 2), nullptr);
  mars_change_destroy(change);
  mars_model_destroy(model);
  mars_lesson_destroy(lesson);
}

}  // namespace
