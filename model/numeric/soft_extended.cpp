#include "model/numeric/soft_extended.h"

#include <bit>
#include <limits>
#include <utility>

namespace mars::soft {
namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;
using x87::Parts;

constexpr int kMaxExponent = x87::kMaxBiasedExponent;
constexpr u64 kQuietBit = u64{1} << 62;

// The x87's default answer to an invalid operation: the "real
// indefinite", a negative quiet NaN.
constexpr Parts kIndefinite{x87::kIntegerBit | kQuietBit, kMaxExponent, true};

enum class TKind { kZero, kFinite, kInfinity, kQuietNaN, kSignallingNaN, kUnsupported };

TKind KindOf(const Parts& p) {
  const bool integer = (p.significand & x87::kIntegerBit) != 0;
  if (p.biased_exponent == kMaxExponent) {
    if (!integer) return TKind::kUnsupported;  // pseudo-infinity, pseudo-NaN
    const u64 fraction = p.significand & ~x87::kIntegerBit;
    if (fraction == 0) return TKind::kInfinity;
    return (fraction & kQuietBit) != 0 ? TKind::kQuietNaN : TKind::kSignallingNaN;
  }
  if (p.biased_exponent == 0) return p.significand == 0 ? TKind::kZero : TKind::kFinite;  // denormals too
  return integer ? TKind::kFinite : TKind::kUnsupported;                                  // unnormals
}

bool IsNaN(TKind k) { return k == TKind::kQuietNaN || k == TKind::kSignallingNaN; }

Parts Quieted(Parts p) {
  p.significand |= kQuietBit;
  return p;
}

// An operation with a NaN, or with an encoding the x87 refuses, answered as
// the x87 does; nothing when neither operand is one.
bool SpecialOperands(const Parts& a, TKind ka, const Parts& b, TKind kb, unsigned& flags, Parts& result) {
  if (ka == TKind::kUnsupported || kb == TKind::kUnsupported) {
    flags |= kInvalid;
    result = kIndefinite;
    return true;
  }
  if (!IsNaN(ka) && !IsNaN(kb)) return false;
  if (ka == TKind::kSignallingNaN || kb == TKind::kSignallingNaN) flags |= kInvalid;
  if (ka == TKind::kQuietNaN && kb == TKind::kSignallingNaN) {
    result = a;  // a quiet NaN wins over a signalling one
    return true;
  }
  if (ka == TKind::kSignallingNaN && kb == TKind::kQuietNaN) {
    result = b;
    return true;
  }
  if (IsNaN(ka) && IsNaN(kb)) {
    // Two of the same kind: the one with the larger significand (quieted).
    const u64 ma = a.significand | kQuietBit, mb = b.significand | kQuietBit;
    if (ma != mb) {
      result = Quieted(ma > mb ? a : b);
    } else {
      result = Quieted(a.negative ? b : a);  // equal: the positive one
    }
    return true;
  }
  result = Quieted(IsNaN(ka) ? a : b);
  return true;
}

// A finite nonzero operand: significand * 2^(scale), significand with its
// integer bit where the encoding puts it (denormals and pseudo-denormals
// take the smallest normal exponent).
struct TFinite {
  u64 significand;
  int scale;
  bool negative;
};
TFinite FiniteOf(const Parts& p) {
  const int biased = p.biased_exponent == 0 ? 1 : p.biased_exponent;
  return {p.significand, biased - x87::kExponentBias - 63, p.negative};
}

// The same value with the significand's leading bit at 63.
TFinite Normalized(TFinite x) {
  const int n = std::countl_zero(x.significand);
  return {x.significand << n, x.scale - n, x.negative};
}

Parts Infinity(bool negative) { return {x87::kIntegerBit, kMaxExponent, negative}; }
Parts Zero(bool negative) { return {0, 0, negative}; }

// (-1)^negative * (mantissa + some nonzero bits below it when `sticky`) *
// 2^scale, rounded once to the format, to nearest, ties to even, with
// gradual underflow; overflow gives infinity. The mantissa is nonzero.
Parts Round(bool negative, u128 mantissa, bool sticky, int scale, unsigned& flags) {
  const u64 high = static_cast<u64>(mantissa >> 64);
  const int lead = high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<u64>(mantissa));
  // Normalize: the leading bit at 127. (Any bits that were below the
  // mantissa's last bit are covered by `sticky`.)
  const int up = 127 - lead;
  mantissa <<= up;
  scale -= up;
  // The value is 1.f * 2^(scale + 127); its biased exponent:
  int biased = scale + 127 + x87::kExponentBias;
  int shift = 64;  // bits below the 64 kept
  if (biased < 1) shift += 1 - biased;  // a denormal: the grid of exponent 1
  u64 kept;
  bool half = false, below = sticky;
  if (shift == 64) {  // a normal result, by far the most frequent: whole words
    kept = static_cast<u64>(mantissa >> 64);
    const u64 rest = static_cast<u64>(mantissa);
    half = (rest >> 63) != 0;
    below = below || (rest << 1) != 0;
  } else if (shift >= 128) {
    kept = 0;
    half = shift == 128 && (mantissa >> 127) != 0;
    below = below || (shift == 128 ? (mantissa << 1) != 0 : mantissa != 0);
  } else {
    kept = static_cast<u64>(mantissa >> shift);
    const u128 rest = mantissa << (128 - shift);  // the bits shifted out, at the top
    half = (rest >> 127) != 0;
    below = below || (rest << 1) != 0;
  }
  if (half && (below || (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carried out of 64 bits: 2^64 = 2^63 * 2
      kept = x87::kIntegerBit;
      ++biased;
    }
  }
  if (biased < 1) {
    // A denormal, or the smallest normal when rounding reached it.
    return {kept, (kept & x87::kIntegerBit) != 0 ? 1 : 0, negative};
  }
  if (biased >= kMaxExponent) {
    flags |= kOverflow;
    return Infinity(negative);
  }
  return {kept, biased, negative};
}

Parts AddSigned(const Parts& a, const Parts& b, bool negate_b, unsigned& flags) {
  const TKind ka = KindOf(a), kb = KindOf(b);
  Parts result;
  if (SpecialOperands(a, ka, b, kb, flags, result)) return result;
  const bool b_negative = b.negative != negate_b;
  if (ka == TKind::kInfinity || kb == TKind::kInfinity) {
    if (ka == TKind::kInfinity && kb == TKind::kInfinity && a.negative != b_negative) {
      flags |= kInvalid;
      return kIndefinite;
    }
    return ka == TKind::kInfinity ? Infinity(a.negative) : Infinity(b_negative);
  }
  if (ka == TKind::kZero && kb == TKind::kZero) return Zero(a.negative && b_negative);
  if (kb == TKind::kZero) {
    TFinite x = FiniteOf(a);
    return Round(x.negative, x.significand, false, x.scale, flags);
  }
  if (ka == TKind::kZero) {
    TFinite y = FiniteOf(b);
    return Round(b_negative, y.significand, false, y.scale, flags);
  }
  TFinite x = FiniteOf(a), y = FiniteOf(b);
  y.negative = b_negative;
  if (x.scale < y.scale || (x.scale == y.scale && x.significand < y.significand)) std::swap(x, y);
  // x has the larger exponent (or the larger significand): both on x's
  // grid with 62 spare bits below, y shifted down with a sticky bit.
  const u128 mx = static_cast<u128>(x.significand) << 62;
  const int gap = x.scale - y.scale;
  u128 my = static_cast<u128>(y.significand) << 62;
  bool sticky = false;
  if (gap >= 128) {
    sticky = my != 0;
    my = 0;
  } else if (gap > 0) {
    sticky = (my << (128 - gap)) != 0;
    my >>= gap;
  }
  const int scale = x.scale - 62;
  if (x.negative == y.negative) {
    // No carry beyond bit 127: each is below 2^126.
    return Round(x.negative, mx + my, sticky, scale, flags);
  }
  // x - y, with the sticky bits of y borrowing one from the last place.
  u128 difference = mx - my;
  if (sticky) difference -= 1;
  if (difference == 0 && !sticky) return Zero(false);  // exact cancellation: +0 to nearest
  return Round(x.negative, difference, sticky, scale, flags);
}

}  // namespace

