/*
 * Runs single operations on the x87 through inline assembly and, for the four basic ones, also in
 * integer arithmetic, with answers in one form that can be compared. Each hardware function joins
 * the operand's fields into a long double or copies in a double's bits, loads its own control
 * word, clears old exception flags, executes, and reads the status word last. No function
 * therefore depends on the rounding mode or flags an earlier one left behind.
 */
#pragma once
// The x87 itself as the reference for our integer extended arithmetic: one
// operation of the hardware, precision 64 bits, rounding to nearest, every
// exception masked, with the invalid, zero-divide and overflow flags it
// raised. x86-64 only.

#include <cstdint>
#include <cstring>

#include "model/numeric/soft_extended.h"
#include "tests/reference/x87_native.h"

namespace mars::testing {

enum class TOp { kAdd, kSubtract, kMultiply, kDivide };

struct TAnswer {
  x87::Parts value;
  // Bits at their status word positions, so that hardware and integer flags compare directly.
  unsigned flags;
};

inline TAnswer X87(TOp op, const x87::Parts& a, const x87::Parts& b) {
  const long double x = x87::Join(a), y = x87::Join(b);
  long double r;
  unsigned short status;
  const unsigned short control = 0x037F;
  // st(0) = x, st(1) = y; the result replaces st(0), and y is popped after.
#define MARS_X87(instruction)                                                    \
  asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[y]\n\tfldt %[x]\n\t" instruction \
               "\n\tfstpt %[r]\n\tfstp %%st(0)\n\tfnstsw %[sw]"                  \
               : [r] "=m"(r), [sw] "=m"(status)                                  \
               : [x] "m"(x), [y] "m"(y), [cw] "m"(control)                       \
               : "memory")
  // y is loaded first so that x ends on top, which fixes the order of the operands: 5 and 3 give 2
  // when subtracted, not -2.
  switch (op) {
    case TOp::kAdd: MARS_X87("fadd %%st(1), %%st"); break;
    case TOp::kSubtract: MARS_X87("fsub %%st(1), %%st"); break;
    case TOp::kMultiply: MARS_X87("fmul %%st(1), %%st"); break;
    case TOp::kDivide: MARS_X87("fdiv %%st(1), %%st"); break;
  }
#undef MARS_X87
  // Loading and storing 80 bits converts nothing, so these flags come from the arithmetic
  // instruction alone. The mask drops the rest of the status word, such as the condition codes and
  // the stack top.
  return {x87::Split(r), status & soft::kReported};
}

// The same operation in our integer arithmetic.
inline TAnswer Soft(TOp op, const x87::Parts& a, const x87::Parts& b) {
  // Starts clear, as fnclex does for the hardware, so the flags belong to this operation only.
  unsigned flags = 0;
  x87::Parts r;
  switch (op) {
    case TOp::kAdd: r = soft::Add(a, b, flags); break;
    case TOp::kSubtract: r = soft::Subtract(a, b, flags); break;
    case TOp::kMultiply: r = soft::Multiply(a, b, flags); break;
    case TOp::kDivide: r = soft::Divide(a, b, flags); break;
  }
  return {r, flags};
}

// An instruction on the one operand in st(0): the square root, the
// rounding to an integer.
inline TAnswer X87OnTop(bool square_root, const x87::Parts& a) {
  const long double x = x87::Join(a);
  long double r;
  unsigned short status;
  const unsigned short control = 0x037F;
// With a single operand, the storing pop already leaves the stack as it was found.
#define MARS_X87(instruction)                                                                     \
  asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[x]\n\t" instruction "\n\tfstpt %[r]\n\tfnstsw %[sw]" \
               : [r] "=m"(r), [sw] "=m"(status)                                                   \
               : [x] "m"(x), [cw] "m"(control)                                                    \
               : "memory")
  if (square_root) {
    MARS_X87("fsqrt");
  } else {
    // Rounds by the control word, to nearest with ties to even: 2.5 gives 2 and 3.5 gives 4.
    MARS_X87("frndint");
  }
#undef MARS_X87
  return {x87::Split(r), status & soft::kReported};
}
inline TAnswer X87SquareRoot(const x87::Parts& a) { return X87OnTop(true, a); }
inline TAnswer X87RoundToInteger(const x87::Parts& a) { return X87OnTop(false, a); }

// The store to a 64-bit double (its bits).
struct TStored {
  std::uint64_t bits;
  unsigned flags;
};
inline TStored X87ToDouble(const x87::Parts& a) {
  const long double x = x87::Join(a);
  double r;
  unsigned short status;
  const unsigned short control = 0x037F;
  // The store itself does the rounding to 53 bits and raises the flags, so the status is read
  // after it: 2^1024 is too large for a double and gives infinity with overflow.
  asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[x]\n\tfstpl %[r]\n\tfnstsw %[sw]"
               : [r] "=m"(r), [sw] "=m"(status)
               : [x] "m"(x), [cw] "m"(control)
               : "memory");
  // Returned as bits so that the sign of a zero and a NaN's payload can be compared too.
  std::uint64_t bits;
  std::memcpy(&bits, &r, sizeof bits);
  return {bits, status & soft::kReported};
}

