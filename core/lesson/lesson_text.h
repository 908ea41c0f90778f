#pragma once
// A lesson file (.mars): what the Supervisor page holds, kept as a small
// UTF-8 text a teacher can read and a program can check (docs/lesson-file.md):
//
//   mars-lesson 1
//   # a comment
//   title = Mars at a perihelic opposition
//   task = What does Mars do between the two stations?\nWrite down the days.
//   preset = Mars
//   r1 = 149.6
//   ...
//
// The first line names the format and its version; then one "key = value"
// a line, every key once. Values are the texts as typed; a backslash starts
// an escape (\\ \n \r \t, \s for a space at either end of the value, \xHH for
// another control character). Reading checks all of it and stops at the
// first fault with one error naming its line and its field; it never runs
// anything a file says.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orbit/param_fields.h"

namespace mars {

inline constexpr std::string_view kLessonFormat = "mars-lesson";
inline constexpr int kLessonVersion = 1;
// A lesson file is a few hundred bytes; anything larger is not one.
inline constexpr std::size_t kLessonMaxBytes = 64 * 1024;

enum class TLessonFrame { kSun, kEarth };

struct TLessonParam {
  const TParamField* field = nullptr;  // a field the Supervisor page reads (never the derived one)
  std::string text;                    // as typed
};

struct TLesson {
  std::string title;  // optional: empty when the file has none
  std::string task;   // optional, may run over several lines
  std::string preset;  // a planet preset's name
  // One per field the page reads, in the order of ParamRows().
  std::vector<TLessonParam> params;
  std::string real_sky_date;  // the real sky's date field, as typed (may be empty)
  bool real_sky_shown = false;
  bool orbit_window_open = false;
  TLessonFrame orbit_frame = TLessonFrame::kSun;
  std::string language = "en";  // a language code: en, de, pt_BR, ...
  bool chart_trace = false;  // the chart keeps the trace of the animation (optional: off without it)
  std::string file_name;  // the file it was read from, as its errors name it (not written)
  // Where each key stood in the file read (0 for a lesson not read).
  std::vector<std::pair<std::string, int>> lines;
  int LineOf(std::string_view key) const;
};

// A fault of a lesson: its line (0 for the whole file), the field (may be
// empty) and what is wrong. Text() gives the one line the user reads.
struct TLessonError {
  int line = 0;
  std::string field;
  std::string message;
  std::string Text() const;
};

struct TLessonReading {
  std::optional<TLesson> lesson;
  TLessonError error;  // when there is no lesson
};

// Reads a whole file's bytes.
TLessonReading ReadLesson(std::string_view bytes);

// The file's text for `lesson` (its params in any order; a field it lacks
// is left out, so the reader would refuse it).
std::string WriteLesson(const TLesson& lesson);

// One field by its key, as the file gives it: `text` checked as the reader
// checks it (a preset it knows, "open" or "closed", ...) and stored; the
// error's message when it is not taken (the lesson unchanged).
std::optional<std::string> SetLessonField(TLesson& lesson, std::string_view key, const std::string& text);
// A field's text as the file would give it; nullopt for a key that is no
// field or a parameter the lesson lacks.
std::optional<std::string> LessonField(const TLesson& lesson, std::string_view key);

// The lesson's keys for the fields of the Supervisor page.
inline constexpr std::string_view kLessonTitle = "title";
inline constexpr std::string_view kLessonTask = "task";
inline constexpr std::string_view kLessonPreset = "preset";
inline constexpr std::string_view kLessonRealSkyDate = "real_sky_date";
inline constexpr std::string_view kLessonRealSky = "real_sky";
inline constexpr std::string_view kLessonOrbitWindow = "orbit_window";
inline constexpr std::string_view kLessonOrbitFrame = "orbit_frame";
inline constexpr std::string_view kLessonLanguage = "language";
inline constexpr std::string_view kLessonChartTrace = "chart_trace";

}  // namespace mars
