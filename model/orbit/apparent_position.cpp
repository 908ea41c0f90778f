#include "model/orbit/apparent_position.h"

#include "model/errors.h"
#include "model/numeric/extended.h"
#include "model/text/format_real.h"
#include "model/numeric/round_half_even.h"

namespace mars {
namespace {

constexpr double kBubbleRadius = 0.5;

// value rounded to 1/scale, ties to even, in extended precision.
std::string RoundedText(double value, double scale) {
  const std::int64_t units = RoundHalfEven(Extended(value) * scale);
  return FormatReal(Extended::FromInteger(units) / scale);
}

// A planet's coordinate for drawing: |value| <= |r| <= the double range, so
// the rounding never overflows; its inexact or underflow flags are never
// reported.
double Drawn(const Extended& value) { return ToRealUnchecked(value); }

// The evaluation, noting the trig functions' arguments in `seen` when given.
TApparentPosition Evaluate(const TOrbitParams& params, std::int32_t position, TTrigArguments* seen) {
  const Extended p = Extended::FromInteger(position);
  double t = 0;
  const Extended n_div = Extended::FromInteger(params.n_div);
  Store(t, (Extended(params.t_Max) - params.t_min) * p / n_div + params.t_min - params.t_0);
  // Operands of a sum are formed left to right, so the first failing
  // operation is the one reported.
  const Extended wt2 = Extended(params.w2) * t;
  const Extended wt1 = Extended(params.w1) * t;
  if (seen != nullptr) *seen = {wt1, wt2, false, {}};
  TApparentPosition r;
  double x = 0;
  {
    const Extended mars = Extended(params.r2) * Sin(wt2);
    const Extended earth = -Extended(params.r1) * Sin(wt1);
    Store(x, mars + earth);
    r.mars.x = Drawn(mars);
    r.earth.x = -Drawn(earth);
  }
  double y = 0;
  {
    const Extended mars = Extended(params.r2) * Cos(wt2);
    const Extended earth = -Extended(params.r1) * Cos(wt1);
    Store(y, mars + earth);
    r.mars.y = Drawn(mars);
    r.earth.y = -Drawn(earth);
  }

  r.time = t;
  const Extended quotient = Extended(x) / y;
  if (seen != nullptr) seen->has_quotient = true, seen->quotient = quotient;
  Store(r.angle, ArcTan(quotient) / params.deg + params.tetax_0);
  double distance = 0;
  {
    const Extended xx = Extended(x) * x;
    const Extended yy = Extended(y) * y;
    Store(distance, Sqrt(xx + yy));
  }
  Store(r.diameter, Extended(params.d2) / distance / params.deg);
  r.bubble = TBubblePoint{r.angle, 0.0, kBubbleRadius};
  return r;
}

}  // namespace

TApparentPosition EvaluatePosition(const TOrbitParams& params, std::int32_t position) {
  return Evaluate(params, position, nullptr);
}

TTrigArguments TrigArgumentsAt(const TOrbitParams& params, std::int32_t position) {
  TTrigArguments seen;
  try {
    Evaluate(params, position, &seen);
  } catch (const EMathError&) {
    if (!seen.has_quotient) throw;  // failed before the arc tangent: no arguments
  }
  return seen;
}

std::string TimeText(const TOrbitParams& params, const TApparentPosition& result) {
  return FormatReal(Extended(result.time) + params.t_0);
}

std::string AngleText(const TApparentPosition& result) { return RoundedText(result.angle, 1000); }

std::string DiameterText(const TApparentPosition& result) {
  return RoundedText(result.diameter, 100000);
}

}  // namespace mars