Parts Add(const Parts& a, const Parts& b, unsigned& flags) { return AddSigned(a, b, false, flags); }
Parts Subtract(const Parts& a, const Parts& b, unsigned& flags) { return AddSigned(a, b, true, flags); }

Parts Multiply(const Parts& a, const Parts& b, unsigned& flags) {
  const TKind ka = KindOf(a), kb = KindOf(b);
  Parts result;
  if (SpecialOperands(a, ka, b, kb, flags, result)) return result;
  const bool negative = a.negative != b.negative;
  if (ka == TKind::kInfinity || kb == TKind::kInfinity) {
    if (ka == TKind::kZero || kb == TKind::kZero) {
      flags |= kInvalid;
      return kIndefinite;
    }
    return Infinity(negative);
  }
  if (ka == TKind::kZero || kb == TKind::kZero) return Zero(negative);
  const TFinite x = FiniteOf(a), y = FiniteOf(b);
  const u128 product = static_cast<u128>(x.significand) * y.significand;
  return Round(negative, product, false, x.scale + y.scale, flags);
}

Parts Divide(const Parts& a, const Parts& b, unsigned& flags) {
  const TKind ka = KindOf(a), kb = KindOf(b);
  Parts result;
  if (SpecialOperands(a, ka, b, kb, flags, result)) return result;
  const bool negative = a.negative != b.negative;
  if (ka == TKind::kInfinity) {
    if (kb == TKind::kInfinity) {
      flags |= kInvalid;
      return kIndefinite;
    }
    return Infinity(negative);
  }
  if (kb == TKind::kInfinity) return Zero(negative);
  if (kb == TKind::kZero) {
    if (ka == TKind::kZero) {
      flags |= kInvalid;
      return kIndefinite;
    }
    flags |= kZeroDivide;
    return Infinity(negative);
  }
  if (ka == TKind::kZero) return Zero(negative);
  // Both significands normalized (leading bit at 63), then 2^64 x / y has
  // 64 or 65 bits; two more from the remainder, and the rest as sticky.
  const TFinite x = Normalized(FiniteOf(a)), y = Normalized(FiniteOf(b));
  const u128 numerator = static_cast<u128>(x.significand) << 64;
  u128 quotient = numerator / y.significand;
  u128 remainder = numerator % y.significand;
  for (int i = 0; i < 2; ++i) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= y.significand) {
      remainder -= y.significand;
      quotient |= 1;
    }
  }
  return Round(negative, quotient, remainder != 0, x.scale - y.scale - 66, flags);
}

