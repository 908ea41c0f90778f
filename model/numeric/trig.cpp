#include "model/numeric/trig.h"

#include <cassert>
#include <cstdint>

#include "model/numeric/fixed_fraction.h"
#include "model/numeric/soft_extended.h"
#include "model/numeric/trig_constants.h"
#include "model/numeric/trig_detail.h"
#include "model/numeric/x87_format.h"

namespace mars::trig {
namespace {

using namespace fixed;  // NOLINT: the arithmetic these functions are written in
using detail::Function;
using detail::Precision;
using x87::Parts;
using detail::Unrounded;

static_assert(sizeof(detail::Unrounded::words) / sizeof(std::uint64_t) == kMaxWords);
static_assert(static_cast<int>(Precision::k768) == kMaxWords);

// Below 2^-33 no series is summed: sin x = x - x^3/6 and cos x = 1 - x^2/2
// lie closer to x and 1 than half the gap to their neighbours, and so does
// atan x = x - x^3/3.
constexpr int kTinyBiasedExponent = x87::kExponentBias - 33;
// pi/2 rounded to 64 bits (up, as pi/4's 65th bit is 1; the tests check it
// against pi/4's first word): the arc tangent of an infinity.
constexpr u64 kHalfPiRounded = 0xC90FDAA22168C235ull;

// The series' arguments as the drivers below take them: |x| = m 2^(e - 63),
// m the significand with its integer bit, e the usual unbiased exponent
// (one less than x87_format.h's fraction exponent).
int ScaleExponent(const Parts& p) { return x87::Exponent(p.biased_exponent) - 1; }

// significand 2^(exponent - 64), significand with its top bit set; the value
// lies in the normal range.
Parts Join(u64 significand, int exponent, bool negative) {
  assert((significand & kTopBit) != 0);
  return x87::FromFraction(significand, exponent, negative);
}

// The invalid-operation flag and the default NaN, as the x87 gives them.
Parts InvalidOperation(unsigned& flags) {
  flags |= soft::kInvalid;
  return x87::kDefaultNaN;
}

// A computed value, its sign, and a bound on its error in units of its last
// word.
template <int N>
struct Estimate {
  Normal<N> v;
  u64 error;
  bool negative;
};

// Rounds the value to 64 bits when the exact value, within `error` units of
// it, cannot lie on the other side of a midpoint; false when it might.
template <int N>
bool Round(const Estimate<N>& estimate, Parts* out) {
  const Normal<N>& v = estimate.v;
  const u64 error = estimate.error;
  const bool negative = estimate.negative;
  // The bits after the first 64, less one half: d = rest - 1/2, as N-1 words
  // of which the first carries the sign.
  const bool below = v.m.w[1] < kTopBit;
  const u64 fill = below ? ~u64{0} : 0;
  u64 first = v.m.w[1] ^ kTopBit;
  bool near = true;
  for (int i = 1; i < N - 1 && near; ++i) {
    near = (i == 1 ? first : v.m.w[i]) == fill;
  }
  if (near) {
    const u64 last = N == 2 ? first : v.m.w[N - 1];
    near = below ? last >= ~u64{0} - error + 1 : last <= error;
  }
  if (near) return false;
  u64 significand = v.m.w[0];
  int e = v.e;
  if (!below) {
    ++significand;
    if (significand == 0) {
      significand = kTopBit;
      ++e;
    }
  }
  *out = Join(significand, e, negative);
  return true;
}

// ---------------------------------------------------------------------------
// The series H = c1 z - c2 z^2 + c3 z^3 - ... (K terms) for z in [0, 1) and
// falling coefficients, so that H > 0. It is summed as z A(w) - w B(w) with
// w = z^2, A = c1 + c3 w + c5 w^2 + ... and B = c2 + c4 w + ...: two Horner
// chains of positive terms that the processor runs side by side. Each step
// adds at most two units of error (the coefficient's truncation and the
// product's) and carries w times the error so far, so each chain stays
// within 2 / (1 - w) units whatever the number of terms; the terms left out
// add less than 1/16 unit. model/numeric/trig-error-budget adds it up.
template <int N>
Fraction<N> Series(const Fraction<N>& z, const u64 (*coefficients)[kMaxWords], int terms) {
  assert(terms >= 2 && terms <= kCoefficients);
  const Fraction<N> w = Multiply(z, z);
  const int last_odd = terms % 2 == 1 ? terms : terms - 1;  // c_n is coefficients[n - 1]
  const int last_even = terms % 2 == 0 ? terms : terms - 1;
  Fraction<N> a = Load<N>(coefficients[last_odd - 1]);
  Fraction<N> b = Load<N>(coefficients[last_even - 1]);
  for (int n = last_odd - 2; n >= 1; n -= 2) {
    a = Add(Load<N>(coefficients[n - 1]), Multiply(w, a));
    if (n + 1 < last_even) b = Add(Load<N>(coefficients[n]), Multiply(w, b));
  }
  return Subtract(Multiply(z, a), Multiply(w, b));
}

// 1 - H, where 1 itself (H = 0, possible only when z underflowed to 0) is
// taken as 1 - 1 unit.
template <int N>
Fraction<N> OneMinus(const Fraction<N>& h) {
  if (IsZero(h)) {
    Fraction<N> r;
    for (int i = 0; i < N; ++i) r.w[i] = ~u64{0};
    return r;
  }
  return Negate(h);
}

// r = u 2^-s with u in [1/2, 1) and s >= 0: z = r^2 = u^2 2^-2s.
template <int N>
Fraction<N> Square(const Fraction<N>& u, int s) {
  assert(s >= 0);
  const Fraction<N> uu = Multiply(u, u);
  return 2 * s >= 64 * N ? Zero<N>() : ShiftRight(uu, 2 * s);
}

// r (1 - z c1 + z^2 c2 - ...) with z = r^2, for sin r = r (1 - r^2/3! + ...)
// and atan r = r (1 - r^2/3 + ...): r given as m 2^e, the result normalized
// the same way.
template <int N>
Normal<N> OddFunction(const Normal<N>& r, const u64 (*coefficients)[kMaxWords], int terms) {
  const Fraction<N> one_minus_h = OneMinus(Series(Square(r.m, -r.e), coefficients, terms));
  return Normalize(Multiply(r.m, one_minus_h), r.e);
}

// ---------------------------------------------------------------------------
// Sine and cosine.

// |x| = (4k + quadrant + f) pi/2 with f in [-1/2, 1/2]; r = |f| pi/2 =
// m 2^e. The reduction keeps `words` words of the product of |x| and 2/pi
// beyond the quadrant and widens its window when f begins with many zeros,
// so r has at most a few units of error whatever the argument.
template <int N>
struct Reduced {
  Normal<N> r;
  int quadrant;
  bool f_negative;
};

// 64 bits of 2/pi from bit b on (bits counted as in trig_constants.h).
u64 TwoOverPiChunk(int b) {
  assert(b >= 0 && b / 64 + 1 < kTwoOverPiWords);
  const int word = b / 64, rest = b % 64;
  const u64 hi = kTwoOverPiBits[word];
  if (rest == 0) return hi;
  return (hi << rest) | (kTwoOverPiBits[word + 1] >> (64 - rest));
}

constexpr int kMaxWindow = kMaxWords + 8;
// The widest window at the largest exponent (16383) stays within the table
// of 2/pi: its last chunk reads the word after that of its last bit.
static_assert((16383 + 63 + 64 * (kMaxWindow - 1)) / 64 + 1 < kTwoOverPiWords);

template <int N>
Reduced<N> Reduce(u64 m, int exponent) {
  // |x| = m 2^(exponent - 63). The window starts at the bit of 2/pi whose
  // product with m has the weight 2 (mod 4, everything before it vanishes):
  // then the top two bits of the product's fraction are the quadrant.
  for (int words = N + 2;; words += 2) {
    u64 window[kMaxWindow];
    const int start = exponent + 63;
    for (int i = 0; i < words; ++i) window[i] = TwoOverPiChunk(start + 64 * i);
    // product = m * window, words + 1 words, most significant first.
    u64 product[kMaxWindow + 1];
    u64 carry = 0;
    for (int i = words - 1; i >= 0; --i) {
      const u128 t = static_cast<u128>(m) * window[i] + carry;
      product[i + 1] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    product[0] = carry;
    // The fraction after the quadrant: product[1..words] shifted left by 2.
    // The bits of 2/pi left out make it too small by less than
    // 2^(2 - 64 (words - 1)); its last word is therefore not used.
    int quadrant = static_cast<int>(product[1] >> 62);
    u64 f[kMaxWindow];
    for (int i = 0; i < words; ++i) {
      f[i] = product[i + 1] << 2;
      if (i + 1 < words) f[i] |= product[i + 2] >> 62;
    }
    const bool negative = (f[0] & kTopBit) != 0;
    if (negative) {  // f - 1: negate (two's complement) and take the next quadrant
      u64 borrow = 0;
      for (int i = words - 1; i >= 0; --i) {
        const u64 d = 0 - f[i];
        const u64 out = (f[i] != 0) | (d < borrow);
        f[i] = d - borrow;
        borrow = out;
      }
      quadrant = (quadrant + 1) & 3;
    }
    int zeros = 0;
    while (zeros < 64 * words && f[zeros / 64] == 0) zeros += 64;
    if (zeros < 64 * words) zeros += __builtin_clzll(f[zeros / 64]);
    // The first 64 (words - 1) - 2 bits are reliable; N words after the
    // leading zeros and 10 more bits must lie among them, so that those N
    // words are within 1/1024 unit. The first window (N + 2 words) allows 52
    // zeros; the 80-bit values closest to a multiple of pi/2 give 74
    // (model/numeric/find-reduction-worst-cases), and the window widens for them.
    if (zeros + 64 * N + 12 > 64 * (words - 1)) {
      if (words + 2 <= kMaxWindow) continue;
      // Not reached (the widest window allows 436 zeros, the worst argument
      // has 74); should it be, the words taken stay in bounds.
      assert(false && "the reduction's widest window was too narrow");
      if (zeros > 64 * (words - N)) zeros = 64 * (words - N);
    }
    Fraction<N> u;
    for (int i = 0; i < N; ++i) {
      const int b = zeros + 64 * i, word = b / 64, rest = b % 64;
      u64 v = f[word] << rest;
      if (rest != 0 && word + 1 < words) v |= f[word + 1] >> (64 - rest);
      u.w[i] = v;
    }
    // |f| = u 2^-zeros (u within 1 unit); r = |f| pi/2 = (u pi/4) 2^(1 - zeros).
    const Normal<N> r = Normalize(Multiply(u, Load<N>(kPiOver4)), 1 - zeros);
    return {r, quadrant, negative};
  }
}

// sin(|x| + quarter_turns pi/2), |x| = m 2^(exponent - 63), |x| >= 2^-33:
// the sine for no quarter turn, the cosine for one; negated when `negate` is set.
template <int N>
Estimate<N> SinOfShifted(u64 m, int exponent, int quarter_turns, bool negate) {
  Reduced<N> reduced;
  // Below pi/4 the argument is its own reduced value: m 2^(exponent + 1 - 64).
  if (exponent < -1 || (exponent == -1 && m < kPiOver4[0])) {
    Fraction<N> u = Zero<N>();
    u.w[0] = m;
    reduced = {{u, exponent + 1}, 0, false};
  } else {
    reduced = Reduce<N>(m, exponent);
  }
  const int quadrant = (reduced.quadrant + quarter_turns) & 3;
  bool negative = negate != (quadrant >= 2);
  Normal<N> v;
  if ((quadrant & 1) == 0) {  // +-sin r, the sign of f
    v = OddFunction(reduced.r, kSinCoefficients, kSinTerms[N]);
    negative = negative != reduced.f_negative;
  } else {  // +-cos r = 1 - r^2/2! + ...
    v = {OneMinus(Series(Square(reduced.r.m, -reduced.r.e), kCosCoefficients, kCosTerms[N])), 0};
    v = Normalize(v.m, 0);
  }
  // The error budget (model/numeric/trig-error-budget, each step's bound):
  //   u, the reduced fraction's words      1 + 1/1024 (truncation, window)
  //   r = u pi/4, normalized (x 2)         2 (1 + pi/4 u's + 1) < 5.6
  //   z = r^2                              1 + 2 r r's + 1 < 10.8
  //   H, the series (chains, w, zA, wB)    < 11.3 (cosine), < 7.2 (sine)
  //   cos r = 1 - H                        H's + 1 < 12.3
  //   sin r = r (1 - H), normalized (x 2)  2 (1 + H's + r's) < 27.6
  // 512 covers it 18 times over.
  return {v, 512, negative};
}

// The x87's invalid encodings (a nonzero exponent without the integer bit:
// unnormals and pseudo-NaNs) are taken as NaNs, as the hardware takes them.
using x87::IsRefused;

// ---------------------------------------------------------------------------
// Arc tangent.

// A fraction from an 80-bit p = significand 2^(e - 64) with e <= 0,
// truncated to N words.
template <int N>
Fraction<N> FromParts(const Parts& p) {
  Fraction<N> f = Zero<N>();
  if (p.significand == 0) return f;
  f.w[0] = p.significand;
  const int e = x87::Exponent(p.biased_exponent);  // v = f.w[0]/2^64 * 2^e
  return -e >= 64 * N ? Zero<N>() : ShiftRight(f, -e);
}

// The top 64 bits of a fraction as an 80-bit value (truncated).
template <int N>
Parts ToParts(const Fraction<N>& a) {
  const int zeros = LeadingZeros(a);
  if (zeros >= 64 * N) return {};
  const Fraction<N> n = ShiftLeft(a, zeros);
  return Join(n.w[0], -zeros, false);
}

// n / d for 0 <= n and 1/4 <= d < 1 with n/d < 1: a quotient from 80-bit
// steps (d's inverse, the residual times it; in range, so no flag arises),
// corrected until the computed residual |n - q d| is below 4 units. The
// product q d is truncated (below 1 unit), so the true residual is below 5
// units and q lies within 5 / d <= 20 units of n / d.
template <int N>
Fraction<N> Divide(const Fraction<N>& n, const Fraction<N>& d) {
  unsigned flags = 0;
  const Parts inverse = soft::Divide(Join(kTopBit, 1, false), ToParts(d), flags);
  Fraction<N> q = Zero<N>();
  Fraction<N> residual = n;  // n - q d, as magnitude and sign
  bool residual_negative = false;
  for (int i = 0; i < 4 * N + 4; ++i) {
    if (LeadingZeros(residual) >= 64 * N - 2) break;
    const Fraction<N> step = FromParts<N>(soft::Multiply(ToParts(residual), inverse, flags));
    q = residual_negative ? Subtract(q, step) : Add(q, step);
    const Fraction<N> qd = Multiply(q, d);
    residual_negative = Less(n, qd);
    residual = residual_negative ? Subtract(qd, n) : Subtract(n, qd);
  }
  assert(LeadingZeros(residual) >= 64 * N - 2);  // converged: the bound above holds
  return q;
}

// atan of a small t = u 2^-s (|t| <= 1/128) as a fraction, absolute.
template <int N>
Fraction<N> SmallArcTan(const Fraction<N>& t) {
  if (IsZero(t)) return t;
  const int zeros = LeadingZeros(t);
  const Normal<N> v = OddFunction<N>({ShiftLeft(t, zeros), -zeros}, kArcTanCoefficients,
                                     kArcTanTerms[N]);
  return -v.e >= 64 * N ? Zero<N>() : ShiftRight(v.m, -v.e);
}

// atan(|x|) for |x| = m 2^(exponent - 63) >= 2^-33, finite.
template <int N>
Estimate<N> ArcTanOf(u64 m, int exponent, bool negative) {
  if (exponent < 0 || (exponent == 0 && m == kTopBit)) {
    // |x| <= 1. j = round(64 |x|), c = j/64, atan|x| = atan c + atan t with
    // t = (|x| - c) / (1 + |x| c), |t| <= 1/128.
    const int shift = 57 - exponent;  // 64 |x| = m / 2^shift
    const u64 j =
        shift > 64 ? 0 : static_cast<u64>((m + (u128{1} << (shift - 1))) >> shift);
    if (j == 0) {
      // atan t = t (1 - t^2/3 + ...) with t = |x| < 1/128, relative.
      Fraction<N> u = Zero<N>();
      u.w[0] = m;
      const Normal<N> v = OddFunction<N>({u, exponent + 1}, kArcTanCoefficients, kArcTanTerms[N]);
      // |x| exact: 2 (1 + the series' 2.9) < 7.9 units (the budget script).
      return {v, 1024, negative};
    }
    Fraction<N> a2 = Zero<N>();  // |x| / 2
    a2.w[0] = m;
    a2 = ShiftRight(a2, -exponent);
    Fraction<N> c2 = Zero<N>();  // c / 2
    c2.w[0] = j << 57;
    const bool t_negative = Less(a2, c2);
    const Fraction<N> num2 = t_negative ? Subtract(c2, a2) : Subtract(a2, c2);  // |num| / 2
    Fraction<N> quarter = Zero<N>();
    quarter.w[0] = u64{1} << 62;
    const Fraction<N> ac4 = MultiplySmall(ShiftRight(a2, 7), j);  // |x| c / 4
    const Fraction<N> den4 = Add(quarter, ac4);                     // (1 + |x| c) / 4
    const Fraction<N> t = ShiftRight(Divide(num2, den4), 1);        // |t|
    const Fraction<N> at = SmallArcTan(t);
    const Fraction<N> atan_c = Load<N>(kArcTanOfSixtyFourths[j]);
    const Fraction<N> sum = t_negative ? Subtract(atan_c, at) : Add(atan_c, at);
    // The error budget (model/numeric/trig-error-budget): 2t from Divide within
    // 20 units, t within 11, atan t within 12.1, the sum with atan(j/64)
    // within 13.1 units absolute; the sum is at least 2^-8, so its
    // normalization multiplies the error by at most 2^8.
    return {Normalize(sum, 0), 1 << 15, negative};
  }
  // |x| > 1. j = round(64/|x|), c = j/64, atan|x| = pi/2 - atan c - atan t
  // with t = (1/|x| - c) / (1 + c/|x|); scaled by a = |x| 2^-(exponent+1):
  // t = (2^-(exponent+1) - a c) / (a + c 2^-(exponent+1)).
  u64 j = 0;
  if (exponent <= 69) {
    const u128 numerator = u128{1} << (69 - exponent);
    j = static_cast<u64>((numerator + m / 2) / m);
  }
  Fraction<N> a = Zero<N>();
  a.w[0] = m;
  Fraction<N> power = Zero<N>();  // 2^-(exponent+1)
  // (Below 64 N bits it is 0, and so is t: atan t < 1 unit.)
  if (exponent + 1 < 64 * N) power.w[exponent / 64] = u64{1} << (63 - exponent % 64);
  const Fraction<N> half_ac = MultiplySmall(ShiftRight(a, 7), j);  // a c / 2
  const Fraction<N> power2 = ShiftRight(power, 1);                 // 2^-(exponent+1) / 2
  const bool t_negative = Less(power2, half_ac);
  const Fraction<N> num2 = t_negative ? Subtract(half_ac, power2) : Subtract(power2, half_ac);
  const Fraction<N> cp = MultiplySmall(ShiftRight(power, 7), j);  // c 2^-(exponent+1) / 2
  const Fraction<N> den2 = Add(ShiftRight(a, 1), cp);              // denominator / 2
  const Fraction<N> t = Divide(num2, den2);
  const Fraction<N> at2 = ShiftRight(SmallArcTan(t), 1);
  const Fraction<N> ac2 = ShiftRight(Load<N>(kArcTanOfSixtyFourths[j]), 1);
  Fraction<N> half = Subtract(Load<N>(kPiOver4), ac2);  // atan|x| / 2
  half = t_negative ? Add(half, at2) : Subtract(half, at2);
  // The error budget (model/numeric/trig-error-budget): t within 20 (Divide) + 4
  // (the numerator's last bit) + 2.1 (the denominator's) units, atan t / 2
  // within 14.6, atan(j/64) / 2 within 1.5, pi/4 within 1: half within 17.1
  // units; it is above pi/8, so normalizing at most doubles it: 34.1 < 2^10.
  return {Normalize(half, 1), 1 << 10, negative};
}

// One evaluation at N words of an argument that needs a series: every
// precision, the ladder's and the tests', goes through here.
template <int N>
Estimate<N> EstimateAt(Function function, const Parts& p) {
  const int exponent = ScaleExponent(p);
  switch (function) {
    case Function::kSin: return SinOfShifted<N>(p.significand, exponent, 0, p.negative);
    case Function::kCos: return SinOfShifted<N>(p.significand, exponent, 1, false);
    case Function::kArcTan: break;
  }
  return ArcTanOf<N>(p.significand, exponent, p.negative);
}

bool NeedsSeries(const Parts& p) {
  return p.biased_exponent != x87::kMaxBiasedExponent && !IsRefused(p) &&
         p.biased_exponent >= kTinyBiasedExponent;
}

// The value without a series, for arguments that need none.
Parts WithoutSeries(Function function, const Parts& p, unsigned& flags) {
  if (IsRefused(p)) return InvalidOperation(flags);
  if (p.biased_exponent == x87::kMaxBiasedExponent) {
    if (function != Function::kArcTan || p.significand << 1 != 0) return InvalidOperation(flags);
    return Join(kHalfPiRounded, 1, p.negative);  // atan(+-inf) = +-pi/2 rounded
  }
  assert(p.biased_exponent < kTinyBiasedExponent);
  return function == Function::kCos ? Join(kTopBit, 1, false) : p;
}

template <int N>
Unrounded Unpack(const Estimate<N>& e) {
  Unrounded u{};
  for (int i = 0; i < N; ++i) u.words[i] = e.v.m.w[i];
  u.word_count = N;
  u.exponent = e.v.e;
  u.negative = e.negative;
  u.error = e.error;
  return u;
}

}  // namespace

namespace detail {

Evaluation Evaluate(Function function, const Parts& p) {
  if (!trig::NeedsSeries(p)) {
    unsigned flags = 0;
    const Parts r = WithoutSeries(function, p, flags);
    return {r, 0, flags};
  }
  Parts r;
  if (Round(trig::EstimateAt<2>(function, p), &r)) return {r, 2, 0};
  if (Round(trig::EstimateAt<4>(function, p), &r)) return {r, 4, 0};
  // 768 bits decide every case met so far (see trig.h); should one not be
  // decided, its rounding at 768 bits is the answer.
  Round(trig::EstimateAt<kMaxWords>(function, p), &r);
  return {r, kMaxWords, 0};
}

bool NeedsSeries(const Parts& p) { return trig::NeedsSeries(p); }

Unrounded EstimateAt(Function function, Precision precision, const Parts& p) {
  assert(trig::NeedsSeries(p));
  switch (precision) {
    case Precision::k128: return Unpack(trig::EstimateAt<2>(function, p));
    case Precision::k256: return Unpack(trig::EstimateAt<4>(function, p));
    case Precision::k768: break;
  }
  return Unpack(trig::EstimateAt<kMaxWords>(function, p));
}

std::optional<Parts> RoundedAt(Function function, Precision precision, const Parts& p) {
  assert(trig::NeedsSeries(p));
  Parts r;
  bool decided = false;
  switch (precision) {
    case Precision::k128: decided = Round(trig::EstimateAt<2>(function, p), &r); break;
    case Precision::k256: decided = Round(trig::EstimateAt<4>(function, p), &r); break;
    case Precision::k768: decided = Round(trig::EstimateAt<kMaxWords>(function, p), &r); break;
  }
  if (!decided) return std::nullopt;
  return r;
}

}  // namespace detail

namespace {

Parts Evaluated(Function function, const Parts& x, unsigned& flags) {
  const detail::Evaluation e = detail::Evaluate(function, x);
  flags |= e.flags;
  return e.value;
}

}  // namespace

Parts Sin(const Parts& x, unsigned& flags) { return Evaluated(Function::kSin, x, flags); }
Parts Cos(const Parts& x, unsigned& flags) { return Evaluated(Function::kCos, x, flags); }
Parts ArcTan(const Parts& x, unsigned& flags) { return Evaluated(Function::kArcTan, x, flags); }

}  // namespace mars::trig
