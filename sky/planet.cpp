#include "sky/planet.h"

#include <iterator>

namespace mars::sky {
namespace {

// Mean synodic periods from the NASA Planetary Fact Sheet; the extremes
// from the Swiss Ephemeris' events of 1800-2400 (Mercury 105.5 to 129.5
// days, Venus 579.5 to 588, Mars 764 to 811, Jupiter 395 to 403, Saturn 377
// to 379.5, Uranus 369 to 370.5, Neptune 367 to 368), widened.
constexpr TPlanetFacts kFacts[] = {
    {"Mercury", true, 115.88, 98, 137, 1.0},     {"Venus", true, 583.92, 572, 596, 7.99},
    {"Mars", false, 779.94, 755, 820, 15.8},     {"Jupiter", false, 398.88, 388, 410, 11.86},
    {"Saturn", false, 378.09, 371, 386, 29.46},  {"Uranus", false, 369.66, 363, 377, 84.0},
    {"Neptune", false, 367.49, 361, 375, 164.8},
};

}  // namespace

const TPlanetFacts& Facts(TPlanet planet) { return kFacts[static_cast<int>(planet)]; }

std::optional<TPlanet> FindPlanet(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kFacts)); ++i) {
    if (kFacts[i].name == name && HasTheory(static_cast<TPlanet>(i))) return static_cast<TPlanet>(i);
  }
  return std::nullopt;
}

}  // namespace mars::sky
