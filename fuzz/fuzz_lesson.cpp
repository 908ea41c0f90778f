// Any bytes either read as a lesson or are refused with one error that
// names a line within the file; a lesson read writes a text that reads back
// to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/lesson/lesson_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const mars::TLessonReading reading = mars::ReadLesson(bytes);
  if (!reading.lesson) {
    if (reading.error.message.empty()) std::abort();
    if (reading.error.line < 0) std::abort();
    if (reading.error.line == 0 && size <= mars::kLessonMaxBytes) std::abort();
    if (static_cast<std::size_t>(reading.error.line) > size + 1) std::abort();
    return 0;
  }
  const std::string text = mars::WriteLesson(*reading.lesson);
  const mars::TLessonReading again = mars::ReadLesson(text);
  if (!again.lesson || mars::WriteLesson(*again.lesson) != text) std::abort();
  return 0;
}
