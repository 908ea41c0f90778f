#include "sky/real_mars.h"

#include "sky/apparent_place.h"
#include "sky/vector_state.h"

#include <libnova/mars.h>
#include <libnova/transform.h>

#include <cmath>

namespace mars::sky {

double LongitudeDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

TRealMars RealMars(double julian_day) {
  CleanUpperVectorState();
  ln_equ_posn equatorial{};
  ln_get_mars_equ_coords(julian_day, &equatorial);
  ln_lnlat_posn ecliptic{};
  ln_get_ecl_from_equ(&equatorial, julian_day, &ecliptic);
  TRealMars m;
  m.longitude = std::fmod(ecliptic.lng + 360.0, 360.0);
  m.latitude = ecliptic.lat;
  m.diameter = 2 * ln_get_mars_sdiam(julian_day) / 3600;  // semidiameter in arcseconds
  return m;
}

double NearestOpposition(double julian_day) {
  // Distance from opposition as a signed angle: 0 at opposition, growing
  // through it (Mars falls behind the Sun in longitude). The apparent
  // longitudes of both, of date, as almanacs define the moment.
  auto beyond = [](double jd) { return LongitudeDifference(180.0, ApparentElongation(jd)); };
  constexpr double kSearch = 400;  // days either side: a synodic period is 780
  double best = julian_day, best_gap = 1e9;
  // Steps of 8 days: the elongation changes by about 1.4 degrees a day
  // around opposition, so a crossing is a change of a few tens of degrees;
  // the wrap at conjunction is a change of nearly 360.
  constexpr double kStep = 8;
  double a = beyond(julian_day - kSearch);
  for (double jd = julian_day - kSearch; jd < julian_day + kSearch; jd += kStep) {
    const double b = beyond(jd + kStep);
    const bool crossing = a <= 0 && b > 0 && b - a < 90;
    a = b;
    if (crossing) {
      double lo = jd, hi = jd + kStep;
      while (hi - lo > 1.0 / 86400) {
        const double mid = (lo + hi) / 2;
        (beyond(mid) <= 0 ? lo : hi) = mid;
      }
      if (std::fabs(lo - julian_day) < best_gap) {
        best = lo;
        best_gap = std::fabs(lo - julian_day);
      }
    }
  }
  return best;
}

double NextOpposition(double julian_day) {
  // The nearest may have passed; the one after it comes some 780 days on
  // (764 to 810), well within the nearest's search from there.
  constexpr double kSynodicPeriod = 780;
  const double nearest = NearestOpposition(julian_day);
  return nearest >= julian_day ? nearest : NearestOpposition(nearest + kSynodicPeriod);
}

double TOppositions::Next() {
  if (!started_) {
    started_ = true;
    from_ = NextOpposition(from_);
    return from_;
  }
  // Distance from opposition, as in NearestOpposition: negative before,
  // positive after; it crosses zero once in the window.
  auto beyond = [](double jd) { return LongitudeDifference(180.0, ApparentElongation(jd)); };
  constexpr double kStep = 5;
  double lo = from_ + 755;
  while (beyond(lo + kStep) <= 0 && lo < from_ + 820) lo += kStep;
  double hi = lo + kStep;
  while (hi - lo > 1.0 / 1440) {
    const double mid = (lo + hi) / 2;
    (beyond(mid) <= 0 ? lo : hi) = mid;
  }
  from_ = lo;
  return from_;
}

}  // namespace mars::sky
