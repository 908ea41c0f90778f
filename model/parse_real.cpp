/*
 * Turns decimal text into a long double. Scan reads spaces, sign, digits and exponent from left to
 * right, and gives nothing for malformed text or when an invalid operation or overflow is pending.
 * ParseReal turns that empty result into EConvertError, after the fpu::Scope has ended.
 */
#include "model/parse_real.h"

#include <cstdint>
#include <optional>
#include <string>

#include "model/decimal_separator.h"
#include "model/errors.h"
#include "model/fpu.h"
#include "model/power_of_ten.h"
#include "model/text_scanner.h"

namespace mars {
namespace {

constexpr int kExponentReadLimit = 500;
constexpr std::int64_t kUnderflowScale = -5120;

std::optional<long double> Scan(std::string_view text, char separator) {
  TextScanner in(text);
  in.SkipSpaces();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  long double value = 0.0L;
  std::int64_t fraction_digits = 0;
  bool any_digit = false;
  bool seen_separator = false;
  for (;;) {
    if (const auto digit = in.TakeDigit()) {
      // Digits gather as one whole number and the separator only starts the count: "1.25" gives
      // 125 with two fraction digits, so the scale is -2.
      value = fpu::Opaque(fpu::Opaque(value * 10.0L) + static_cast<long double>(*digit));
      any_digit = true;
      if (seen_separator) ++fraction_digits;
    } else if (!seen_separator && in.Take(separator)) {
      seen_separator = true;
    } else {
      break;
    }
  }
  if (!any_digit && !seen_separator) return std::nullopt;

  std::int64_t exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const bool exponent_negative = in.Take('-');
    if (!exponent_negative) in.Take('+');
    int read = 0;
    // The limit is tested before each digit, so read ends at 4999 at most. In "E12345" reading
    // stops at 1234, and the leftover 5 makes the text invalid.
    while (read < kExponentReadLimit) {
      const auto digit = in.TakeDigit();
      if (!digit) break;
      read = read * 10 + *digit;
    }
    exponent = exponent_negative ? -read : read;
  }
  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;

  const std::int64_t scale = exponent - fraction_digits;
  // With very small scales cut off here and the exponent at most 4999, the cast to int cannot
  // overflow.
  value = scale <= kUnderflowScale ? 0.0L : ScaleByPowerOfTen(value, static_cast<int>(scale));
  if (negative) value = -value;
  if (fpu::InvalidOrOverflowPending()) return std::nullopt;
  return value;
}

}  // namespace

long double ParseReal(std::string_view text) {
  std::optional<long double> value;
  {
    fpu::Scope scope;
    value = Scan(text, DecimalSeparator());
  }
  if (!value) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return *value;
}

}  // namespace mars
