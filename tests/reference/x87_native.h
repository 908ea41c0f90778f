#pragma once
// The x87's own 80-bit long double, for the tests that check our arithmetic
// against the hardware or MPFR on x86-64 (where long double is that format):
// our values to and from it, bit for bit.

#include <cstring>
#include <vector>

#include "model/numeric/extended.h"
#include "model/numeric/x87_format.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the x87's 80-bit extended format as long double");

namespace mars::x87 {

inline Parts Split(long double x) {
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

// Whether the two values have the same 80 bits (padding ignored).
inline bool SameBits(long double a, long double b) { return Split(a) == Split(b); }

}  // namespace mars::x87

namespace mars::testing {

inline long double Native(const Extended& x) { return x87::Join(x.parts()); }
inline Extended FromNative(long double x) { return Extended::FromParts(x87::Split(x)); }

inline std::vector<long double> Native(const std::vector<x87::Parts>& xs) {
  std::vector<long double> out;
  out.reserve(xs.size());
  for (const x87::Parts& x : xs) out.push_back(x87::Join(x));
  return out;
}

}  // namespace mars::testing
