#pragma once
// Correctly rounded 80-bit results from MPFR, the reference the model's own
// sine, cosine and arc tangent are checked against (tests and sweeps only).

#include <cstdint>

#include "model/numeric/trig_detail.h"

namespace mars::reference {

// f(x) rounded to nearest, ties to even, to the 80-bit format (its exponent
// range and subnormal numbers included).
long double RoundedFunction(trig::detail::Function f, long double x);

// The first `words` 64-bit words of a constant's fraction (value in [0, 1)),
// truncated, most significant first.
enum class Constant { kPiOver4, kTwoOverPi };
void ConstantWords(Constant c, int words, std::uint64_t* out);
// atan(j/64) likewise.
void ArcTanWords(int j, int words, std::uint64_t* out);

// How far an unrounded evaluation lies from the exact value, in units of its
// last word; negative when even its sign is wrong.
double ErrorInUnits(trig::detail::Function f, long double x, const trig::detail::Unrounded& estimate);

// The same two 80-bit values, bit for bit (a NaN equals a NaN).
bool SameBits(long double a, long double b);

}  // namespace mars::reference