Parts SquareRoot(const Parts& a, unsigned& flags) {
  const TKind k = KindOf(a);
  if (k == TKind::kUnsupported) {
    flags |= kInvalid;
    return kIndefinite;
  }
  if (k == TKind::kSignallingNaN) {
    flags |= kInvalid;
    return Quieted(a);
  }
  if (k == TKind::kQuietNaN || k == TKind::kZero) return a;  // the root of -0 is -0
  if (a.negative) {
    flags |= kInvalid;
    return kIndefinite;
  }
  if (k == TKind::kInfinity) return a;
  const TFinite x = Normalized(FiniteOf(a));
  // sqrt(m 2^s) = sqrt(m 2^t) 2^((s - t) / 2), with t (63 or 64) making
  // s - t even: m 2^t lies in [2^126, 2^128), so its integer square root r
  // has exactly 64 bits.
  const int t = ((x.scale - 63) % 2 == 0) ? 63 : 64;
  const u128 square = static_cast<u128>(x.significand) << t;
  // Newton's iteration from above, in integers: it falls to floor(sqrt).
  u128 r = u128{1} << 64;
  for (;;) {
    const u128 next = (r + square / r) / 2;
    if (next >= r) break;
    r = next;
  }
  // Round to nearest: up when the root is at least r + 1/2, that is when
  // square - r^2 > r (it cannot be a tie: (r + 1/2)^2 is not an integer).
  const u128 rest = square - r * r;
  int scale = (x.scale - t) / 2;
  if (rest > r) {
    ++r;
    if (r >> 64 != 0) {
      r >>= 1;
      ++scale;
    }
  }
  return {static_cast<u64>(r), scale + 63 + x87::kExponentBias, false};
}

