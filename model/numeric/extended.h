#pragma once
// Extended: an 80-bit real whose every operation is checked.
//
// The value is the x87's extended format (a 64-bit significand, a 15-bit
// exponent, a sign) held as integers, and every operation is our own integer
// arithmetic with the x87's results to the last bit (soft_extended.h), the
// same on every processor. Each arithmetic operator and function rounds its
// exact result once to the 64-bit significand (round to nearest, ties to
// even) and then raises the error the operation flagged: EInvalidOp,
// EZeroDivide or EOverflow. Expressions written with Extended are therefore
// evaluated left to right, one rounding per operation, and stop at the first
// failing operation, exactly like the formulas read.
//
// Store() rounds to a 64-bit double (nearest, ties to even). A value beyond
// the double range raises EOverflow and leaves the destination unchanged;
// a value below it becomes a subnormal number or zero silently.

#include <compare>
#include <cstdint>
#include <cstring>

#include "model/numeric/soft_extended.h"
#include "model/numeric/x87_format.h"

namespace mars {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  // Exact. A double's value always fits; the model never holds a
  // signalling NaN, so the load's invalid flag never arises.
  Extended(double v) {  // NOLINT: implicit by design
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    unsigned ignored = 0;
    p_ = soft::FromDouble(bits, ignored);
  }
  static Extended FromInteger(std::int64_t v);
  static constexpr Extended FromParts(const x87::Parts& p) {
    Extended e;
    e.p_ = p;
    return e;
  }

  constexpr const x87::Parts& parts() const { return p_; }

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  // Negation is exact and raises nothing (the sign bit flips, on any
  // encoding).
  friend constexpr Extended operator-(const Extended& a) {
    Extended r = a;
    r.p_.negative = !r.p_.negative;
    return r;
  }

  // The same 80 bits (so +0 and -0 differ); Compare() is the numeric order.
  friend constexpr bool operator==(const Extended& a, const Extended& b) { return a.p_ == b.p_; }

 private:
  x87::Parts p_{};
};

// Sine, cosine and arc tangent are correctly rounded (trig.h); they raise
// EInvalidOp for an infinity or a NaN. The square root is the x87's, rounded
// once; EInvalidOp for a negative operand.
Extended Sin(const Extended& a);
Extended Cos(const Extended& a);
Extended ArcTan(const Extended& a);
Extended Sqrt(const Extended& a);

// The nearest integer, ties to even (EInvalidOp for a signalling NaN).
Extended RoundToInteger(const Extended& a);

// The numeric order (-0 equals +0; a NaN is unordered with everything), as
// the x87's quiet comparison gives it; EInvalidOp for a signalling NaN or an
// encoding the x87 refuses.
std::partial_ordering Compare(const Extended& a, const Extended& b);

// Rounds v to a double; throws EOverflow when it lies beyond the double range.
double ToReal(const Extended& v);

// v rounded to a double with no error raised: for values known to lie in
// the double's range (an overflow would give an infinity).
double ToRealUnchecked(const Extended& v);

// dst = ToReal(v); on EOverflow dst keeps its value.
inline void Store(double& dst, const Extended& v) { dst = ToReal(v); }

// Throws the error of the first flag set, in the x87's order of priority:
// invalid operation, zero divide, overflow (soft_extended.h's bits); returns
// when none is.
void RaiseFlags(unsigned flags);

}  // namespace mars
