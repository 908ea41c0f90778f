#pragma once
// The x87's extended arithmetic in integers: add, subtract, multiply and
// divide of 80-bit values, each result rounded once to a 64-bit
// significand, to nearest, ties to even, with gradual underflow, exactly as
// the x87 computes them with precision control at 64 bits, rounding to
// nearest and every exception masked, on every encoding it accepts or
// refuses (zeros, denormals, pseudo-denormals, unnormals, infinities,
// pseudo-infinities, quiet and signalling NaNs, pseudo-NaNs).
//
// Flags are kept in a word of our own, sticky, with the x87 status word's
// bits; of the six only the three a computation reports are raised here:
// invalid operation, zero divide and overflow. (Denormal operand, underflow
// and precision are never read.)

#include <cstdint>

#include "model/numeric/x87_format.h"

namespace mars::soft {

inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kZeroDivide = 0x04;
inline constexpr unsigned kOverflow = 0x08;
// The three together: every flag a computation reports.
inline constexpr unsigned kReported = kInvalid | kZeroDivide | kOverflow;

x87::Parts Add(const x87::Parts& a, const x87::Parts& b, unsigned& flags);
x87::Parts Subtract(const x87::Parts& a, const x87::Parts& b, unsigned& flags);
x87::Parts Multiply(const x87::Parts& a, const x87::Parts& b, unsigned& flags);
x87::Parts Divide(const x87::Parts& a, const x87::Parts& b, unsigned& flags);
x87::Parts SquareRoot(const x87::Parts& a, unsigned& flags);
// The nearest integer, ties to even, as an 80-bit value (the sign of a zero
// result is the operand's).
x87::Parts RoundToInteger(const x87::Parts& a, unsigned& flags);

// Exact conversions in: a 64-bit double (its bits; a signalling NaN is
// quieted with the invalid flag, as the x87 loads it), and integers.
x87::Parts FromDoubleOutsideTheNormalRange(std::uint64_t bits, unsigned& flags);
inline x87::Parts FromDouble(std::uint64_t bits, unsigned& flags) {
  // A normal double, the frequent case, here where it can be inlined: its
  // significand with the integer bit made explicit, its exponent rebiased.
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (exponent == 0 || exponent == 0x7FF) return FromDoubleOutsideTheNormalRange(bits, flags);
  return {x87::kIntegerBit | ((bits & ((std::uint64_t{1} << 52) - 1)) << 11),
          exponent - 1023 + x87::kExponentBias, (bits >> 63) != 0};
}
x87::Parts FromInteger(std::int64_t value);
x87::Parts FromUnsigned(std::uint64_t value);

// The value truncated toward zero to a 64-bit integer; a NaN, an infinity,
// an encoding the x87 refuses or a value outside the range raises the
// invalid flag and gives the x87's integer indefinite, INT64_MIN.
std::int64_t ToIntegerTruncated(const x87::Parts& a, unsigned& flags);

// Comparison: the order of a and b, or unordered when either is a NaN or an
// encoding the x87 refuses. The quiet comparison (==, !=) raises the invalid
// flag only for a signalling NaN or a refused encoding, the ordering one
// (<, <=, >, >=) for any NaN as well.
enum class TOrder { kLess, kEqual, kGreater, kUnordered };
TOrder CompareQuiet(const x87::Parts& a, const x87::Parts& b, unsigned& flags);
TOrder CompareOrdering(const x87::Parts& a, const x87::Parts& b, unsigned& flags);

// The value stored as a 64-bit double (its bits), as the x87 stores a
// register to memory: rounded a second time, to 53 bits or to the double's
// subnormal grid, to nearest, ties to even; too large gives infinity with
// the overflow flag; a signalling NaN is quieted with the invalid flag, and
// an encoding the x87 refuses is stored as its default NaN.
std::uint64_t ToDouble(const x87::Parts& a, unsigned& flags);

}  // namespace mars::soft
