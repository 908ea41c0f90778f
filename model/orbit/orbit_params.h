#pragma once
// The parameters of the two-planet model: circular, coplanar orbits round
// the Sun, both planets on the same ray at time 0 (opposition).
//
// A plain record of numbers; nothing in it is validated. Lengths share one
// unit (thousands of km by default), times are in days, angular speeds in
// radians per day, the chart ranges and the angle offset in degrees.

#include <cstdint>

namespace mars {

struct TOrbitParams {
  double r1 = 0;         // radius of Earth's orbit
  double r2 = 0;         // radius of Mars's orbit
  double w1 = 0;         // Earth's angular speed
  double w2 = 0;         // Mars's angular speed, derived by DeriveMarsRate
  double d2 = 0;         // diameter of Mars
  double t_min = 0;      // time at slider position 0
  double t_Max = 0;      // time at the last slider position
  double t_0 = 0;        // time of opposition on the t_min..t_Max scale
  double tetay_min = 0;  // vertical chart range
  double tetay_Max = 0;
  double tetax_min = 0;  // horizontal chart range
  double tetax_Max = 0;
  double tetax_0 = 0;    // offset added to every computed angle
  std::int32_t n_div = 0;  // number of time divisions (slider 0..n_div)
  std::int32_t delay = 0;  // animation timer interval, ms
  double pi_val = 0;     // pi, computed once at start-up
  double deg = 0;        // radians per degree, pi_val / 180
};

// pi_val = arctan(1) * 4 in extended precision, stored; deg = pi_val / 180,
// stored.
void DerivePi(TOrbitParams& params);

// w2 = w1 * (r1 / r2)^1.5 without a power function: a = w1 * w1, then three
// times a = a * (r1 / r2) with the quotient formed afresh, w2 = sqrt(a)
// stored. Raises EZeroDivide (r2 = 0, r1 != 0), EInvalidOp (r1 = r2 = 0, or
// a < 0 because r1 and r2 differ in sign) or EOverflow; w2 then keeps its
// previous value.
void DeriveMarsRate(TOrbitParams& params);

// Every field to its default (see ParamFields), with pi_val, deg and w2
// derived, in this order: pi_val, deg, then the rows of ParamFields().
void ResetToDefaults(TOrbitParams& params);

}  // namespace mars
