#include "model/text/format_real.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "model/text/decimal_separator.h"
#include "model/numeric/fpu.h"
#include "model/numeric/power_of_ten.h"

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
// ties to even.
long double Scaled(long double magnitude, int exponent) {
  return rintl(ScaleByPowerOfTen(magnitude, kWorkDigits - exponent));
}

// 18 significant digits of a finite, non-zero magnitude.
Decimal EighteenDigits(long double magnitude) {
  const int binary_exponent = ilogbl(magnitude);
  // 19728 / 65536 ~ log10(2); the estimate holds for |E| <= 16445. It is
  // never too small, and one too large for a few narrow ranges of negative
  // exponents (near 1e-265 and 1e-206 for doubles).
  int exponent = FloorDiv(binary_exponent * 19728, 65536) + 1;
  long double scaled = Scaled(magnitude, exponent);
  if (scaled < 1e17L) {
    // Only 17 digits: scale the value itself again one decade further, so
    // the 18 digits come from one rounding of the value (using the 17 digits
    // with a zero appended would round twice).
    --exponent;
    scaled = Scaled(magnitude, exponent);
  }
  if (scaled >= 1e18L) {
    scaled = rintl(fpu::Opaque(scaled / 10.0L));
    ++exponent;
  }
  const auto integer = static_cast<std::uint64_t>(scaled);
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

std::string FormatReal(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0.0L) return "0";
  fpu::Scope scope;
  const bool negative = std::signbit(x);
  return Layout(negative, ShownDigits(EighteenDigits(fabsl(x))), DecimalSeparator());
}

}  // namespace mars
