#include "sky/planet_theory.h"

#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <limits>

namespace mars::sky {
namespace {

#if !MARS_SKY_ALL_PLANETS
constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();
#endif

#if MARS_SKY_ALL_PLANETS
constexpr TPlanetTheory kMars = {ln_get_mars_helio_coords, ln_get_mars_equ_coords, ln_get_mars_sdiam,
                                 ln_get_mars_earth_dist};
constexpr TPlanetTheory kTheories[] = {
    {ln_get_mercury_helio_coords, ln_get_mercury_equ_coords, ln_get_mercury_sdiam, ln_get_mercury_earth_dist},
    {ln_get_venus_helio_coords, ln_get_venus_equ_coords, ln_get_venus_sdiam, ln_get_venus_earth_dist},
    kMars,
    {ln_get_jupiter_helio_coords, ln_get_jupiter_equ_coords, ln_get_jupiter_equ_sdiam, ln_get_jupiter_earth_dist},
    {ln_get_saturn_helio_coords, ln_get_saturn_equ_coords, ln_get_saturn_equ_sdiam, ln_get_saturn_earth_dist},
    {ln_get_uranus_helio_coords, ln_get_uranus_equ_coords, ln_get_uranus_sdiam, ln_get_uranus_earth_dist},
    {ln_get_neptune_helio_coords, ln_get_neptune_equ_coords, ln_get_neptune_sdiam, ln_get_neptune_earth_dist},
};
#else
// The theories handed in (InstallTheory); a planet's stays empty until then.
TPlanetTheory installed[7] = {};
// What a planet without its theory gives: no place, no figures.
void NoHeliocentric(double, ln_helio_posn* position) { *position = {kNoFigure, kNoFigure, kNoFigure}; }
void NoEquatorial(double, ln_equ_posn* position) { *position = {kNoFigure, kNoFigure}; }
double NoFigure(double) { return kNoFigure; }
constexpr TPlanetTheory kNone = {NoHeliocentric, NoEquatorial, NoFigure, NoFigure};
#endif

}  // namespace

#if MARS_SKY_ALL_PLANETS
bool HasTheory(TPlanet) { return true; }
const TPlanetTheory& Theory(TPlanet planet) { return kTheories[static_cast<int>(planet)]; }
void InstallTheory(TPlanet, const TPlanetTheory&) {}
#else
bool HasTheory(TPlanet planet) { return installed[static_cast<int>(planet)].heliocentric != nullptr; }
const TPlanetTheory& Theory(TPlanet planet) {
  return HasTheory(planet) ? installed[static_cast<int>(planet)] : kNone;
}
// (Before any evaluation of it: the web edition's modules have one thread.)
void InstallTheory(TPlanet planet, const TPlanetTheory& theory) { installed[static_cast<int>(planet)] = theory; }
#endif

namespace {
thread_local std::uint64_t evaluations = 0;
}  // namespace

std::unique_lock<std::mutex> LockTheory() {
  static std::mutex theory;
  ++evaluations;
  return std::unique_lock<std::mutex>(theory);
}

std::uint64_t TheoryEvaluations() { return evaluations; }

}  // namespace mars::sky
