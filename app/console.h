#pragma once
// The program's console: what the command line writes to standard output,
// checked, and to standard error, made safe for a terminal.
//
// Error lines may repeat what the user typed. Typed text can hold control
// characters that a terminal would obey (move the cursor, change colours or
// the window's title) and can be of any length; on standard error it is
// therefore shown with every control character escaped, and a very long
// value is cut in the middle with a note of its length. The window's error
// box shows the exact message instead.

#include <string>
#include <string_view>

namespace mars::console {

// `text` with each C0 control character, DEL and C1 control character
// written as an escape (\x1b, \u009b) and each byte that is not part of a
// UTF-8 character as \xNN; every other character unchanged.
std::string SafeText(std::string_view text);

// Values longer than this many characters are cut in the middle.
inline constexpr std::size_t kLongValue = 200;
inline constexpr std::size_t kValueEnds = 80;  // characters kept at each end

// SafeText of a value; a value of more than kLongValue characters keeps its
// first and last kValueEnds and says how long it was in between:
// "aaaa[... 131072 characters ...]aaaa".
std::string SafeValue(std::string_view value);

// SafeText of a message that repeats `value`: its first occurrence of
// `value` is shown as SafeValue(value).
std::string SafeMessage(std::string_view message, std::string_view value);

// One line on standard error: SafeMessage(message, value) and a line feed.
void ErrorLine(std::string_view message, std::string_view value = {});

// The columns `text` (UTF-8) takes on a terminal: one per character, two
// for a wide character of the East Asian scripts (CJK ideographs, kana,
// Hangul, fullwidth forms), none for a combining mark or an invisible
// format character.
std::size_t DisplayWidth(std::string_view text);

// `text` and spaces up to `columns` columns of DisplayWidth; a text as wide
// or wider is kept whole, as printf's "%-30s" keeps it.
std::string PadToWidth(std::string_view text, std::size_t columns);

// Standard output: Put hands it text and returns false once a write failed;
// FinishOut flushes it and returns false, after an error line with the
// first failure's reason ("<program>: cannot write to standard output:
// the disk is full (No space left on device)."), when any part of the
// output could not be written.
bool Put(std::string_view text);
bool FinishOut(std::string_view program_name);

}  // namespace mars::console
