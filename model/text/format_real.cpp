#include "model/text/format_real.h"

#include <bit>
#include <cassert>
#include <cstdint>

#include "model/numeric/power_of_ten.h"
#include "model/numeric/soft_extended.h"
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

// The magnitude scaled by 10^(18 - exponent) and rounded to an integer,
// ties to even. Its flags are never read: the scaled value lies near 10^18.
x87::Parts Scaled(const x87::Parts& magnitude, int exponent) {
  unsigned flags = 0;
  return soft::RoundToInteger(ScaleByPowerOfTen(magnitude, kWorkDigits - exponent, flags), flags);
}

// floor(log2 |x|) of a finite, non-zero value (a normal number, a
// denormal or a pseudo-denormal).
int BinaryExponent(const x87::Parts& x) {
  if (x.biased_exponent != 0) return x.biased_exponent - x87::kExponentBias;
  return 1 - x87::kExponentBias - std::countl_zero(x.significand);
}

bool Below(const x87::Parts& a, const x87::Parts& b) {
  unsigned flags = 0;
  return soft::CompareOrdering(a, b, flags) == soft::TOrder::kLess;
}

// 18 significant digits of a finite, non-zero magnitude.
Decimal EighteenDigits(const x87::Parts& magnitude) {
  const int binary_exponent = BinaryExponent(magnitude);
  // 19728 / 65536 ~ log10(2); the estimate holds for |E| <= 16445. It is
  // never too small, and one too large for a few narrow ranges of negative
  // exponents (near 1e-265 and 1e-206 for doubles).
  int exponent = FloorDiv(binary_exponent * 19728, 65536) + 1;
  x87::Parts scaled = Scaled(magnitude, exponent);
  if (Below(scaled, PowerOfTenFactor(kWorkDigits - 1))) {
    // Only 17 digits: scale the value itself again one decade further, so
    // the 18 digits come from one rounding of the value (using the 17 digits
    // with a zero appended would round twice).
    --exponent;
    scaled = Scaled(magnitude, exponent);
  }
  if (!Below(scaled, PowerOfTenFactor(kWorkDigits))) {
    unsigned flags = 0;
    scaled = soft::RoundToInteger(soft::Divide(scaled, PowerOfTenFactor(1), flags), flags);
    ++exponent;
  }
  unsigned flags = 0;
  const auto integer = static_cast<std::uint64_t>(soft::ToIntegerTruncated(scaled, flags));
  Decimal d{std::to_string(integer), exponent};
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
