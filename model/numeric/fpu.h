#pragma once
// The floating-point environment of the model, and the one place where the
// hardware's exception flags become C++ exceptions.
//
// Every computation runs in the x87 80-bit extended format (64-bit
// significand) with round-to-nearest-even. All hardware exceptions stay
// masked; instead each operation is followed by a look at the sticky flags:
//   invalid operation -> EInvalidOp, division by zero -> EZeroDivide,
//   overflow          -> EOverflow;
// underflow, denormal operands and inexact results pass silently (an
// underflowing result is a subnormal number or zero). Before an error leaves,
// the flags are cleared and the control settings re-established, so the next
// computation starts clean.

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the model needs the x87 80-bit extended format for long double");

namespace mars::fpu {

// Establishes the model's settings for the duration of a computation:
// x87 precision control = 64-bit significand, rounding = nearest-even (x87 and
// SSE), all exceptions masked, no invalid/zero-divide/overflow flag pending
// (inexact, underflow and denormal flags are never read and may stay set).
// Restores the caller's control settings on exit. Nesting is allowed.
class Scope {
 public:
  Scope() noexcept;
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  unsigned short x87_control_;
  unsigned int sse_control_;
};

// Puts the control settings back to the model's and clears every flag.
void Reset() noexcept;

// Throws the error of a pending invalid/zero-divide/overflow flag, after
// Reset(); returns normally when none is pending.
void RaisePending();

// Forces v to be computed before this point and hides its value from the
// optimiser, so no operation is folded at compile time or moved across a
// flag test.
inline long double Opaque(long double v) noexcept {
  asm volatile("" : "+m"(v) : : "memory");
  return v;
}

}  // namespace mars::fpu
