#pragma once
// Where Mars is seen from Earth, and how large, at one slider position.

#include <cstdint>
#include <string>

#include "model/numeric/extended.h"
#include "model/orbit/orbit_params.h"

namespace mars {

// A chart point: a bubble centred at (x, y) with a radius in vertical-axis
// units, drawn red, without a label.
struct TBubblePoint {
  double x = 0;
  double y = 0;
  double radius = 0;
};

// A point in the orbits' plane: the Sun at the origin, the second axis
// through both planets at opposition.
struct TPlanePoint {
  double x = 0;
  double y = 0;
};

struct TApparentPosition {
  double time = 0;      // t, days from opposition
  double angle = 0;     // direction of Mars seen from Earth, degrees, tetax_0 added
  double diameter = 0;  // angular diameter, degrees
  TBubblePoint bubble;  // (angle, 0), radius 0.5
  // Where the evaluation put the planets, (r sin(w t), r cos(w t)) as it
  // formed them, rounded to doubles for drawing (never beyond the radii, so
  // never out of range). The model's own values above do not depend on them.
  TPlanePoint earth;
  TPlanePoint mars;
};

// Evaluates the model at an integer slider position. Sun at the origin,
// Earth at r1 (sin w1 t, cos w1 t), Mars at r2 (sin w2 t, cos w2 t); (x, y)
// is Earth -> Mars. Every step in extended precision, stored as a double
// where named:
//   t        = ((t_Max - t_min) * p) / n_div + t_min - t_0
//   x        = r2 sin(w2 t) + (-r1) sin(w1 t)
//   y        = r2 cos(w2 t) + (-r1) cos(w1 t)
//   angle    = arctan(x / y) / deg + tetax_0   (one-argument arc tangent)
//   distance = sqrt(x x + y y)
//   diameter = d2 / distance / deg             (small-angle diameter)
// Raises EZeroDivide / EInvalidOp / EOverflow at the failing step (n_div = 0,
// y = 0, a store beyond the double range). Reads params, changes nothing.
TApparentPosition EvaluatePosition(const TOrbitParams& params, std::int32_t position);

// The arguments EvaluatePosition gives its sine, cosine and arc tangent at
// a position, exactly as it forms them: w1 t and w2 t, and x / y (nothing
// for the quotient when the evaluation fails before it). For checking and
// measuring those functions on the model's own arguments.
struct TTrigArguments {
  Extended w1t, w2t;
  bool has_quotient = false;
  Extended quotient;
};
// Raises what EvaluatePosition raises before the arc tangent (n_div = 0, a
// store beyond the double range).
TTrigArguments TrigArgumentsAt(const TOrbitParams& params, std::int32_t position);

// FormatReal(t + t_0): the time on the t_min..t_Max scale.
std::string TimeText(const TOrbitParams& params, const TApparentPosition& result);
// FormatReal(RoundHalfEven(angle * 1000) / 1000), formatted unstored.
std::string AngleText(const TApparentPosition& result);
// FormatReal(RoundHalfEven(diameter * 100000) / 100000), formatted unstored.
std::string DiameterText(const TApparentPosition& result);

}  // namespace mars
