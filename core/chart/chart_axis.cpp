#include "core/chart/chart_axis.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <cmath>

#include "model/numeric/extended.h"
#include "model/numeric/power_of_ten.h"

namespace core {

std::optional<std::string_view> MinimumRefusal(double value, double maximum) {
  if (value > maximum) return kMinimumAboveMaximum;
  return std::nullopt;
}

std::optional<std::string_view> MaximumRefusal(double value, double minimum) {
  if (value < minimum) return kMaximumBelowMinimum;
  return std::nullopt;
}

std::vector<double> AxisTicks(double minimum, double maximum, int max_ticks) {
  if (!(maximum > minimum) || max_ticks < 1 || !std::isfinite(minimum) || !std::isfinite(maximum)) {
    return {minimum};
  }
  // In our own 80-bit arithmetic, the same on every processor; with finite
  // ends no step can fail.
  using mars::Compare;
  using mars::Extended;
  const Extended span = Extended(maximum) - minimum;
  const Extended raw = span / Extended::FromInteger(max_ticks);
  // The largest power of ten not above raw, from an estimate through the
  // binary exponent corrected by comparing; 10^k as the text conversions
  // scale by it (exact up to 10^27, 1 / 10^-k rounded once down to 10^-27).
  const auto power_of_ten = [](int k) {
    unsigned ignored = 0;
    return Extended::FromParts(mars::ScaleByPowerOfTen(Extended(1.0).parts(), k, ignored));
  };
  int k = static_cast<int>(std::floor(mars::x87::FloorLog2(raw.parts()) * 0.30102999566398120));
  while (Compare(power_of_ten(k), raw) > 0) --k;
  while (Compare(power_of_ten(k + 1), raw) <= 0) ++k;
  const Extended magnitude = power_of_ten(k);
  Extended step = magnitude;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = Extended(factor) * magnitude;
    if (Compare(step, raw) >= 0) break;
  }
  std::vector<double> ticks;
  // The first multiple of the step at or above the minimum.
  const Extended quotient = Extended(minimum) / step;
  Extended first = mars::RoundToInteger(quotient);
  if (Compare(first, quotient) < 0) first = first + 1.0;
  // Tolerance for the last tick: a fraction of a step.
  const Extended end = Extended(maximum) + step * (Extended(1.0) / 1e9);
  for (Extended n = first; ticks.size() <= static_cast<std::size_t>(max_ticks) + 1; n = n + 1.0) {
    const Extended value = n * step;
    if (Compare(value, end) > 0) break;
    ticks.push_back(Compare(value, 0.0) == 0 ? 0.0 : mars::ToRealUnchecked(value));
  }
  if (ticks.empty()) ticks.push_back(minimum);
  return ticks;
}

namespace {

// `value` in scientific notation with `precision` digits after the point
// ('e'), or as printf's %.<precision>g ('g'), in no locale; the end of the
// text written. Where the C++ library has no std::to_chars for doubles
// (emscripten's), its C library's printf, whose numbers have no locale
// but C's there.
char* Write(char* first, char* last, double value, char format, int precision) {
#if defined(__cpp_lib_to_chars)
  const auto kind = format == 'e' ? std::chars_format::scientific : std::chars_format::general;
  return std::to_chars(first, last, value, kind, precision).ptr;
#else
  const int n = std::snprintf(first, static_cast<std::size_t>(last - first), format == 'e' ? "%.*e" : "%.*g",
                              precision, value);
  return first + std::clamp(n, 0, static_cast<int>(last - first) - 1);
#endif
}

// True when `value` lies exactly halfway between two numbers of
// `precision` significant digits: its exact decimal expansion (at most 767
// significant digits) has one more, the last a 5.
bool IsTie(double value, int precision) {
  char digits[800];
  // d.ddd..., and 6 more than `precision`: a tie has "5000000" from the
  // digit after the last kept one on.
  const char* end = Write(digits, digits + sizeof digits, value, 'e', precision + 6);
  const std::string_view near(digits, static_cast<std::size_t>(end - digits));
  const std::size_t first = near.find_first_of("123456789");
  const std::size_t next = first + 1 + static_cast<std::size_t>(precision);
  if (first == std::string_view::npos || near.substr(next, 7) != "5000000") return false;
  end = Write(digits, digits + sizeof digits, value, 'e', 766);
  const std::string_view exact(digits, static_cast<std::size_t>(end - digits));
  const std::size_t tail = next + 1;
  const std::size_t exponent = exact.find('e');
  return exact.substr(tail, exponent - tail).find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::string TickLabel(double value, int precision) {
  // As printf's %.<precision>g writes it, in no locale, except that a tie
  // rounds away from zero, zero has no sign and no NaN either.
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";
  precision = std::clamp(precision, 1, kLargestLabelPrecision);
  // Past a tie, the next double away from zero rounds the same way up.
  if (IsTie(value, precision)) value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
  char text[40];
  return std::string(text, Write(text, text + sizeof text, value, 'g', precision));
}

}  // namespace core
