#include "app/console.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/text/translate.h"

namespace mars::console {
namespace {

// Splits text into characters: a whole UTF-8 sequence, or a single byte
// that does not begin one.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // not beyond U+10FFFF
    }
    bool whole = i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      whole = k == 1 ? b >= low && b <= high : b >= 0x80 && b <= 0xBF;
    }
    if (!whole) length = 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

void AppendSafe(std::string& out, std::string_view character) {
  char escape[8];
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1 && (first < 0x20 || first >= 0x7F)) {
    std::snprintf(escape, sizeof escape, "\\x%02x", first);
    out += escape;
  } else if (character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) {
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(character[1]));
    out += escape;
  } else {
    out += character;
  }
}

// Whether a terminal gives the character two columns: the East Asian Wide
// and Fullwidth characters.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||                // Hangul initial consonants
         c == 0x2329 || c == 0x232A ||                  // angle brackets
         (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||  // CJK radicals ... Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||                // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||                // CJK compatibility ideographs
         (c >= 0xFE10 && c <= 0xFE19) ||                // vertical forms
         (c >= 0xFE30 && c <= 0xFE6F) ||                // CJK compatibility forms, small forms
         (c >= 0xFF00 && c <= 0xFF60) ||                // fullwidth forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||                // fullwidth signs
         (c >= 0x1F300 && c <= 0x1F64F) ||              // pictographs, emoticons
         (c >= 0x1F900 && c <= 0x1F9FF) ||              // more pictographs
         (c >= 0x20000 && c <= 0x2FFFD) ||              // CJK extensions
         (c >= 0x30000 && c <= 0x3FFFD);
}

// The first failed write's error number (-1: none given), 0 while none failed.
int first_error = 0;

std::string Reason(int error) {
  //: why standard output could not be written, when the system says nothing more
  if (error <= 0) return Translate("Console", "write error");
  const std::string system = std::strerror(error);
  //: why standard output could not be written (%1: the system's own words)
  return error == ENOSPC ? FillMessage(Translate("Console", "the disk is full (%1)"), {system}) : system;
}

}  // namespace

std::string SafeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::string_view c : Characters(text)) AppendSafe(out, c);
  return out;
}

std::string SafeValue(std::string_view value) {
  const std::vector<std::string_view> characters = Characters(value);
  if (characters.size() <= kLongValue) return SafeText(value);
  std::string out;
  for (std::size_t i = 0; i < kValueEnds; ++i) AppendSafe(out, characters[i]);
  //: stands for the middle of a very long value an error repeats (%1: its length in characters)
  out += FillMessage(Translate("Console", "[... %1 characters ...]"), {std::to_string(characters.size())});
  for (std::size_t i = characters.size() - kValueEnds; i < characters.size(); ++i) AppendSafe(out, characters[i]);
  return out;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char32_t c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
    switch (QChar::category(c)) {
      case QChar::Mark_NonSpacing:
      case QChar::Mark_Enclosing:
        continue;
      case QChar::Other_Format:
        if (c != 0xAD) continue;  // the soft hyphen shows
        break;
      default:
        break;
    }
    width += IsWide(c) ? 2u : 1u;
  }
  return width;
}

std::string PadToWidth(std::string_view text, std::size_t columns) {
  std::string out(text);
  const std::size_t width = DisplayWidth(text);
  if (width < columns) out.append(columns - width, ' ');
  return out;
}

std::string SafeMessage(std::string_view message, std::string_view value) {
  const std::size_t at = value.empty() ? std::string_view::npos : message.find(value);
  if (at == std::string_view::npos) return SafeText(message);
  return SafeText(message.substr(0, at)) + SafeValue(value) + SafeText(message.substr(at + value.size()));
}

void ErrorLine(std::string_view message, std::string_view value) {
  const std::string line = SafeMessage(message, value) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

bool Put(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size()) return true;
  if (first_error == 0) first_error = errno != 0 ? errno : -1;
  return false;
}

bool FinishOut(std::string_view program_name) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (!flushed && first_error == 0) first_error = errno != 0 ? errno : -1;
  if (flushed && !std::ferror(stdout) && first_error == 0) return true;
  //: one line of error on the command line (%1: the program's name, %2: why)
  ErrorLine(FillMessage(Translate("Console", "%1: cannot write to standard output: %2."),
                        {program_name, Reason(first_error)}));
  return false;
}

}  // namespace mars::console
