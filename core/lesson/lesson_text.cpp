#include "core/lesson/lesson_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/view_words.h"
#include "model/orbit/planet_presets.h"
#include "model/text/translate.h"

namespace mars {
namespace {

constexpr const char* kContext = "Lesson";

std::string Number(std::size_t n) { return std::to_string(n); }

TLessonReading Fault(std::size_t line, std::string_view field, std::string message) {
  TLessonReading reading;
  reading.error = {static_cast<int>(line), std::string(field), std::move(message)};
  return reading;
}

// The length of the UTF-8 sequence at the start of `s` (shortest form, no
// surrogates, at most U+10FFFF), or 0 when it is not one.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value's text with its escapes undone; nullopt (and `bad` the escape)
// when one is not known.
std::optional<std::string> Unescape(std::string_view value, std::string& bad) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      text += value[i];
      continue;
    }
    const std::size_t start = i++;
    const char c = i < value.size() ? value[i] : '\0';
    switch (c) {
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 's': text += ' '; break;
      case 'x': {
        const int high = i + 1 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
        // Control characters only: every other character stands as itself.
        const int code = high * 16 + low;
        if (high < 0 || low < 0 || (code >= 0x20 && code != 0x7F)) {
          bad = std::string(value.substr(start, std::min<std::size_t>(4, value.size() - start)));
          return std::nullopt;
        }
        text += static_cast<char>(code);
        i += 2;
        break;
      }
      default:
        bad = std::string(value.substr(start, i < value.size() ? 1 + Utf8Length(value.substr(i)) : 1));
        return std::nullopt;
    }
  }
  return text;
}

std::string Escape(std::string_view text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
      value += "\\\\";
    } else if (c == '\n') {
      value += "\\n";
    } else if (c == '\r') {
      value += "\\r";
    } else if (c == '\t') {
      value += "\\t";
    } else if (c == ' ' && (i == 0 || i + 1 == text.size())) {
      value += "\\s";
    } else if (u < 0x20 || u == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      value += "\\x";
      value += kHex[u / 16];
      value += kHex[u % 16];
    } else {
      value += c;
    }
  }
  return value;
}

