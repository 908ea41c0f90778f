/*
 * Keeps the separator in one variable; SeparatorFromLocale only computes a candidate, which takes
 * effect once passed to SetDecimalSeparator.
 */
#include "model/text/decimal_separator.h"

namespace mars {
namespace {
char g_separator = '.';
}  // namespace

char DecimalSeparator() noexcept { return g_separator; }

void SetDecimalSeparator(char separator) noexcept { g_separator = separator; }

char SeparatorFromLocale(std::string_view locale_decimal_point) noexcept {
  if (locale_decimal_point.size() == 1) {
    const char c = locale_decimal_point.front();
    // Bytes above 0x7F fail one of the two tests whether char is signed or not.
    if (c > ' ' && c < 0x7F) return c;
  }
  return '.';
}

}  // namespace mars
