#pragma once
// Inside the sine, cosine and arc tangent, for the tests and the measuring
// tools that check them: the functions by name, each evaluation with the
// precision that decided it, and one fixed precision's estimate with the
// error bound it claims.

#include <cstdint>
#include <optional>

#include "model/numeric/trig.h"

namespace mars::trig::detail {

enum class Function { kSin, kCos, kArcTan };

// The precisions an evaluation climbs, in 64-bit words.
enum class Precision { k128 = 2, k256 = 4, k768 = 12 };
inline constexpr Precision kPrecisions[] = {Precision::k128, Precision::k256, Precision::k768};

// The correctly rounded value and the words the deciding evaluation used:
// 2 nearly always, 4 or 12 for results very close to a midpoint, 0 when no
// series was summed (zero, tiny, infinite or NaN arguments). Sin, Cos and
// ArcTan are this function's value.
struct Evaluation {
  x87::Parts value;
  int words;
  unsigned flags;  // the invalid-operation flag, or none
};
Evaluation Evaluate(Function function, const x87::Parts& x);

// An argument that needs a series: finite, a valid encoding, |x| >= 2^-33.
bool NeedsSeries(const x87::Parts& x);

// One evaluation at a fixed precision, before its rounding:
// (-1)^negative 0.w1w2... 2^exponent, words[0] the most significant, and the
// bound it claims on its error, in units of its last word. For arguments
// that need a series.
struct Unrounded {
  std::uint64_t words[12];
  int word_count;
  int exponent;
  bool negative;
  std::uint64_t error;
};
Unrounded EstimateAt(Function function, Precision precision, const x87::Parts& x);

// The same evaluation rounded: the correctly rounded value when that
// precision decides the rounding, nothing when it cannot.
std::optional<x87::Parts> RoundedAt(Function function, Precision precision, const x87::Parts& x);

}  // namespace mars::trig::detail
