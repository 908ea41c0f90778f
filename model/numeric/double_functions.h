#pragma once
// Sine, cosine, the two-argument arc tangent and the hypotenuse of doubles,
// the same bits on every processor: each computed with the 80-bit
// arithmetic and functions of extended.h and rounded once more to a double.
// (The C library's, built for each processor by its own compiler, may
// differ in the last bit.) For drawing, where a value must not depend on
// the machine; nothing here throws.

namespace mars::numeric {

double Sin(double x);
double Cos(double x);
// The angle of (x, y) from the x axis, in (-pi, pi], with atan2's signs of
// zero; a non-finite operand gives a NaN.
double ArcTan2(double y, double x);
// sqrt(x^2 + y^2) without overflow or underflow on the way; a non-finite
// operand gives a NaN.
double Hypot(double x, double y);

}  // namespace mars::numeric