Parts RoundToInteger(const Parts& a, unsigned& flags) {
  switch (KindOf(a)) {
    case TKind::kUnsupported: flags |= kInvalid; return kIndefinite;
    case TKind::kSignallingNaN: flags |= kInvalid; return Quieted(a);
    case TKind::kQuietNaN:
    case TKind::kInfinity:
    case TKind::kZero: return a;
    case TKind::kFinite: break;
  }
  const TFinite x = FiniteOf(a);
  if (x.scale >= 0) return Round(a.negative, x.significand, false, x.scale, flags);  // an integer already
  const int shift = -x.scale;
  u64 integer = 0;
  bool half = false, below = false;
  if (shift > 64) {
    below = true;  // below a half: the leading bit is at most 2^-2
  } else if (shift == 64) {
    half = (x.significand >> 63) != 0;
    below = (x.significand << 1) != 0;
  } else {
    integer = x.significand >> shift;
    half = ((x.significand >> (shift - 1)) & 1) != 0;
    below = (x.significand & ((u64{1} << (shift - 1)) - 1)) != 0;
  }
  u128 rounded = integer;
  if (half && (below || (integer & 1) != 0)) ++rounded;
  if (rounded == 0) return Zero(a.negative);
  return Round(a.negative, rounded, false, 0, flags);
}

std::uint64_t ToDouble(const Parts& a, unsigned& flags) {
  constexpr u64 kSign = u64{1} << 63;
  constexpr u64 kInfinityBits = u64{0x7FF} << 52;
  constexpr u64 kDefaultNaN = kSign | kInfinityBits | (u64{1} << 51);
  const u64 sign = a.negative ? kSign : 0;
  switch (KindOf(a)) {
    case TKind::kUnsupported:
      flags |= kInvalid;
      return kDefaultNaN;
    case TKind::kSignallingNaN:
      flags |= kInvalid;
      [[fallthrough]];
    case TKind::kQuietNaN:
      // The top 52 fraction bits, quieted.
      return sign | kInfinityBits | (u64{1} << 51) | ((a.significand >> 11) & ((u64{1} << 52) - 1));
    case TKind::kInfinity: return sign | kInfinityBits;
    case TKind::kZero: return sign;
    case TKind::kFinite: break;
  }
  const TFinite x = Normalized(FiniteOf(a));
  // The value is 1.f 2^(scale + 63); the double's biased exponent:
  int biased = x.scale + 63 + 1023;
  int shift = 11;  // the 53 kept of 64
  if (biased < 1) shift += 1 - biased;  // subnormal: the grid of exponent 1
  u64 kept;
  bool half, below;
  if (shift >= 64) {
    kept = 0;
    half = shift == 64;  // the leading bit is the half
    below = shift == 64 ? (x.significand << 1) != 0 : true;
  } else {
    kept = x.significand >> shift;
    half = ((x.significand >> (shift - 1)) & 1) != 0;
    below = (x.significand & ((u64{1} << (shift - 1)) - 1)) != 0;
  }
  if (half && (below || (kept & 1) != 0)) ++kept;  // a carry moves into the exponent field
  if (biased < 1) return sign | kept;  // subnormal, or the smallest normal after rounding
  if (kept >> 53 != 0) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= 0x7FF) {
    flags |= kOverflow;
    return sign | kInfinityBits;
  }
  return sign | (static_cast<u64>(biased) << 52) | (kept & ((u64{1} << 52) - 1));
}

