#pragma once
// Extended: an 80-bit real whose every operation is checked.
//
// Each arithmetic operator and function rounds its exact result once to the
// 64-bit significand (round to nearest, ties to even) and then raises the
// error the operation flagged (see fpu.h): EInvalidOp, EZeroDivide or
// EOverflow. Expressions written with Extended are therefore evaluated left
// to right, one rounding per operation, and stop at the first failing
// operation, exactly like the formulas read. Use only inside an fpu::Scope.
//
// Store() rounds to a 64-bit double (nearest, ties to even). A value beyond
// the double range raises EOverflow and leaves the destination unchanged;
// a value below it becomes a subnormal number or zero silently.

#include <cmath>

#include "model/numeric/fpu.h"
#include "model/numeric/trig.h"

namespace mars {

class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(long double v) : v_(v) {}  // NOLINT: implicit by design
  constexpr Extended(double v) : v_(static_cast<long double>(v)) {}  // NOLINT: exact

  constexpr long double value() const { return v_; }

  friend Extended operator+(Extended a, Extended b) { return Checked(In(a) + In(b)); }
  friend Extended operator-(Extended a, Extended b) { return Checked(In(a) - In(b)); }
  friend Extended operator*(Extended a, Extended b) { return Checked(In(a) * In(b)); }
  friend Extended operator/(Extended a, Extended b) { return Checked(In(a) / In(b)); }
  // Negation is exact and raises nothing.
  friend Extended operator-(Extended a) { return Extended(-a.v_); }

  // The operand as an opaque value, and the checked result of an operation.
  static long double In(Extended a) { return fpu::Opaque(a.v_); }
  static Extended Checked(long double r) {
    r = fpu::Opaque(r);
    fpu::RaisePending();
    return Extended(r);
  }

 private:
  long double v_ = 0.0L;
};

// Sine, cosine and arc tangent are correctly rounded, and the same on every
// platform (trig.h); they raise EInvalidOp for an infinity or a NaN.
inline Extended Sin(Extended a) { return Extended::Checked(trig::Sin(Extended::In(a))); }
inline Extended Cos(Extended a) { return Extended::Checked(trig::Cos(Extended::In(a))); }
inline Extended ArcTan(Extended a) { return Extended::Checked(trig::ArcTan(Extended::In(a))); }
inline Extended Sqrt(Extended a) { return Extended::Checked(sqrtl(Extended::In(a))); }

// Rounds v to a double; throws EOverflow when it lies beyond the double range.
double ToReal(Extended v);

// dst = ToReal(v); on EOverflow dst keeps its value.
inline void Store(double& dst, Extended v) { dst = ToReal(v); }

}  // namespace mars
