#include "model/fpu.h"

#include <cfenv>
#include <fpu_control.h>
#include <xmmintrin.h>

#include "model/errors.h"

namespace mars::fpu {
namespace {

// x87: all six exceptions masked, 64-bit significand, round to nearest.
constexpr fpu_control_t kX87Model = _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                                    _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM |
                                    _FPU_EXTENDED | _FPU_RC_NEAREST;
// SSE: all exceptions masked, round to nearest, no flush-to-zero, no
// denormals-are-zero, flags clear.
constexpr unsigned int kSseModel = 0x1F80;

void Establish() noexcept {
  fpu_control_t cw = kX87Model;
  _FPU_SETCW(cw);
  _mm_setcsr(kSseModel);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace

Scope::Scope() noexcept {
  fpu_control_t cw;
  _FPU_GETCW(cw);
  x87_control_ = cw;
  sse_control_ = _mm_getcsr();
  Establish();
}

Scope::~Scope() {
  fpu_control_t cw = x87_control_;
  _FPU_SETCW(cw);
  // The caller's mode bits come back; flags raised in here stay ours.
  _mm_setcsr(sse_control_ & ~0x3Fu);
}

void Reset() noexcept { Establish(); }

void RaisePending() {
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (flags == 0) return;
  Reset();
  if (flags & FE_INVALID) throw EInvalidOp();
  if (flags & FE_DIVBYZERO) throw EZeroDivide();
  throw EOverflow();
}

bool InvalidOrOverflowPending() noexcept {
  return std::fetestexcept(FE_INVALID | FE_OVERFLOW) != 0;
}

}  // namespace mars::fpu
