#pragma once
// libnova's functions for each planet (VSOP87): heliocentric place,
// geocentric equatorial place, semidiameter in arcseconds (the equatorial
// one for Jupiter and Saturn) and distance from Earth in AU.

#include <libnova/ln_types.h>

#include <cstdint>
#include <mutex>

#include "sky/planet.h"

namespace mars::sky {

struct TPlanetTheory {
  void (*heliocentric)(double jd, ln_helio_posn* position);
  void (*equatorial)(double jd, ln_equ_posn* position);
  double (*semidiameter)(double jd);
  double (*earth_distance)(double jd);
};

// The planet's; for a planet whose theory the build has not (HasTheory),
// one that gives NaN for every place and figure.
const TPlanetTheory& Theory(TPlanet planet);

// Where the build carries no planet's series (the web edition: each
// planet's comes in a module of its own, loaded when the planet is asked
// for), the planet's theory once its module is there; HasTheory says so
// from then on. Every theory is built in elsewhere, and this does nothing.
void InstallTheory(TPlanet planet, const TPlanetTheory& theory);

// libnova keeps the last results of some series in static variables: one
// evaluation at a time, from whichever thread. Each evaluation of the real
// sky (a place, an elongation, a closest approach) holds this lock and
// counts itself on its thread (TheoryEvaluations).
std::unique_lock<std::mutex> LockTheory();

}  // namespace mars::sky
