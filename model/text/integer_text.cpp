#include "model/text/integer_text.h"

#include <optional>

#include "model/errors.h"
#include "model/text/text_scanner.h"

namespace mars {
namespace {

constexpr std::uint64_t kMaxMagnitude = 2147483648u;  // |INT32_MIN|

std::optional<std::uint32_t> ScanHex(TextScanner& in) {
  std::uint64_t value = 0;
  bool any = false;
  for (int digit; (digit = in.TakeHexDigit()) >= 0;) {
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
    any = true;
  }
  if (!any) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> Scan(std::string_view text) {
  TextScanner in(text);
  in.SkipSpaces();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  const bool hex = in.Take('$') || in.Take('x') || in.Take('X') ||
                   (in.Peek() == '0' && (in.Peek(1) == 'x' || in.Peek(1) == 'X') &&
                    in.Take('0') && (in.Take('x') || in.Take('X')));
  std::int32_t result = 0;
  if (hex) {
    const auto bits = ScanHex(in);
    if (!bits) return std::nullopt;
    // Two's complement on the 32-bit pattern: wraps like the machine does.
    const std::uint32_t pattern = negative ? 0u - *bits : *bits;
    result = static_cast<std::int32_t>(pattern);
  } else {
    std::uint64_t magnitude = 0;
    bool any = false;
    for (int digit; (digit = in.TakeDigit()) >= 0;) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit);
      if (magnitude > kMaxMagnitude) return std::nullopt;
      any = true;
    }
    if (!any) return std::nullopt;
    if (!negative && magnitude == kMaxMagnitude) return std::nullopt;
    const auto wide = static_cast<std::int64_t>(magnitude);
    result = static_cast<std::int32_t>(negative ? -wide : wide);
  }
  if (!in.AtEnd()) return std::nullopt;
  return result;
}

}  // namespace

std::string FormatInt(std::int32_t n) { return std::to_string(n); }

std::int32_t ParseInt(std::string_view text) {
  if (const auto value = Scan(text)) return *value;
  //: error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds
  //: the full stop
  throw EConvertError(FillMessage(Translate("Errors", "''%1'' is not a valid integer value"), {text}));
}

}  // namespace mars
