#include "sky/real_mars.h"

#include "sky/apparent_place.h"
#include "sky/planet_theory.h"
#include "sky/vector_state.h"

#include <libnova/transform.h>

#include <cmath>

namespace mars::sky {
namespace {

// The search steps, days: the distance from the event (below) changes by
// at most 2.4 degrees a day (Mercury's, 1.4 Mars's), so a crossing is a
// change of a few tens of degrees; the wrap at an outer planet's
// conjunction a change of nearly 360. Mars's as they have always been.
double NearestStep(TPlanet planet) {
  switch (planet) {
    case TPlanet::kMercury:
      return 2;
    case TPlanet::kVenus:
    case TPlanet::kMars:
      return 8;
    default:
      return 6;
  }
}
double NextStep(TPlanet planet) { return planet == TPlanet::kMars ? 5 : NearestStep(planet) / 2; }

// Distance from the event as a signed angle: 0 at the event, growing
// through it (an outer planet falls behind the Sun's opposite point, an
// inner one behind the Sun, both moving back), from the apparent
// longitudes of date, as almanacs define the moment.
double Beyond(TPlanet planet, double jd) {
  return LongitudeDifference(Facts(planet).inner ? 0.0 : 180.0, ApparentElongation(planet, jd));
}

}  // namespace

double LongitudeDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

TRealPlanet RealPlanet(TPlanet planet, double julian_day) {
  const auto lock = LockTheory();
  CleanUpperVectorState();
  const TPlanetTheory& theory = Theory(planet);
  ln_equ_posn equatorial{};
  theory.equatorial(julian_day, &equatorial);
  ln_lnlat_posn ecliptic{};
  ln_get_ecl_from_equ(&equatorial, julian_day, &ecliptic);
  TRealPlanet m;
  m.longitude = std::fmod(ecliptic.lng + 360.0, 360.0);
  m.latitude = ecliptic.lat;
  m.diameter = 2 * theory.semidiameter(julian_day) / 3600;  // semidiameter in arcseconds
  m.distance = theory.earth_distance(julian_day);
  return m;
}

double NearestEvent(TPlanet planet, double julian_day) {
  // Mars's: 400 days either side, a synodic period being 780.
  const double search = planet == TPlanet::kMars ? 400 : Facts(planet).longest / 2 + 5;
  const double step = NearestStep(planet);
  double best = julian_day, best_gap = 1e9;
  double a = Beyond(planet, julian_day - search);
  for (double jd = julian_day - search; jd < julian_day + search; jd += step) {
    const double b = Beyond(planet, jd + step);
    const bool crossing = a <= 0 && b > 0 && b - a < 90;
    a = b;
    if (crossing) {
      double lo = jd, hi = jd + step;
      while (hi - lo > 1.0 / 86400) {
        const double mid = (lo + hi) / 2;
        (Beyond(planet, mid) <= 0 ? lo : hi) = mid;
      }
      if (std::fabs(lo - julian_day) < best_gap) {
        best = lo;
        best_gap = std::fabs(lo - julian_day);
      }
    }
  }
  return best;
}

double NextEvent(TPlanet planet, double julian_day) {
  // The nearest may have passed; the one after it comes a synodic period
  // on, well within the nearest's search from there.
  const double nearest = NearestEvent(planet, julian_day);
  return nearest >= julian_day ? nearest : NearestEvent(planet, nearest + Facts(planet).synodic_period);
}

double TEvents::Next() {
  if (!started_) {
    started_ = true;
    from_ = NextEvent(planet_, from_);
    return from_;
  }
  // Negative before the event, positive after; it crosses zero once in the
  // window.
  const TPlanetFacts& facts = Facts(planet_);
  const double step = NextStep(planet_);
  double lo = from_ + facts.shortest;
  while (Beyond(planet_, lo + step) <= 0 && lo < from_ + facts.longest) lo += step;
  double hi = lo + step;
  while (hi - lo > 1.0 / 1440) {
    const double mid = (lo + hi) / 2;
    (Beyond(planet_, mid) <= 0 ? lo : hi) = mid;
  }
  from_ = lo;
  return from_;
}

TClosestApproach ClosestApproach(TPlanet planet, double event) {
  // The distance has one minimum near the event: Mars's up to ten days off
  // (its orbit's eccentricity), the others' a day or two at most. A golden
  // section search to a minute.
  const auto lock = LockTheory();
  CleanUpperVectorState();
  const TPlanetTheory& theory = Theory(planet);
  const double reach = planet == TPlanet::kMars ? 30 : 10;
  constexpr double kRatio = 0.6180339887498949;
  double lo = event - reach, hi = event + reach;
  double x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
  double f1 = theory.earth_distance(x1), f2 = theory.earth_distance(x2);
  while (hi - lo > 1.0 / 1440) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kRatio * (hi - lo);
      f1 = theory.earth_distance(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kRatio * (hi - lo);
      f2 = theory.earth_distance(x2);
    }
  }
  TClosestApproach c;
  c.julian_day = (lo + hi) / 2;
  c.distance = theory.earth_distance(c.julian_day);
  c.diameter = 2 * theory.semidiameter(c.julian_day);
  return c;
}

}  // namespace mars::sky