// Loading a double, truncating to a 64-bit integer, and comparing (quietly
// with fucompp, or ordering with fcompp).
inline TAnswer X87FromDouble(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  long double r;
  unsigned short status;
  const unsigned short control = 0x037F;
  // Every double fits the 80-bit format exactly; a signaling NaN is made quiet by the load and
  // raises invalid.
  asm volatile("fldcw %[cw]\n\tfnclex\n\tfldl %[d]\n\tfstpt %[r]\n\tfnstsw %[sw]"
               : [r] "=m"(r), [sw] "=m"(status)
               : [d] "m"(d), [cw] "m"(control)
               : "memory");
  return {x87::Split(r), status & soft::kReported};
}
struct TTruncated {
  std::int64_t value;
  unsigned flags;
};
inline TTruncated X87ToIntegerTruncated(const x87::Parts& a) {
  const long double x = x87::Join(a);
  std::int64_t r;
  unsigned short status;
  // Differs from 0x037F only in the two rounding bits, which fistpll obeys: -2.7 gives -2. A NaN
  // or a value outside 64 bits stores -2^63 and raises invalid.
  const unsigned short control = 0x0F7F;  // rounding toward zero
  asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[x]\n\tfistpll %[r]\n\tfnstsw %[sw]"
               : [r] "=m"(r), [sw] "=m"(status)
               : [x] "m"(x), [cw] "m"(control)
               : "memory");
  return {r, status & soft::kReported};
}
struct TCompared {
  soft::TOrder order;
  unsigned flags;
};
inline TCompared X87Compare(const x87::Parts& a, const x87::Parts& b, bool ordering) {
  const long double x = x87::Join(a), y = x87::Join(b);
  unsigned short status;
  const unsigned short control = 0x037F;
  // Both instructions compare x with y and pop both. They differ in the flags: fcompp raises
  // invalid for any NaN, fucompp not for a quiet one.
  if (ordering) {
    asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[y]\n\tfldt %[x]\n\tfcompp\n\tfnstsw %[sw]"
                 : [sw] "=m"(status)
                 : [x] "m"(x), [y] "m"(y), [cw] "m"(control)
                 : "memory");
  } else {
    asm volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[y]\n\tfldt %[x]\n\tfucompp\n\tfnstsw %[sw]"
                 : [sw] "=m"(status)
                 : [x] "m"(x), [y] "m"(y), [cw] "m"(control)
                 : "memory");
  }
  // C3, C2, C0: 000 greater, 001 less, 100 equal, 111 unordered.
  const unsigned sw = status;
  // Gathers bits 14, 10 and 8 into one number from 0 to 7. Equal operands set only C3, so c is 4;
  // unordered ones set all three, so c is 7 and reaches the last case.
  const unsigned c = ((sw >> 14) & 1u) << 2 | ((sw >> 10) & 1u) << 1 | ((sw >> 8) & 1u);
  const soft::TOrder order = c == 0 ? soft::TOrder::kGreater
                             : c == 1 ? soft::TOrder::kLess
                             : c == 4 ? soft::TOrder::kEqual
                                      : soft::TOrder::kUnordered;
  return {order, status & soft::kReported};
}

// Compares fields, not numbers: +0 and -0 differ, and NaNs match only with the same sign and
// payload.
inline bool SameAnswer(const TAnswer& p, const TAnswer& q) {
  return p.value.significand == q.value.significand && p.value.biased_exponent == q.value.biased_exponent &&
         p.value.negative == q.value.negative && p.flags == q.flags;
}

}  // namespace mars::testing
