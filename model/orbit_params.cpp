/*
 * Derives pi, the degree and Mars's rate inside an fpu::Scope, and resets the record field by
 * field from the defaults.
 */
#include "model/orbit_params.h"

#include "model/extended.h"

namespace mars {

void DerivePi(TOrbitParams& params) {
  fpu::Scope scope;
  Store(params.pi_val, ArcTan(1.0L) * 4.0L);
  Store(params.deg, Extended(params.pi_val) / 180.0L);
}

void DeriveMarsRate(TOrbitParams& params) {
  fpu::Scope scope;
  const Extended w1 = params.w1;
  Extended a = w1 * w1;
  // Three factors under the root make the power 1.5: with w1 = 8 and r1 / r2 = 0.25, a goes from
  // 64 to 1 and w2 is 1.
  for (int i = 0; i < 3; ++i) a = a * (Extended(params.r1) / params.r2);
  Store(params.w2, Sqrt(a));
}

void ResetToDefaults(TOrbitParams& params) {
  DerivePi(params);
  params.r1 = defaults::r1;
  params.r2 = defaults::r2;
  params.w1 = defaults::w1;
  // Must follow the three assignments above, or w2 would be computed from the old values.
  DeriveMarsRate(params);
  params.d2 = defaults::d2;
  params.t_min = defaults::t_min;
  params.t_Max = defaults::t_Max;
  params.t_0 = defaults::t_0;
  params.n_div = defaults::n_div;
  params.tetay_min = defaults::tetay_min;
  params.tetay_Max = defaults::tetay_Max;
  params.tetax_min = defaults::tetax_min;
  params.tetax_Max = defaults::tetax_Max;
  params.delay = defaults::delay;
  params.tetax_0 = defaults::tetax_0;
}

}  // namespace mars
