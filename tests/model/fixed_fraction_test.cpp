// The word-fraction arithmetic against a plain reference written on 32-bit
// limbs (nothing shared with the code under test), for two words (the
// 128-bit fast paths), four and twelve (the general loops).
#include "model/numeric/fixed_fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace mars::fixed {
namespace {

// A fraction as an integer A (value A / 2^(64 N)) in 32-bit limbs, least
// significant first.
using Limbs = std::vector<std::uint32_t>;

template <int N>
Limbs ToLimbs(const Fraction<N>& f) {
  Limbs l;
  for (int i = N - 1; i >= 0; --i) {
    l.push_back(static_cast<std::uint32_t>(f.w[i]));
    l.push_back(static_cast<std::uint32_t>(f.w[i] >> 32));
  }
  return l;
}

template <int N>
Fraction<N> FromLimbs(const Limbs& l) {
  Fraction<N> f;
  auto limb = l.begin();
  for (int i = N - 1; i >= 0; --i, limb += 2) f.w[i] = limb[0] | static_cast<u64>(limb[1]) << 32;
  return f;
}

// floor(A B / 2^(64 N)): the product's upper half.
Limbs ProductTop(const Limbs& a, const Limbs& b) {
  const std::size_t n = a.size();
  Limbs p(2 * n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * b[j] + p[i + j] + carry;
      p[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    p[i + n] = static_cast<std::uint32_t>(carry);
  }
  return Limbs(p.begin() + static_cast<std::ptrdiff_t>(n), p.end());
}

// A k modulo 2^(64 N).
Limbs TimesSmall(const Limbs& a, std::uint64_t k) {
  Limbs r(a.size(), 0);
  const Limbs kl = {static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(k >> 32)};
  for (std::size_t j = 0; j < 2; ++j) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i + j < a.size(); ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * kl[j] + r[i + j] + carry;
      r[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  return r;
}

// A + B or A - B modulo 2^(64 N).
Limbs Sum(const Limbs& a, const Limbs& b, bool subtract) {
  Limbs r(a.size());
  std::int64_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::int64_t t = static_cast<std::int64_t>(a[i]) + (subtract ? -1 : 1) * static_cast<std::int64_t>(b[i]) + carry;
    r[i] = static_cast<std::uint32_t>(t);
    carry = t < 0 ? -1 : t >> 32;
  }
  return r;
}

bool Bit(const Limbs& a, int k) {
  return k >= 0 && k < 32 * static_cast<int>(a.size()) && (a[static_cast<std::size_t>(k / 32)] >> (k % 32) & 1);
}

// A shifted by `bits` towards the less significant end (right) or the more
// significant end (left), bits dropped at either end.
Limbs Shifted(const Limbs& a, int bits, bool right) {
  Limbs r(a.size(), 0);
  for (int k = 0; k < 32 * static_cast<int>(a.size()); ++k) {
    if (Bit(a, right ? k + bits : k - bits)) r[static_cast<std::size_t>(k / 32)] |= std::uint32_t{1} << (k % 32);
  }
  return r;
}

template <int N>
std::vector<Fraction<N>> Operands() {
  std::vector<Fraction<N>> out;
  std::mt19937_64 random(20261215 + N);
  const u64 patterns[] = {0, 1, kTopBit, ~u64{0}, kTopBit - 1, 0x5555555555555555ull};
  for (const u64 p : patterns) {
    Fraction<N> f;
    for (int i = 0; i < N; ++i) f.w[i] = p;
    out.push_back(f);
    Fraction<N> top = Zero<N>();
    top.w[0] = p;
    out.push_back(top);
    Fraction<N> bottom = Zero<N>();
    bottom.w[N - 1] = p;
    out.push_back(bottom);
  }
  for (int k = 0; k < 60; ++k) {
    Fraction<N> f;
    for (int i = 0; i < N; ++i) f.w[i] = random();
    if (k % 3 == 0) f.w[0] >>= random() % 64;  // smaller magnitudes too
    out.push_back(f);
  }
  return out;
}

template <int N>
void CheckEveryOperation() {
  SCOPED_TRACE(N);
  const std::vector<Fraction<N>> xs = Operands<N>();
  for (const Fraction<N>& a : xs) {
    const Limbs la = ToLimbs(a);
    for (const Fraction<N>& b : xs) {
      const Limbs lb = ToLimbs(b);
      ASSERT_EQ(ToLimbs(Multiply(a, b)), ProductTop(la, lb));
      ASSERT_EQ(ToLimbs(Add(a, b)), Sum(la, lb, false));
      ASSERT_EQ(ToLimbs(Subtract(a, b)), Sum(la, lb, true));
      ASSERT_EQ(Less(a, b), std::lexicographical_compare(la.rbegin(), la.rend(), lb.rbegin(), lb.rend()));
    }
    for (const u64 k : {u64{0}, u64{1}, u64{3}, u64{64}, u64{65}, ~u64{0}}) {
      ASSERT_EQ(ToLimbs(MultiplySmall(a, k)), TimesSmall(la, k)) << k;
    }
    for (const int bits : {0, 1, 7, 63, 64, 65, 100, 127, 128, 129, 64 * N - 1, 64 * N, 64 * N + 5}) {
      ASSERT_EQ(ToLimbs(ShiftRight(a, bits)), Shifted(la, bits, true)) << bits;
      ASSERT_EQ(ToLimbs(ShiftLeft(a, bits)), Shifted(la, bits, false)) << bits;
    }
    int zeros = 0;
    while (zeros < 64 * N && !Bit(la, 64 * N - 1 - zeros)) ++zeros;
    ASSERT_EQ(LeadingZeros(a), zeros);
    const Normal<N> n = Normalize(a, 5);
    ASSERT_EQ(ToLimbs(n.m), Shifted(la, zeros, false));
    ASSERT_EQ(n.e, 5 - zeros);
    ASSERT_EQ(IsZero(a), zeros == 64 * N);
    ASSERT_EQ(ToLimbs(Negate(a)), Sum(Limbs(la.size(), 0), la, true));
    ASSERT_EQ(ToLimbs(FromLimbs<N>(la)), la);
  }
}

TEST(FixedFractionTest, TwoWordsTheFastPaths) { CheckEveryOperation<2>(); }
TEST(FixedFractionTest, FourWords) { CheckEveryOperation<4>(); }
TEST(FixedFractionTest, TwelveWords) { CheckEveryOperation<12>(); }

// The products the error budgets count on: truncated, never above the
// exact product and less than one unit below it.
TEST(FixedFractionTest, ProductsAreTruncatedByLessThanAUnit) {
  const Fraction<2> a{{~u64{0}, ~u64{0}}};
  const Fraction<2> p = Multiply(a, a);  // (1 - u)^2 = 1 - 2u + u^2
  EXPECT_EQ(p.w[0], ~u64{0});
  EXPECT_EQ(p.w[1], ~u64{0} - 1) << "1 - 2 units, the u^2 truncated";
}

}  // namespace
}  // namespace mars::fixed
