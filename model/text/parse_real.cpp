#include "model/text/parse_real.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model/errors.h"
#include "model/numeric/power_of_ten.h"
#include "model/numeric/soft_extended.h"
#include "model/text/decimal_separator.h"
#include "model/text/text_scanner.h"

namespace mars {
namespace {

constexpr int kExponentReadLimit = 500;
constexpr std::int64_t kUnderflowScale = -5120;

std::optional<x87::Parts> Scan(std::string_view text, char separator) {
  TextScanner in(text);
  in.SkipSpaces();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  // v = v * 10 + digit, rounded at each step. While v * 10 + 9 stays below
  // 2^64 no step rounds, so those digits are gathered in an integer (same
  // value, much faster) and the 80-bit steps start only after them.
  constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
  std::uint64_t exact = 0;
  x87::Parts rounded;  // used once the digits no longer fit `exact`
  bool is_exact = true;
  // Flags are never read: overflow shows as an infinity (see below).
  unsigned flags = 0;
  const x87::Parts ten = PowerOfTenFactor(1);
  std::int64_t digits = 0;
  auto accumulate = [&](int digit) {
    ++digits;
    if (is_exact && exact <= kExactLimit) {
      exact = exact * 10 + static_cast<std::uint64_t>(digit);
      return;
    }
    if (is_exact) rounded = soft::FromUnsigned(exact), is_exact = false;
    rounded = soft::Add(soft::Multiply(rounded, ten, flags), soft::FromInteger(digit), flags);
  };
  // Once the value is infinite it stays so and the text is rejected: the
  // remaining digits are only counted, with no arithmetic on infinity.
  auto digit_run = [&] {
    for (int d; (d = in.TakeDigit()) >= 0;) {
      accumulate(d);
      if (!is_exact && x87::IsInfinity(rounded)) {
        digits += in.SkipDigits();
        return;
      }
    }
  };
  digit_run();
  const std::int64_t integer_digits = digits;
  const bool seen_separator = in.Take(separator);
  if (seen_separator) digit_run();
  if (digits == 0 && !seen_separator) return std::nullopt;
  const std::int64_t fraction_digits = digits - integer_digits;
  x87::Parts value = is_exact ? soft::FromUnsigned(exact) : rounded;

  std::int64_t exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const bool exponent_negative = in.Take('-');
    if (!exponent_negative) in.Take('+');
    int read = 0;
    while (read < kExponentReadLimit) {
      const int digit = in.TakeDigit();
      if (digit < 0) break;
      read = read * 10 + digit;
    }
    exponent = exponent_negative ? -read : read;
  }
  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;

  // Digits and factors are finite and non-zero, so the only exception these
  // steps can raise is overflow, and an overflowed value stays infinite
  // through every later step: the text is rejected exactly when the digits
  // or the scaled value are infinite.
  if (x87::IsInfinity(value)) return std::nullopt;
  const std::int64_t scale = exponent - fraction_digits;
  value = scale <= kUnderflowScale ? x87::Parts{} : ScaleByPowerOfTen(value, static_cast<int>(scale), flags);
  if (x87::IsInfinity(value)) return std::nullopt;
  value.negative = negative;
  return value;
}

}  // namespace

Extended ParseReal(std::string_view text) {
  const std::optional<x87::Parts> value = Scan(text, DecimalSeparator());
  if (!value) {
    // One buffer: the text may be megabytes long.
    //: error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full
    //: stop
    throw EConvertError(FillMessage(Translate("Errors", "'%1' is not a valid floating point value"), {text}));
  }
  return Extended::FromParts(*value);
}

}  // namespace mars