bool IsLanguageCode(std::string_view code) {
  // Two or three lower-case letters, then an optional region or script
  // ("pt_BR", "zh-Hant"): letters and digits.
  std::size_t i = 0;
  while (i < code.size() && code[i] >= 'a' && code[i] <= 'z') ++i;
  if (i < 2 || i > 3) return false;
  if (i == code.size()) return true;
  if (code[i] != '_' && code[i] != '-') return false;
  const std::string_view rest = code.substr(i + 1);
  if (rest.empty() || rest.size() > 8) return false;
  return std::all_of(rest.begin(), rest.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// The keys every lesson has besides the parameters, and the optional ones.
constexpr std::array kRequiredKeys = {kLessonPreset, kLessonRealSkyDate, kLessonRealSky, kLessonOrbitWindow,
                                      kLessonOrbitFrame, kLessonLanguage};

bool IsReadField(const TParamField& field) { return field.kind != TFieldKind::kDerived; }

// A choice between two words; nullopt for anything else.
std::optional<bool> Choice(std::string_view text, std::string_view yes, std::string_view no) {
  if (text == yes) return true;
  if (text == no) return false;
  return std::nullopt;
}

}  // namespace

int TLesson::LineOf(std::string_view key) const {
  for (const auto& [name, line] : lines) {
    if (name == key) return line;
  }
  return 0;
}

std::optional<std::string> SetLessonField(TLesson& lesson, std::string_view key, const std::string& text) {
  const bool one_line = text.find_first_of("\r\n") == std::string::npos;
  const TParamField* field = FindParamField(key);
  if (field != nullptr && IsReadField(*field)) {
    if (!one_line) return Translate(kContext, "a parameter's text is one line");
    for (TLessonParam& param : lesson.params) {
      if (param.field == field) {
        param.text = text;
        return std::nullopt;
      }
    }
    lesson.params.push_back({field, text});
  } else if (key == kLessonTitle) {
    if (!one_line) return Translate(kContext, "the title is one line");
    lesson.title = text;
  } else if (key == kLessonTask) {
    lesson.task = text;
  } else if (key == kLessonPreset) {
    if (FindPlanetPreset(text) == nullptr) return Translate(kContext, "not a planet preset of this program");
    lesson.preset = text;
  } else if (key == kLessonRealSkyDate) {
    if (!one_line) return Translate(kContext, "a date is one line");
    lesson.real_sky_date = text;
  } else if (key == kLessonRealSky || key == kLessonOrbitWindow || key == kLessonOrbitFrame || key == kLessonChartTrace) {
    const bool sky = key == kLessonRealSky, window = key == kLessonOrbitWindow, trace = key == kLessonChartTrace;
    const std::string_view yes = sky ? "shown" : window ? "open" : trace ? "on" : "sun";
    const std::string_view no = sky ? "hidden" : window ? "closed" : trace ? "off" : "earth";
    const std::optional<bool> choice = Choice(text, yes, no);
    if (!choice) return FillInOrder(Translate(kContext, "\"%1\" or \"%2\" expected"), {yes, no});
    if (sky) lesson.real_sky_shown = *choice;
    if (window) lesson.orbit_window_open = *choice;
    if (trace) lesson.chart_trace = *choice;
    if (key == kLessonOrbitFrame) lesson.orbit_frame = *choice ? TLessonFrame::kSun : TLessonFrame::kEarth;
  } else if (key == kLessonLanguage) {
    if (!IsLanguageCode(text)) return Translate(kContext, "not a language code (such as en, de or pt_BR)");
    lesson.language = text;
  } else {
    return Translate(kContext, "not a field of a lesson");
  }
  return std::nullopt;
}

std::optional<std::string> LessonField(const TLesson& lesson, std::string_view key) {
  const TParamField* field = FindParamField(key);
  if (field != nullptr && IsReadField(*field)) {
    for (const TLessonParam& param : lesson.params) {
      if (param.field == field) return param.text;
    }
    return std::nullopt;
  }
  if (key == kLessonTitle) return lesson.title;
  if (key == kLessonTask) return lesson.task;
  if (key == kLessonPreset) return lesson.preset;
  if (key == kLessonRealSkyDate) return lesson.real_sky_date;
  if (key == kLessonRealSky) return std::string(lesson.real_sky_shown ? "shown" : "hidden");
  if (key == kLessonOrbitWindow) return std::string(lesson.orbit_window_open ? "open" : "closed");
  if (key == kLessonOrbitFrame) return std::string(lesson.orbit_frame == TLessonFrame::kSun ? "sun" : "earth");
  if (key == kLessonLanguage) return lesson.language;
  if (key == kLessonChartTrace) return std::string(lesson.chart_trace ? "on" : "off");
  return std::nullopt;
}

std::string TLessonError::Text() const {
  if (line == 0) return message;
  if (field.empty()) return FillInOrder(Translate(kContext, "Line %1: %2"), {std::to_string(line), message});
  return FillInOrder(Translate(kContext, "Line %1, field %2: %3"), {std::to_string(line), field, message});
}

TLessonReading ReadLesson(std::string_view bytes) {
  if (bytes.size() > kLessonMaxBytes) {
    return Fault(0, {}, FillInOrder(Translate(kContext, "The lesson file is larger than %1 bytes"),
                                    {Number(kLessonMaxBytes)}));
  }
  // A byte-order mark, as some editors write one, is not part of the text.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

  TLesson lesson;
  std::size_t line_number = 0;
  bool format_seen = false;
  while (!bytes.empty() || !format_seen) {
    ++line_number;
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first line is the format's name and version, compared byte for
    // byte (so a binary file is "not a lesson file"); every other line is text.
    if (!format_seen) {
      format_seen = true;
      const std::string_view first = Trim(line);
      const std::string prefix = std::string(kLessonFormat) + ' ';
      // A version is a short word of letters, digits and points; anything
      // else after the name is not this format.
      const bool named = first.substr(0, prefix.size()) == prefix;
      const std::string_view version = named ? Trim(first.substr(prefix.size())) : std::string_view();
      const bool word = !version.empty() && version.size() <= 20 &&
                        std::all_of(version.begin(), version.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 c == '.';
                        });
      if (!named || !word) {
        return Fault(line_number, {},
                     FillInOrder(Translate(kContext, "not a lesson file: it must begin with \"%1 %2\""),
                                 {kLessonFormat, Number(kLessonVersion)}));
      }
      if (version != std::to_string(kLessonVersion)) {
        return Fault(line_number, {},
                     FillInOrder(Translate(kContext, "version %1 of the lesson format is not known (this program "
                                                     "reads version %2)"),
                                 {version, Number(kLessonVersion)}));
      }
      continue;
    }
    for (std::size_t i = 0; i < line.size();) {
      const std::size_t length = Utf8Length(line.substr(i));
      if (length == 0) return Fault(line_number, {}, Translate(kContext, "the text is not UTF-8"));
      const auto u = static_cast<unsigned char>(line[i]);
      if ((u < 0x20 && line[i] != '\t') || u == 0x7F) {
        return Fault(line_number, {}, Translate(kContext, "a control character, where a lesson has text only"));
      }
      i += length;
    }
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      return Fault(line_number, {}, Translate(kContext, "expected \"key = value\""));
    }
    const std::string_view key = Trim(content.substr(0, equals));
    const std::string shown_key(key.substr(0, 40));
    std::string bad;
    const std::optional<std::string> text = Unescape(Trim(content.substr(equals + 1)), bad);
    if (!text) {
      return Fault(line_number, shown_key,
                   FillInOrder(Translate(kContext, "unknown escape \"%1\""), {bad}));
    }
    for (const auto& [name, line_seen] : lesson.lines) {
      if (name == key) {
        return Fault(line_number, shown_key,
                     FillInOrder(Translate(kContext, "given twice (first on line %1)"), {std::to_string(line_seen)}));
      }
    }
    if (std::optional<std::string> error = SetLessonField(lesson, key, *text)) {
      return Fault(line_number, shown_key, std::move(*error));
    }
    lesson.lines.emplace_back(std::string(key), static_cast<int>(line_number));
  }
  // Every field the page reads, and every required key: a missing one is
  // named at the end of the file.
  std::vector<TLessonParam> params;
  for (const TParamField& field : ParamFields()) {
    if (!IsReadField(field)) continue;
    const auto param = std::find_if(lesson.params.begin(), lesson.params.end(),
                                    [&](const TLessonParam& p) { return p.field == &field; });
    if (param == lesson.params.end()) return Fault(line_number, field.name, Translate(kContext, "missing"));
    params.push_back(std::move(*param));
  }
  lesson.params = std::move(params);
  for (const std::string_view key : kRequiredKeys) {
    if (lesson.LineOf(key) == 0) return Fault(line_number, key, Translate(kContext, "missing"));
  }
  TLessonReading reading;
  reading.lesson = std::move(lesson);
  return reading;
}

std::string WriteLesson(const TLesson& lesson) {
  std::string text = std::string(kLessonFormat) + ' ' + std::to_string(kLessonVersion) + '\n';
  const auto put = [&](std::string_view key, std::string_view value) {
    text.append(key).append(" = ").append(Escape(value)).append("\n");
  };
  if (!lesson.title.empty()) put(kLessonTitle, lesson.title);
  if (!lesson.task.empty()) put(kLessonTask, lesson.task);
  put(kLessonPreset, lesson.preset);
  for (const TParamField& field : ParamFields()) {
    for (const TLessonParam& param : lesson.params) {
      if (param.field == &field) put(field.name, param.text);
    }
  }
  put(kLessonRealSkyDate, lesson.real_sky_date);
  for (const std::string_view key : {kLessonRealSky, kLessonOrbitWindow, kLessonOrbitFrame, kLessonLanguage}) {
    put(key, *LessonField(lesson, key));
  }
  // Optional: a lesson without the trace is written as before.
  if (lesson.chart_trace) put(kLessonChartTrace, *LessonField(lesson, kLessonChartTrace));
  return text;
}

}  // namespace mars
