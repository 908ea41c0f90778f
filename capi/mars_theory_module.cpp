// One planet's theory from libnova (VSOP87), for the web edition: a module
// of its own that the page loads only when the planet is asked for, and
// hands to the real sky's module (mars_sky_use_theory, capi/mars_sky.h),
// which calls these. The build makes one per planet, naming libnova's
// functions for it (MARS_THEORY_HELIOCENTRIC, _EQUATORIAL, _SEMIDIAMETER,
// _EARTH_DISTANCE).
#include <libnova/jupiter.h>
#include <libnova/ln_types.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

namespace {
double place[3];
}  // namespace

extern "C" {

// `kind` 0: the heliocentric place (longitude, latitude, radius), 1: the
// geocentric equatorial one (right ascension, declination), at a static
// place that the next call overwrites.
const double* mars_theory_place(int kind, double julian_day) {
  if (kind == 0) {
    ln_helio_posn p;
    MARS_THEORY_HELIOCENTRIC(julian_day, &p);
    place[0] = p.L;
    place[1] = p.B;
    place[2] = p.R;
  } else {
    ln_equ_posn p;
    MARS_THEORY_EQUATORIAL(julian_day, &p);
    place[0] = p.ra;
    place[1] = p.dec;
    place[2] = 0;
  }
  return place;
}

double mars_theory_semidiameter(double julian_day) { return MARS_THEORY_SEMIDIAMETER(julian_day); }

double mars_theory_earth_distance(double julian_day) { return MARS_THEORY_EARTH_DISTANCE(julian_day); }

}  // extern "C"
