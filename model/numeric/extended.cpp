/*
 * Turns the flag-reporting integer arithmetic of soft and trig into operators and functions that
 * throw. Each arithmetic call passes the operands' parts to one routine with a fresh flag word,
 * wraps the parts that come back, and hands any flag to RaiseFlags. No flag outlives its call, so
 * a failure cannot leak into the next operation.
 */
#include "model/numeric/extended.h"

#include <cstring>

#include "model/errors.h"
#include "model/numeric/soft_extended.h"
#include "model/numeric/trig.h"

namespace mars {
namespace {

// A double from its bits (std::bit_cast, which not every C++ library we
// build with has yet).
double DoubleOf(std::uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

using Binary = x87::Parts (*)(const x87::Parts&, const x87::Parts&, unsigned&);
using Unary = x87::Parts (*)(const x87::Parts&, unsigned&);

// The number of operands in op's signature picks between this overload and the unary one below.
// The result is built before the flags are tested, but a throw discards it.
Extended Checked(Binary op, const Extended& a, const Extended& b) {
  unsigned flags = 0;
  const Extended r = Extended::FromParts(op(a.parts(), b.parts(), flags));
  if (flags != 0) RaiseFlags(flags);
  return r;
}

Extended Checked(Unary op, const Extended& a) {
  unsigned flags = 0;
  const Extended r = Extended::FromParts(op(a.parts(), flags));
  if (flags != 0) RaiseFlags(flags);
  return r;
}

}  // namespace

// Needs no flag check: 64 significand bits hold the magnitude of any int64, even 2^63, exactly.
Extended Extended::FromInteger(std::int64_t v) { return FromParts(soft::FromInteger(v)); }

Extended operator+(const Extended& a, const Extended& b) { return Checked(soft::Add, a, b); }
Extended operator-(const Extended& a, const Extended& b) { return Checked(soft::Subtract, a, b); }
Extended operator*(const Extended& a, const Extended& b) { return Checked(soft::Multiply, a, b); }
Extended operator/(const Extended& a, const Extended& b) { return Checked(soft::Divide, a, b); }

Extended Sin(const Extended& a) { return Checked(trig::Sin, a); }
Extended Cos(const Extended& a) { return Checked(trig::Cos, a); }
Extended ArcTan(const Extended& a) { return Checked(trig::ArcTan, a); }
Extended Sqrt(const Extended& a) { return Checked(soft::SquareRoot, a); }
Extended RoundToInteger(const Extended& a) { return Checked(soft::RoundToInteger, a); }

std::partial_ordering Compare(const Extended& a, const Extended& b) {
  unsigned flags = 0;
  const soft::TOrder order = soft::CompareQuiet(a.parts(), b.parts(), flags);
  if (flags != 0) RaiseFlags(flags);
  switch (order) {
    case soft::TOrder::kLess: return std::partial_ordering::less;
    case soft::TOrder::kEqual: return std::partial_ordering::equivalent;
    case soft::TOrder::kGreater: return std::partial_ordering::greater;
    // Leaves the switch for the final return; with unordered, <, > and == against 0 are all false.
    case soft::TOrder::kUnordered: break;
  }
  return std::partial_ordering::unordered;
}

double ToReal(const Extended& v) {
  unsigned flags = 0;
  const std::uint64_t bits = soft::ToDouble(v.parts(), flags);
  // Throwing before the return is what lets Store leave its destination untouched.
  if (flags != 0) RaiseFlags(flags);
  return DoubleOf(bits);
}

double ToRealUnchecked(const Extended& v) {
  unsigned ignored = 0;
  return DoubleOf(soft::ToDouble(v.parts(), ignored));
}

// With several flags set only the first test that matches throws: invalid together with overflow
// gives EInvalidOp.
void RaiseFlags(unsigned flags) {
  if (flags & soft::kInvalid) throw EInvalidOp();
  if (flags & soft::kZeroDivide) throw EZeroDivide();
  if (flags & soft::kOverflow) throw EOverflow();
}

}  // namespace mars
