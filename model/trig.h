#pragma once
// Sine, cosine and arc tangent of 80-bit values, correctly rounded: the exact
// result rounded once to the 64-bit significand, to nearest, ties to even
// (a tie never occurs), for every finite argument, with the same code and the
// same answers on every platform.
//
// The work is integer arithmetic on fractions of 64-bit words:
// - the argument of the sine and cosine is reduced by pi/2 exactly, with as
//   many bits of 2/pi as the argument's exponent needs (up to 2^16384);
// - the series are summed with 128 bits first; when the result lies too
//   close to the midpoint between two 80-bit values for 128 bits to decide
//   its rounding, the evaluation is repeated with 256 and then 768 bits.
//
// An infinity or a NaN gives a NaN and raises the invalid-operation flag;
// nothing else is ever flagged except inexact and underflow, which the model
// never reads. The arc tangent of an infinity is +-pi/2 rounded, as usual.

#include <cstdint>

namespace mars::trig {

long double Sin(long double x);
long double Cos(long double x);
long double ArcTan(long double x);

// How many 64-bit words the last call on this thread needed to decide its
// rounding: 2 nearly always, 4 or 12 for arguments whose result lies very
// close to a midpoint, 0 when no series was summed (zero, tiny, infinite or
// NaN arguments).
int LastPrecisionWords();

// The three functions by name, for code that goes through all of them.
enum class Function { kSin, kCos, kArcTan };
long double Evaluate(Function function, long double x);

// For tests: one evaluation with a fixed number of words (2, 4 or 12) for
// an argument that needs a series (finite, |x| >= 2^-33). Sets `decided`
// to whether that precision could decide the rounding; the result is the
// correctly rounded value when it could.
long double EvaluateWith(Function function, int words, long double x, bool* decided);

// The same evaluation before its rounding: (-1)^negative 0.w1w2... 2^exponent,
// with words[0] the most significant, and the bound it claims on its error,
// in units of its last word.
struct Unrounded {
  std::uint64_t words[12];
  int word_count;
  int exponent;
  bool negative;
  std::uint64_t error;
};
Unrounded EstimateWith(Function function, int words, long double x);

}  // namespace mars::trig
