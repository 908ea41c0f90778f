// The integer extended arithmetic against the x87 itself: every operation,
// on every combination of encoding classes and on random operands near the
// places rounding is hard (close exponents, cancellation, the denormal
// range, overflow), compared bit for bit with the three flags it reports.
#include "model/numeric/soft_extended.h"
#include "tests/reference/x87_oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace mars::soft {
namespace {

using x87::Parts;

using Op = testing::TOp;
using testing::Soft;
using testing::X87;
constexpr std::array kOps = {Op::kAdd, Op::kSubtract, Op::kMultiply, Op::kDivide};

std::string Text(const Parts& p) {
  char line[64];
  std::snprintf(line, sizeof line, "%s%04x:%016llx", p.negative ? "-" : "+", p.biased_exponent,
                static_cast<unsigned long long>(p.significand));
  return line;
}
const char* Name(Op op) {
  switch (op) {
    case Op::kAdd: return "+";
    case Op::kSubtract: return "-";
    case Op::kMultiply: return "*";
    case Op::kDivide: return "/";
  }
  return "?";
}

// Compares one operation; true when both agree. The first few differences
// are printed.
int reported = 0;
bool Same(Op op, const Parts& a, const Parts& b) {
  const testing::TAnswer want = X87(op, a, b), got = Soft(op, a, b);
  const bool same = testing::SameAnswer(want, got);
  if (!same && reported++ < 20) {
    ADD_FAILURE() << Text(a) << " " << Name(op) << " " << Text(b) << ": x87 " << Text(want.value) << " flags "
                  << want.flags << ", ours " << Text(got.value) << " flags " << got.flags;
  }
  return same;
}

constexpr std::uint64_t kJ = x87::kIntegerBit;

// Encodings of every class the x87 knows, a few of each.
std::vector<Parts> EveryClass(std::mt19937_64& random) {
  std::vector<Parts> v;
  for (const bool negative : {false, true}) {
    const auto some = [&] { return random() >> 1; };  // integer bit clear
    v.push_back({0, 0, negative});                     // zero
    v.push_back({1, 0, negative});                     // smallest denormal
    v.push_back({some() >> 1, 0, negative});           // denormal
    v.push_back({kJ - 1, 0, negative});                // largest denormal
    v.push_back({kJ | some(), 0, negative});           // pseudo-denormal
    v.push_back({kJ, 1, negative});                    // smallest normal
    v.push_back({kJ, 16383, negative});                // 1
    v.push_back({kJ | some(), 16383, negative});       // near 1
    v.push_back({kJ | some(), 16382, negative});
    v.push_back({~std::uint64_t{0}, 0x7FFE, negative});  // largest
    v.push_back({kJ | some(), 0x7FFE, negative});
    v.push_back({kJ | some(), 1, negative});
    v.push_back({some(), 16383, negative});              // unnormal
    v.push_back({kJ, 0x7FFF, negative});                 // infinity
    v.push_back({0, 0x7FFF, negative});                  // pseudo-infinity
    v.push_back({kJ | (some() >> 1) | 1, 0x7FFF, negative});  // signalling NaN
    v.push_back({kJ | (std::uint64_t{1} << 62), 0x7FFF, negative});  // quiet NaN, indefinite when negative
    v.push_back({kJ | (std::uint64_t{1} << 62) | (some() >> 2), 0x7FFF, negative});  // quiet NaN
    v.push_back({(some() >> 1) | 1, 0x7FFF, negative});  // pseudo-NaN
  }
  return v;
}

TEST(SoftExtendedTest, EveryPairOfEncodingClasses) {
  std::mt19937_64 random(1);
  int differences = 0;
  for (int round = 0; round < 20; ++round) {
    const std::vector<Parts> values = EveryClass(random);
    for (const Parts& a : values) {
      for (const Parts& b : values) {
        for (const Op op : kOps) differences += !Same(op, a, b);
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// Operands whose exact result lies at or just beside a halfway point, with
// the deciding bits shifted out below the guard bits: 1 + (1 + 2^-63)
// 2^-k and 1 - (1 + 2^-63) 2^-k for k around the significand's length,
// both signs, both orders, and near the bottom of the range.
TEST(SoftExtendedTest, HalfwayCasesDecidedBySticky) {
  int differences = 0;
  for (const int base : {16383, 70, 2}) {
    for (int k = 60; k <= 132; ++k) {
      for (const std::uint64_t low : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{3}, ~std::uint64_t{0} >> 1}) {
        if (base + 70 - k < 1) continue;  // below the format; denormals come elsewhere
        const Parts one{kJ, base + 70, false};
        const Parts tiny{kJ | low, base + 70 - k, false};
        for (const bool negative : {false, true}) {
          const Parts a{one.significand, one.biased_exponent, negative};
          for (const bool tiny_negative : {false, true}) {
            const Parts b{tiny.significand, tiny.biased_exponent, tiny_negative};
            for (const Op op : {Op::kAdd, Op::kSubtract}) differences += !Same(op, a, b) + !Same(op, b, a);
          }
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// Random finite operands where rounding is decided: exponents close
// together (cancellation, ties), far apart (sticky bits), near the denormal
// range and near overflow; significands with long runs of ones or zeros.
TEST(SoftExtendedTest, RandomOperandsWhereRoundingIsHard) {
  std::mt19937_64 random(2);
  const auto significand = [&] {
    switch (random() % 4) {
      case 0: return kJ | (random() >> 1);
      case 1: return kJ | ((random() >> 1) & ~((std::uint64_t{1} << (random() % 62)) - 1));  // trailing zeros
      case 2: return ~std::uint64_t{0} ^ ((std::uint64_t{1} << (random() % 63)) - 1) * (random() % 2);  // ones
      default: return kJ | (std::uint64_t{1} << (random() % 63));
    }
  };
  const auto exponent = [&](int around) {
    const int e = around + static_cast<int>(random() % 140) - 70;
    return e < 1 ? 1 + static_cast<int>(random() % 3) : (e > 0x7FFE ? 0x7FFE - static_cast<int>(random() % 3) : e);
  };
  int differences = 0;
  constexpr int kCases = 1'000'000;
  for (int i = 0; i < kCases; ++i) {
    const int centre = std::array{16383, 40, 8190, 24570, 0x7FFE - 60}[random() % 5];
    Parts a{significand(), exponent(centre), (random() & 1) != 0};
    Parts b{significand(), exponent(centre), (random() & 1) != 0};
    if (random() % 8 == 0) b = {a.significand ^ (random() & 0xFF), a.biased_exponent, !a.negative};  // cancellation
    if (random() % 16 == 0) a = {random() >> 1, 0, a.negative};  // a denormal
    differences += !Same(kOps[random() % kOps.size()], a, b);
  }
  EXPECT_EQ(differences, 0);
}

// The square root, the rounding to an integer and the store to double, on
// every class and on random values across the whole exponent range (the
// store's subnormal and overflow edges, and halves, included).
TEST(SoftExtendedTest, SquareRootRoundToIntegerAndStoreToDouble) {
  std::mt19937_64 random(3);
  std::vector<Parts> values;
  for (int round = 0; round < 20; ++round) {
    for (const Parts& p : EveryClass(random)) values.push_back(p);
  }
  for (int i = 0; i < 300'000; ++i) {
    const int exponent = std::array{1 + static_cast<int>(random() % 0x7FFE), 16383 - 1022 - static_cast<int>(random() % 70),
                                    16383 + 1023 - 2 + static_cast<int>(random() % 5), 16383 + static_cast<int>(random() % 9) - 4,
                                    16383 + static_cast<int>(random() % 70) - 3}[random() % 5];
    std::uint64_t significand = kJ | (random() >> 1);
    if (random() % 4 == 0) significand &= ~((std::uint64_t{1} << (random() % 63)) - 1);  // short significands: ties
    if (random() % 8 == 0) significand |= (std::uint64_t{1} << 11) - 1;                   // runs of ones
    values.push_back({significand, exponent, (random() & 1) != 0});
  }
  int differences = 0;
  for (const Parts& a : values) {
    unsigned flags = 0;
    const testing::TAnswer want = testing::X87SquareRoot(a);
    const testing::TAnswer got{SquareRoot(a, flags), flags};
    if (!testing::SameAnswer(want, got) && differences++ < 10) {
      ADD_FAILURE() << "sqrt " << Text(a) << ": x87 " << Text(want.value) << " flags " << want.flags << ", ours "
                    << Text(got.value) << " flags " << got.flags;
    }
    unsigned round_flags = 0;
    const testing::TAnswer integer = testing::X87RoundToInteger(a);
    const testing::TAnswer ours{RoundToInteger(a, round_flags), round_flags};
    if (!testing::SameAnswer(integer, ours) && differences++ < 10) {
      ADD_FAILURE() << "rint " << Text(a) << ": x87 " << Text(integer.value) << " flags " << integer.flags
                    << ", ours " << Text(ours.value) << " flags " << ours.flags;
    }
    unsigned store_flags = 0;
    const testing::TStored stored = testing::X87ToDouble(a);
    const std::uint64_t bits = ToDouble(a, store_flags);
    if ((stored.bits != bits || stored.flags != store_flags) && differences++ < 10) {
      ADD_FAILURE() << "store " << Text(a) << ": x87 " << std::hex << stored.bits << " flags " << stored.flags
                    << ", ours " << bits << " flags " << store_flags;
    }
  }
  EXPECT_EQ(differences, 0);
}

// Conversions in (doubles of every kind, integers) and the truncation to a
// 64-bit integer (its range edges included), and both comparisons on
// every pair of classes and on random neighbours.
TEST(SoftExtendedTest, ConversionsAndComparisons) {
  std::mt19937_64 random(4);
  int differences = 0;
  const auto note = [&](bool same, const std::string& what) {
    if (!same && differences++ < 10) ADD_FAILURE() << what;
  };
  for (int i = 0; i < 200'000; ++i) {
    std::uint64_t bits = random();
    switch (i % 5) {
      case 0: bits &= (std::uint64_t{1} << 63) | ((std::uint64_t{1} << 52) - 1); break;  // subnormal or zero
      case 1: bits |= std::uint64_t{0x7FF} << 52; break;                              // infinity or NaN
      case 2: bits &= ~((std::uint64_t{1} << 51) - 1) | (random() % 2); break;        // NaN quiet bit edges
      default: break;
    }
    unsigned flags = 0;
    const testing::TAnswer want = testing::X87FromDouble(bits);
    note(testing::SameAnswer(want, {FromDouble(bits, flags), flags}), "from double " + std::to_string(bits));
  }
  for (int i = 0; i < 200'000; ++i) {
    const std::int64_t n = static_cast<std::int64_t>(random() >> (random() % 64)) * ((random() & 1) ? 1 : -1);
    const std::uint64_t u = random() >> (random() % 64);
    // The compiler's conversions, exact on the x87, as the reference.
    const auto same = [](const Parts& p, long double l) {
      const Parts q = x87::Split(l);
      return p.significand == q.significand && p.biased_exponent == q.biased_exponent && p.negative == q.negative;
    };
    note(same(FromInteger(n), static_cast<long double>(n)), "from integer " + std::to_string(n));
    note(same(FromUnsigned(u), static_cast<long double>(u)), "from unsigned " + std::to_string(u));
  }
  note(FromInteger(std::numeric_limits<std::int64_t>::min()).biased_exponent == 16383 + 63, "INT64_MIN");

  std::vector<Parts> values;
  for (int round = 0; round < 10; ++round) {
    for (const Parts& p : EveryClass(random)) values.push_back(p);
  }
  for (int i = 0; i < 2000; ++i) {
    const int e = 16383 + static_cast<int>(random() % 70) - 3;
    values.push_back({kJ | (random() >> 1), e, (random() & 1) != 0});
    values.push_back({kJ, 16383 + 63, (random() & 1) != 0});                  // 2^63
    values.push_back({~std::uint64_t{0}, 16383 + 62 + static_cast<int>(random() % 3), (random() & 1) != 0});
  }
  for (const Parts& a : values) {
    unsigned flags = 0;
    const testing::TTruncated want = testing::X87ToIntegerTruncated(a);
    const std::int64_t got = ToIntegerTruncated(a, flags);
    note(want.value == got && want.flags == flags, "truncate " + Text(a));
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Parts& a = values[i];
    for (const Parts& b : {values[(i * 7 + 3) % values.size()], a, Parts{a.significand + 1, a.biased_exponent, a.negative}}) {
      for (const bool ordering : {false, true}) {
        unsigned flags = 0;
        const testing::TCompared want = testing::X87Compare(a, b, ordering);
        const TOrder got = ordering ? CompareOrdering(a, b, flags) : CompareQuiet(a, b, flags);
        note(want.order == got && want.flags == flags, "compare " + Text(a) + " " + Text(b));
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace mars::soft
