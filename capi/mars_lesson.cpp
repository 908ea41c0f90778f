#include "capi/mars_lesson.h"

#include "capi/model_state.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "core/lesson/lesson_check.h"
#include "core/lesson/lesson_text.h"

struct MarsLesson {
  mars::TLesson lesson;
  std::string error;
  std::string answer;  // mars_lesson_get's and mars_lesson_write's
};

static_assert(MARS_LESSON_MAX_BYTES == mars::kLessonMaxBytes);

extern "C" {

MarsLesson* mars_lesson_create(void) { return new (std::nothrow) MarsLesson; }

void mars_lesson_destroy(MarsLesson* lesson) { delete lesson; }

int mars_lesson_read(MarsLesson* lesson, const char* bytes, size_t length) {
  const auto text = mars::capi::Text(bytes, length);
  if (lesson == nullptr || !text) return MARS_INVALID_OP;
  try {
    mars::TLessonReading reading = mars::ReadLesson(*text);
    if (!reading.lesson) {
      lesson->error = reading.error.Text();
      return MARS_CONVERT_ERROR;
    }
    lesson->lesson = std::move(*reading.lesson);
    lesson->error.clear();
    return MARS_OK;
  } catch (const std::bad_alloc&) {
    return MARS_INVALID_OP;
  }
}

const char* mars_lesson_error(const MarsLesson* lesson) { return lesson == nullptr ? nullptr : lesson->error.c_str(); }

const char* mars_lesson_get(MarsLesson* lesson, const char* key, size_t key_length) {
  const auto name = mars::capi::Text(key, key_length);
  if (lesson == nullptr) return nullptr;
  lesson->answer.clear();
  if (!name) return nullptr;
  try {
    std::optional<std::string> text = mars::LessonField(lesson->lesson, *name);
    if (!text) return nullptr;
    lesson->answer = std::move(*text);
    return lesson->answer.c_str();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

size_t mars_lesson_get_length(const MarsLesson* lesson) { return lesson == nullptr ? 0 : lesson->answer.size(); }

int32_t mars_lesson_line(const MarsLesson* lesson, const char* key, size_t key_length) {
  const auto name = mars::capi::Text(key, key_length);
  return lesson == nullptr || !name ? 0 : lesson->lesson.LineOf(*name);
}

int mars_lesson_set(MarsLesson* lesson, const char* key, size_t key_length, const char* text, size_t text_length) {
  const auto name = mars::capi::Text(key, key_length);
  const auto value = mars::capi::Text(text, text_length);
  if (lesson == nullptr || !name || !value) return MARS_INVALID_OP;
  try {
    if (std::optional<std::string> error = mars::SetLessonField(lesson->lesson, *name, std::string(*value))) {
      lesson->error = std::move(*error);
      return MARS_CONVERT_ERROR;
    }
    lesson->error.clear();
    return MARS_OK;
  } catch (const std::bad_alloc&) {
    return MARS_INVALID_OP;
  }
}

const char* mars_lesson_field_error(MarsLesson* lesson, const char* key, size_t key_length, const char* message,
                                    size_t message_length) {
  const auto name = mars::capi::Text(key, key_length);
  const auto text = mars::capi::Text(message, message_length);
  if (lesson == nullptr || !name || !text) return nullptr;
  try {
    lesson->error = mars::TLessonError{lesson->lesson.LineOf(*name), std::string(*name), std::string(*text)}.Text();
  } catch (const std::bad_alloc&) {
    lesson->error.clear();
  }
  return lesson->error.c_str();
}

const char* mars_lesson_write(MarsLesson* lesson) {
  if (lesson == nullptr) return nullptr;
  try {
    lesson->answer = mars::WriteLesson(lesson->lesson);
  } catch (const std::bad_alloc&) {
    lesson->answer.clear();
  }
  return lesson->answer.c_str();
}

size_t mars_lesson_write_length(const MarsLesson* lesson) { return lesson == nullptr ? 0 : lesson->answer.size(); }

int mars_lesson_check(MarsLesson* lesson, const MarsChange* change, const MarsModel* model) {
  if (lesson == nullptr || change == nullptr || model == nullptr) return MARS_INVALID_OP;
  try {
    const std::optional<mars::TLessonError> error = mars::CheckLessonParams(lesson->lesson, model->params, change->state);
    if (!error) {
      lesson->error.clear();
      return MARS_OK;
    }
    lesson->error = error->Text();
    return MARS_CONVERT_ERROR;
  } catch (const std::bad_alloc&) {
    return MARS_INVALID_OP;
  }
}

}  // extern "C"
