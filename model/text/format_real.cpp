#include "model/text/format_real.h"

#include <cassert>
#include <cstdint>

#include "model/numeric/power_of_ten.h"
#include "model/text/decimal_separator.h"

namespace mars {
namespace {

constexpr int kWorkDigits = 18;
constexpr int kShownDigits = 15;

// floor(a / b) for b > 0.
constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct Decimal {
  std::string digits;  // significant digits, no trailing zeros, never empty
  int exponent = 0;    // value = 0.digits * 10^exponent
};

// The magnitude scaled by 10^(18 - exponent) (its flags are never read:
// the scaled value lies between 10^16 and 2 * 10^18) and rounded to the
// nearest integer, ties to even, as frndint rounds it. Being below 2^64, the
// scaled value holds its integer part in its significand.
std::uint64_t Scaled(const x87::Parts& magnitude, int exponent) {
  unsigned flags = 0;
  const x87::Parts v = ScaleByPowerOfTen(magnitude, kWorkDigits - exponent, flags);
  const int shift = x87::kExponentBias + 63 - v.biased_exponent;  // fraction bits
  assert(shift >= 0 && shift <= 63 && (v.significand & x87::kIntegerBit) != 0);
  if (shift == 0) return v.significand;
  const std::uint64_t integer = v.significand >> shift;
  const std::uint64_t fraction = v.significand << (64 - shift);  // at the top
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  return integer + (fraction > kHalf || (fraction == kHalf && (integer & 1) != 0));
}

// 18 significant digits of a finite, non-zero magnitude.
Decimal EighteenDigits(const x87::Parts& magnitude) {
  constexpr std::uint64_t kSeventeenDigits = 100000000000000000;   // 10^17
  constexpr std::uint64_t kNineteenDigits = 1000000000000000000;   // 10^18
  const int binary_exponent = x87::FloorLog2(magnitude);
  // 19728 / 65536 ~ log10(2); the estimate holds for |E| <= 16445. It is
  // never too small, and one too large for a few narrow ranges of negative
  // exponents (near 1e-265 and 1e-206 for doubles).
  int exponent = FloorDiv(binary_exponent * 19728, 65536) + 1;
  std::uint64_t scaled = Scaled(magnitude, exponent);
  if (scaled < kSeventeenDigits) {
    // Only 17 digits: scale the value itself again one decade further, so
    // the 18 digits come from one rounding of the value (using the 17 digits
    // with a zero appended would round twice).
    --exponent;
    scaled = Scaled(magnitude, exponent);
  }
  if (scaled >= kNineteenDigits) {
    // scaled / 10 rounded to an integer, ties to even. (In 80 bits the
    // quotient is first rounded to 64 bits, at least 3 of them after the
    // point; no tenth crosses a half by that rounding, so the result is
    // the same.)
    const std::uint64_t quotient = scaled / 10, rest = scaled % 10;
    scaled = quotient + (rest > 5 || (rest == 5 && (quotient & 1) != 0));
    ++exponent;
  }
  Decimal d{std::to_string(scaled), exponent};
  assert(d.digits.size() == kWorkDigits);
  return d;
}

// Rounds to kShownDigits, ties away from zero on the 18-digit string, and
// drops trailing zeros.
Decimal ShownDigits(Decimal d) {
  const bool up = d.digits[kShownDigits] >= '5';
  d.digits.resize(kShownDigits);
  if (up) {
    int i = kShownDigits - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.assign(1, '1');
      ++d.exponent;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  const auto last = d.digits.find_last_not_of('0');
  d.digits.resize(last + 1);
  return d;
}

std::string Layout(bool negative, const Decimal& d, char separator) {
  std::string out;
  out.reserve(32);
  if (negative) out.push_back('-');
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += '0';
      out += separator;
      out.append(static_cast<std::size_t>(-e), '0');
      out += d.digits;
    } else if (e >= n) {
      out += d.digits;
      out.append(static_cast<std::size_t>(e - n), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(e));
      out += separator;
      out.append(d.digits, static_cast<std::size_t>(e));
    }
    return out;
  }
  out += d.digits.front();
  if (n > 1) {
    out += separator;
    out.append(d.digits, 1);
  }
  out += 'E';
  out += std::to_string(e - 1);
  return out;
}

}  // namespace

std::string FormatReal(const Extended& value) {
  const x87::Parts& x = value.parts();
  if (x87::IsNaN(x) || x87::IsRefused(x)) return "NAN";
  if (x87::IsInfinity(x)) return x.negative ? "-INF" : "INF";
  if (x87::IsZero(x)) return "0";
  x87::Parts magnitude = x;
  magnitude.negative = false;
  return Layout(x.negative, ShownDigits(EighteenDigits(magnitude)), DecimalSeparator());
}

}  // namespace mars
