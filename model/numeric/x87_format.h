#pragma once
// The 80-bit extended format, taken apart and put together as bits, with no
// floating-point operation: a 64-bit significand with its integer bit
// explicit, a 15-bit biased exponent and a sign.
//
// One convention for the exponent throughout: a normal value is
//   (-1)^negative * significand / 2^64 * 2^exponent,
// the significand read as a fraction in [1/2, 1); `exponent` is the biased
// exponent less kExponentBias - 1. (Read with its integer bit as a
// fraction in [1, 2), the same value has exponent - 1, the usual unbiased
// exponent.)

#include <bit>
#include <cstdint>

namespace mars::x87 {

inline constexpr int kExponentBias = 16383;       // biased exponent of 1.0
inline constexpr int kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

struct Parts {
  std::uint64_t significand = 0;
  int biased_exponent = 0;  // 0 for zero and subnormal numbers
  bool negative = false;
};

// Two values with the same 80 bits.
inline constexpr bool operator==(const Parts& a, const Parts& b) {
  return a.significand == b.significand && a.biased_exponent == b.biased_exponent && a.negative == b.negative;
}

// The classes the model's arithmetic needs to tell apart, by their bits.
inline constexpr bool IsInfinity(const Parts& p) {
  return p.biased_exponent == kMaxBiasedExponent && p.significand == kIntegerBit;
}
inline constexpr bool IsNaN(const Parts& p) {
  return p.biased_exponent == kMaxBiasedExponent && p.significand > kIntegerBit;
}
inline constexpr bool IsZero(const Parts& p) { return p.biased_exponent == 0 && p.significand == 0; }
// A nonzero exponent without the integer bit (an unnormal, a pseudo-NaN, a
// pseudo-infinity): the x87 takes it as an invalid operand.
inline constexpr bool IsRefused(const Parts& p) {
  return p.biased_exponent != 0 && (p.significand & kIntegerBit) == 0;
}

// floor(log2 |x|) of a finite, non-zero value of a valid encoding (a
// normal number, a denormal or a pseudo-denormal).
inline constexpr int FloorLog2(const Parts& x) {
  if (x.biased_exponent != 0) return x.biased_exponent - kExponentBias;
  return 1 - kExponentBias - std::countl_zero(x.significand);
}

// The default NaN the x87 gives for an invalid operation (negative, quiet).
inline constexpr Parts kDefaultNaN{0xC000000000000000ull, kMaxBiasedExponent, true};

// The exponent of the convention above, and back.
inline constexpr int Exponent(int biased_exponent) { return biased_exponent - (kExponentBias - 1); }
inline constexpr int BiasedExponent(int exponent) { return exponent + (kExponentBias - 1); }

// significand / 2^64 * 2^exponent, for a normal value (integer bit set).
inline constexpr Parts FromFraction(std::uint64_t significand, int exponent, bool negative) {
  return {significand, BiasedExponent(exponent), negative};
}

}  // namespace mars::x87
