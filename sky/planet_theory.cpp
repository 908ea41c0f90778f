#include "sky/planet_theory.h"

#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

namespace mars::sky {
namespace {

constexpr TPlanetTheory kMars = {ln_get_mars_helio_coords, ln_get_mars_equ_coords, ln_get_mars_sdiam,
                                 ln_get_mars_earth_dist};
#if MARS_SKY_ALL_PLANETS
constexpr TPlanetTheory kTheories[] = {
    {ln_get_mercury_helio_coords, ln_get_mercury_equ_coords, ln_get_mercury_sdiam, ln_get_mercury_earth_dist},
    {ln_get_venus_helio_coords, ln_get_venus_equ_coords, ln_get_venus_sdiam, ln_get_venus_earth_dist},
    kMars,
    {ln_get_jupiter_helio_coords, ln_get_jupiter_equ_coords, ln_get_jupiter_equ_sdiam, ln_get_jupiter_earth_dist},
    {ln_get_saturn_helio_coords, ln_get_saturn_equ_coords, ln_get_saturn_equ_sdiam, ln_get_saturn_earth_dist},
    {ln_get_uranus_helio_coords, ln_get_uranus_equ_coords, ln_get_uranus_sdiam, ln_get_uranus_earth_dist},
    {ln_get_neptune_helio_coords, ln_get_neptune_equ_coords, ln_get_neptune_sdiam, ln_get_neptune_earth_dist},
};
#endif

}  // namespace

bool HasTheory(TPlanet planet) { return MARS_SKY_ALL_PLANETS || planet == TPlanet::kMars; }

const TPlanetTheory& Theory(TPlanet planet) {
#if MARS_SKY_ALL_PLANETS
  return kTheories[static_cast<int>(planet)];
#else
  (void)planet;
  return kMars;
#endif
}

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
