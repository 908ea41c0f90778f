/*
 * Fills the derived numbers of the parameter record and resets the whole record, rounding to
 * double only at each Store.
 */
#include "model/orbit/orbit_params.h"

#include "model/numeric/extended.h"
#include "model/orbit/param_fields.h"

namespace mars {

void DerivePi(TOrbitParams& params) {
  Store(params.pi_val, ArcTan(1.0) * 4.0);
  Store(params.deg, Extended(params.pi_val) / 180.0);
}

void DeriveMarsRate(TOrbitParams& params) {
  const Extended w1 = params.w1;
  Extended a = w1 * w1;
  for (int i = 0; i < 3; ++i) a = a * (Extended(params.r1) / params.r2);
  Store(params.w2, Sqrt(a));
}

void ResetToDefaults(TOrbitParams& params) {
  DerivePi(params);
  for (const TParamField& field : ParamFields()) {
    if (field.kind == TFieldKind::kDerived) {
      // The w2 row stands after r1, r2 and w1 in the table, so the rate is derived from values
      // already reset.
      DeriveMarsRate(params);
    } else {
      SetDefault(params, field);
    }
  }
}

}  // namespace mars
