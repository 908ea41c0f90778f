#pragma once
// libnova's planetary series are plain SSE code. On processors with wide
// vector registers, SSE instructions run many times slower while the upper
// halves of those registers are marked in use by earlier wide-vector code
// elsewhere in the process (measured here: ten times slower inside the
// program than in a bare loop). Clearing the upper halves before an
// evaluation restores the speed; the lower halves, all SSE code uses, are
// left as they are.

namespace mars::sky {

inline void CleanUpperVectorState() noexcept {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool wide = __builtin_cpu_supports("avx");
  if (wide) asm volatile("vzeroupper");
#endif
}

}  // namespace mars::sky
