#include "model/text/shortest_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace mars {
namespace {

// The value's digits rounded to `digits` significant digits, and the
// decimal exponent of the first: value ~ 0.d1d2... * 10^(exponent + 1).
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits Rounded(double magnitude, int digits) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  Digits d;
  d.digits.push_back(text[0]);
  if (digits > 1) d.digits.append(text.substr(2, e - 2));
  d.exponent = std::atoi(buffer + e + 1);
  return d;
}

double Read(const Digits& d) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return std::strtod(text.c_str(), nullptr);
}

// The next decimal up in the last digit (9s carry into the exponent).
Digits Up(Digits d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
  if (i < 0) {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  } else {
    ++d.digits[static_cast<std::size_t>(i)];
  }
  return d;
}

// The next decimal down in the last digit (the first digit stays nonzero:
// only used where the rounded digits are not 10...0).
Digits Down(Digits d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  while (d.digits[static_cast<std::size_t>(i)] == '0') d.digits[static_cast<std::size_t>(i--)] = '9';
  --d.digits[static_cast<std::size_t>(i)];
  return d;
}

// The k digits nearest the magnitude among those that read back to it, if
// any do: the decimals that read back fill an interval around the value,
// so the nearest of them is the value's correctly rounded k digits or, when
// those fall just outside where the interval is narrower (above a power of
// two), their neighbour on the other side.
std::optional<Digits> ReadingBack(double magnitude, int k) {
  const Digits d = Rounded(magnitude, k);
  const double read = Read(d);
  if (read == magnitude) return d;
  const Digits other = read > magnitude ? Down(d) : Up(d);
  if (Read(other) == magnitude) return other;
  return std::nullopt;
}

// The shortest digits that read back to the magnitude, nearest it among
// those. For a normal double the correctly rounded 15 digits decide every
// length up to 15 (a shorter text that reads back lies within a tenth of a
// unit of them, so they are it with zeros appended); 17 always read back.
// A subnormal one has fewer digits of its own: every length is tried.
Digits Shortest(double magnitude) {
  if (magnitude < std::numeric_limits<double>::min()) {
    for (int k = 1; k < 17; ++k) {
      if (const std::optional<Digits> d = ReadingBack(magnitude, k)) return *d;
    }
    return Rounded(magnitude, 17);
  }
  Digits d = Rounded(magnitude, 15);
  if (Read(d) == magnitude) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
  }
  if (const std::optional<Digits> sixteen = ReadingBack(magnitude, 16)) return *sixteen;
  return Rounded(magnitude, 17);
}

std::string Layout(bool negative, double magnitude, const Digits& d) {
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  // Scientific: d[.ddd]e(+|-)XX, the exponent with at least two digits.
  std::string scientific(1, d.digits[0]);
  if (n > 1) scientific += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  scientific += exponent;
  // Fixed: every digit, zeros after the point; an integer beyond the
  // digits is written exactly (as long as the digits with zeros appended,
  // which would read back too).
  std::string fixed;
  if (e < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
  } else if (e + 1 == n) {
    fixed = d.digits;
  } else if (e + 1 > n) {
    if (e + 1 <= static_cast<int>(scientific.size())) {
      char integer[32];
      std::snprintf(integer, sizeof integer, "%.0f", magnitude);
      fixed = integer;
    } else {
      fixed.assign(static_cast<std::size_t>(e + 1), '0');  // longer than the scientific form
    }
  } else {
    fixed = d.digits.substr(0, static_cast<std::size_t>(e + 1)) + "." + d.digits.substr(static_cast<std::size_t>(e + 1));
  }
  const std::string& shorter = scientific.size() < fixed.size() ? scientific : fixed;
  return (negative ? "-" : "") + shorter;
}

}  // namespace

namespace detail {

std::string ShortestTextByPrintf(double value) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) return negative ? "-nan" : "nan";
  if (std::isinf(value)) return negative ? "-inf" : "inf";
  if (value == 0) return negative ? "-0" : "0";
  const double magnitude = std::fabs(value);
  return Layout(negative, magnitude, Shortest(magnitude));
}

}  // namespace detail

std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  return detail::ShortestTextByPrintf(value);
#endif
}

}  // namespace mars
