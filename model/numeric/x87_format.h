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

#include <cstdint>
#include <cstring>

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

inline Parts Split(long double x) {
  static_assert(sizeof(long double) >= 10, "the 80-bit extended format");
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  Parts p;
  std::memcpy(&p.significand, bytes, 8);
  std::uint16_t top;
  std::memcpy(&top, bytes + 8, 2);
  p.biased_exponent = top & kMaxBiasedExponent;
  p.negative = (top & kSignBit) != 0;
  return p;
}

// The value with these fields, bit for bit (any encoding, valid or not).
inline long double Join(const Parts& p) {
  const auto top = static_cast<std::uint16_t>((p.biased_exponent & kMaxBiasedExponent) | (p.negative ? kSignBit : 0));
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &p.significand, 8);
  std::memcpy(bytes + 8, &top, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

// The exponent of the convention above, and back.
inline constexpr int Exponent(int biased_exponent) { return biased_exponent - (kExponentBias - 1); }
inline constexpr int BiasedExponent(int exponent) { return exponent + (kExponentBias - 1); }

// significand / 2^64 * 2^exponent, for a normal value (integer bit set).
inline long double FromFraction(std::uint64_t significand, int exponent, bool negative) {
  return Join({significand, BiasedExponent(exponent), negative});
}

// Whether the two values have the same 80 bits (padding ignored).
inline bool SameBits(long double a, long double b) {
  const Parts x = Split(a), y = Split(b);
  return x.significand == y.significand && x.biased_exponent == y.biased_exponent && x.negative == y.negative;
}

}  // namespace mars::x87
