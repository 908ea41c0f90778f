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
// An infinity or a NaN gives the default NaN and raises the
// invalid-operation flag; nothing else is ever flagged. The arc tangent of an infinity is +-pi/2 rounded, as usual.

#include "model/numeric/x87_format.h"

namespace mars::trig {

// The result, and the invalid-operation flag (soft_extended.h's bit) added
// to `flags` for an infinity, a NaN or an encoding the x87 refuses.
x87::Parts Sin(const x87::Parts& x, unsigned& flags);
x87::Parts Cos(const x87::Parts& x, unsigned& flags);
x87::Parts ArcTan(const x87::Parts& x, unsigned& flags);

}  // namespace mars::trig