Parts FromDoubleOutsideTheNormalRange(std::uint64_t bits, unsigned& flags) {
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const u64 fraction = bits & ((u64{1} << 52) - 1);
  if (exponent == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    const bool quiet = (fraction >> 51) != 0;
    if (!quiet) flags |= kInvalid;
    return {x87::kIntegerBit | kQuietBit | (fraction << 11), kMaxExponent, negative};
  }
  if (exponent == 0) {
    if (fraction == 0) return Zero(negative);
    unsigned none = 0;
    return Round(negative, fraction, false, 1 - 1023 - 52, none);  // subnormal: exact, normalized
  }
  return FromDouble(bits, flags);  // (normal: not reached through FromDouble)
}

Parts FromUnsigned(std::uint64_t value) {
  if (value == 0) return Zero(false);
  unsigned none = 0;
  return Round(false, value, false, 0, none);  // 64 bits: exact
}

Parts FromInteger(std::int64_t value) {
  if (value >= 0) return FromUnsigned(static_cast<u64>(value));
  Parts p = FromUnsigned(u64{0} - static_cast<u64>(value));  // INT64_MIN's magnitude fits
  p.negative = true;
  return p;
}

std::int64_t ToIntegerTruncated(const Parts& a, unsigned& flags) {
  constexpr std::int64_t kIntegerIndefinite = std::numeric_limits<std::int64_t>::min();
  const TKind k = KindOf(a);
  if (k == TKind::kZero) return 0;
  if (k != TKind::kFinite) {
    flags |= kInvalid;
    return kIntegerIndefinite;
  }
  const TFinite x = FiniteOf(a);
  u64 magnitude;
  if (x.scale >= 0) {
    if (x.scale >= 64 || (x.significand >> (63 - x.scale)) > 1) {  // at least 2^64: too large
      flags |= kInvalid;
      return kIntegerIndefinite;
    }
    magnitude = x.significand << x.scale;
  } else {
    magnitude = -x.scale >= 64 ? 0 : x.significand >> -x.scale;
  }
  if (!a.negative) {
    if (magnitude > static_cast<u64>(std::numeric_limits<std::int64_t>::max())) {
      flags |= kInvalid;
      return kIntegerIndefinite;
    }
    return static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > u64{1} << 63) {
    flags |= kInvalid;
    return kIntegerIndefinite;
  }
  return static_cast<std::int64_t>(u64{0} - magnitude);
}

namespace {

TOrder Compare(const Parts& a, const Parts& b, bool ordering, unsigned& flags) {
  const TKind ka = KindOf(a), kb = KindOf(b);
  if (ka == TKind::kUnsupported || kb == TKind::kUnsupported || ka == TKind::kSignallingNaN ||
      kb == TKind::kSignallingNaN) {
    flags |= kInvalid;
    return TOrder::kUnordered;
  }
  if (IsNaN(ka) || IsNaN(kb)) {
    if (ordering) flags |= kInvalid;
    return TOrder::kUnordered;
  }
  if (ka == TKind::kInfinity || kb == TKind::kInfinity) {
    if (ka == kb && a.negative == b.negative) return TOrder::kEqual;
    const bool a_lower = ka == TKind::kInfinity ? a.negative : !b.negative;
    return a_lower ? TOrder::kLess : TOrder::kGreater;
  }
  // a - b: never rounded to zero unless a = b (gradual underflow), and its
  // sign is the order.
  unsigned none = 0;
  const Parts d = Subtract(a, b, none);
  if (KindOf(d) == TKind::kZero) return TOrder::kEqual;
  return d.negative ? TOrder::kLess : TOrder::kGreater;
}

}  // namespace

TOrder CompareQuiet(const Parts& a, const Parts& b, unsigned& flags) { return Compare(a, b, false, flags); }
TOrder CompareOrdering(const Parts& a, const Parts& b, unsigned& flags) { return Compare(a, b, true, flags); }

}  // namespace mars::soft
