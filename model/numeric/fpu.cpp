#include "model/numeric/fpu.h"

#include <xmmintrin.h>

#include "model/errors.h"

namespace mars::fpu {
namespace {

// x87 control word: all six exceptions masked (bits 0-5), precision control
// 64-bit significand (bits 8-9 = 11), rounding to nearest (bits 10-11 = 00).
constexpr unsigned short kX87Model = 0x003F | 0x0300;
// SSE: all exceptions masked, round to nearest, no flush-to-zero, no
// denormals-are-zero, flags clear.
constexpr unsigned int kSseModel = 0x1F80;

// x87 status-word exception bits (IE, DE, ZE, OE, UE, PE) and their SSE twins.
constexpr unsigned kInvalid = 0x01, kZeroDivide = 0x04, kOverflow = 0x08;

// Read and written with the instructions themselves, the same with every C
// library.
unsigned short X87Control() noexcept {
  unsigned short cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

// Bit 6 of the x87 control word is reserved and always reads as 1, whatever
// was written.
constexpr unsigned short kX87Reserved = 0x40;
// The six exception flags: bits 0 to 5 of the x87 status word and of the
// SSE control and status register alike (invalid, denormal, zero divide,
// overflow, underflow, precision); the rest of MXCSR is its mode bits.
constexpr unsigned kExceptionFlags = 0x3Fu;

void SetX87Control(unsigned short control) noexcept {
  // Writing the control word is costly; skip it when nothing changes.
  if ((X87Control() | kX87Reserved) == (control | kX87Reserved)) return;
  asm volatile("fldcw %0" : : "m"(control));
}

// The pending exception bits of both units, in the x87 status-word layout.
unsigned PendingFlags() noexcept {
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status));
  return (status | _mm_getcsr()) & kExceptionFlags;
}

constexpr unsigned kReported = kInvalid | kZeroDivide | kOverflow;

// Control settings to the model's. Only the reported flags matter (the
// others are never looked at), so the costly clearing is skipped while none
// of them is pending.
void Establish() noexcept {
  SetX87Control(kX87Model);
  if (PendingFlags() & kReported) {
    asm volatile("fnclex");
    _mm_setcsr(kSseModel);
  } else if ((_mm_getcsr() & ~kExceptionFlags) != kSseModel) {
    _mm_setcsr(kSseModel);
  }
}

}  // namespace

Scope::Scope() noexcept : x87_control_(X87Control()), sse_control_(_mm_getcsr()) { Establish(); }

Scope::~Scope() {
  SetX87Control(x87_control_);
  // The caller's mode bits come back; flags raised in here stay ours.
  const unsigned int sse = sse_control_ & ~kExceptionFlags;
  if ((_mm_getcsr() & ~kExceptionFlags) != sse) _mm_setcsr(sse);
}

void Reset() noexcept {
  SetX87Control(kX87Model);
  asm volatile("fnclex");
  _mm_setcsr(kSseModel);
}

void RaisePending() {
  const unsigned flags = PendingFlags();
  if ((flags & kReported) == 0) return;
  Reset();
  if (flags & kInvalid) throw EInvalidOp();
  if (flags & kZeroDivide) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace mars::fpu
