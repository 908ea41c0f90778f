#pragma once
// Sine, cosine and arc tangent of 80-bit values, correctly rounded: the exact
// result rounded once to the 64-bit significand, to nearest, ties to even
// (a tie never occurs: for a nonzero argument the exact result is
// transcendental, so never a midpoint between two 80-bit values), for every
// finite argument, with the same code and the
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

namespace mars::trig {

long double Sin(long double x);
long double Cos(long double x);
long double ArcTan(long double x);

}  // namespace mars::trig
