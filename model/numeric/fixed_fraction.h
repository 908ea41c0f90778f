#pragma once
// Fixed-point fractions of N 64-bit words, most significant first: the value
// is sum w[i] 2^(-64 (i + 1)), in [0, 1). "A unit" is 2^(-64 N). The
// arithmetic the correctly rounded functions (trig.cpp) are written in: exact
// integer operations, products truncated to N words, sums and differences
// modulo 1. Two words are handled as one 128-bit integer.

#include <cassert>
#include <cstdint>

namespace mars::fixed {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

inline constexpr u64 kTopBit = u64{1} << 63;

template <int N>
struct Fraction {
  u64 w[static_cast<unsigned>(N)];
};

template <int N>
Fraction<N> Load(const u64* words) {
  Fraction<N> f;
  for (int i = 0; i < N; ++i) f.w[i] = words[i];
  return f;
}

template <int N>
Fraction<N> Zero() {
  Fraction<N> f;
  for (int i = 0; i < N; ++i) f.w[i] = 0;
  return f;
}

template <int N>
bool IsZero(const Fraction<N>& a) {
  u64 any = 0;
  for (int i = 0; i < N; ++i) any |= a.w[i];
  return any == 0;
}

// a * b truncated to N words: at most one unit below the exact product.
template <int N>
Fraction<N> Multiply(const Fraction<N>& a, const Fraction<N>& b) {
  u64 p[static_cast<unsigned>(2 * N)];
  for (int k = 0; k < 2 * N; ++k) p[k] = 0;
  for (int i = N - 1; i >= 0; --i) {
    u64 carry = 0;
    for (int j = N - 1; j >= 0; --j) {
      const u128 t = static_cast<u128>(a.w[i]) * b.w[j] + p[i + j + 1] + carry;
      p[i + j + 1] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    p[i] = carry;
  }
  return Load<N>(p);
}

// The same for two words, written out: the compiler keeps it in registers.
template <>
[[gnu::always_inline]] inline Fraction<2> Multiply(const Fraction<2>& a, const Fraction<2>& b) {
  const u128 hh = static_cast<u128>(a.w[0]) * b.w[0];
  const u128 hl = static_cast<u128>(a.w[0]) * b.w[1];
  const u128 lh = static_cast<u128>(a.w[1]) * b.w[0];
  const u64 ll = static_cast<u64>((static_cast<u128>(a.w[1]) * b.w[1]) >> 64);
  const u128 low = static_cast<u128>(static_cast<u64>(hl)) + static_cast<u64>(lh) + ll;
  const u128 top = hh + (hl >> 64) + (lh >> 64) + (low >> 64);
  return {{static_cast<u64>(top >> 64), static_cast<u64>(top)}};
}

// a * k exactly, for a product below 1 (the caller knows it is: the words
// that would overflow are dropped). Any k; exact, nothing truncated.
template <int N>
Fraction<N> MultiplySmall(const Fraction<N>& a, u64 k) {
  Fraction<N> r;
  u64 carry = 0;
  for (int i = N - 1; i >= 0; --i) {
    const u128 t = static_cast<u128>(a.w[i]) * k + carry;
    r.w[i] = static_cast<u64>(t);
    carry = static_cast<u64>(t >> 64);
  }
  return r;
}

// Two words are one 128-bit integer.
inline u128 Wide(const Fraction<2>& a) { return static_cast<u128>(a.w[0]) << 64 | a.w[1]; }
inline Fraction<2> Narrow(u128 v) { return {{static_cast<u64>(v >> 64), static_cast<u64>(v)}}; }

// a + b and a - b modulo 1: exact, a carry out of the first word dropped.
template <int N>
Fraction<N> Add(const Fraction<N>& a, const Fraction<N>& b) {
  if constexpr (N == 2) {
    return Narrow(Wide(a) + Wide(b));
  } else {
    Fraction<N> r;
    u64 carry = 0;
    for (int i = N - 1; i >= 0; --i) {
      const u128 t = static_cast<u128>(a.w[i]) + b.w[i] + carry;
      r.w[i] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    return r;
  }
}

template <int N>
Fraction<N> Subtract(const Fraction<N>& a, const Fraction<N>& b) {
  if constexpr (N == 2) {
    return Narrow(Wide(a) - Wide(b));
  } else {
    Fraction<N> r;
    u64 borrow = 0;
    for (int i = N - 1; i >= 0; --i) {
      const u64 d = a.w[i] - b.w[i];
      const u64 out = (a.w[i] < b.w[i]) | (d < borrow);
      r.w[i] = d - borrow;
      borrow = out;
    }
    return r;
  }
}

// 1 - a modulo 1.
template <int N>
Fraction<N> Negate(const Fraction<N>& a) {
  return Subtract(Zero<N>(), a);
}

template <int N>
bool Less(const Fraction<N>& a, const Fraction<N>& b) {
  if constexpr (N == 2) {
    return Wide(a) < Wide(b);
  } else {
    for (int i = 0; i < N; ++i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    return false;
  }
}

// a 2^-bits, the bits shifted out dropped (truncated); 0 <= bits, and any
// count of 64 N or more gives 0.
template <int N>
Fraction<N> ShiftRight(const Fraction<N>& a, int bits) {
  assert(bits >= 0);
  if constexpr (N == 2) {
    return bits >= 128 ? Zero<2>() : Narrow(Wide(a) >> bits);
  } else {
    Fraction<N> r = Zero<N>();
    const int words = bits / 64, rest = bits % 64;
    for (int i = N - 1; i >= words; --i) {
      const int from = i - words;
      u64 v = a.w[from] >> rest;
      if (rest != 0 && from > 0) v |= a.w[from - 1] << (64 - rest);
      r.w[i] = v;
    }
    return r;
  }
}

// a 2^bits modulo 1 (the bits shifted past the point dropped); 0 <= bits,
// and any count of 64 N or more gives 0.
template <int N>
Fraction<N> ShiftLeft(const Fraction<N>& a, int bits) {
  assert(bits >= 0);
  if constexpr (N == 2) {
    return bits >= 128 ? Zero<2>() : Narrow(Wide(a) << bits);
  } else {
    Fraction<N> r = Zero<N>();
    const int words = bits / 64, rest = bits % 64;
    for (int i = 0; i + words < N; ++i) {
      const int from = i + words;
      u64 v = a.w[from] << rest;
      if (rest != 0 && from + 1 < N) v |= a.w[from + 1] >> (64 - rest);
      r.w[i] = v;
    }
    return r;
  }
}

template <int N>
int LeadingZeros(const Fraction<N>& a) {
  for (int i = 0; i < N; ++i)
    if (a.w[i] != 0) return 64 * i + __builtin_clzll(a.w[i]);
  return 64 * N;
}

// A positive value m 2^e with m a fraction in [1/2, 1) (or zero).
template <int N>
struct Normal {
  Fraction<N> m;
  int e;
};

// a 2^e as m 2^e' with m in [1/2, 1) (exactly: only zero bits shifted out);
// zero stays zero.
template <int N>
Normal<N> Normalize(const Fraction<N>& a, int e) {
  const int shift = LeadingZeros(a);
  const Normal<N> n{ShiftLeft(a, shift), e - shift};
  assert(IsZero(a) || (n.m.w[0] & kTopBit) != 0);
  return n;
}

}  // namespace mars::fixed
