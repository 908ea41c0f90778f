#pragma once
// The planets of the real sky, Mercury to Neptune (Earth excepted), as the
// presets name them, with what the searches for their events need: whether
// the planet is inner (its event the inferior conjunction, its apparent
// longitude of date equal to the Sun's) or outer (the opposition, 180
// degrees from it), and the spacing of its events.

#include <cstdint>
#include <optional>
#include <string_view>

namespace mars::sky {

enum class TPlanet { kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune };

struct TPlanetFacts {
  std::string_view name;
  bool inner = false;
  double synodic_period = 0;  // mean days from one event to the next
  // The shortest and longest time from one event to the next over the
  // centuries the theory covers (measured over 1800-2400, with a margin of
  // at least a few days), days.
  double shortest = 0, longest = 0;
  // The time in which the events go once round the planet's orbit and come
  // back to about the same distance from Earth, years: Mars's 15 or 17
  // years from one perihelic opposition to the next, Venus's eight-year
  // round of five conjunctions, Mercury's year, and for the planets beyond
  // Mars their own year.
  double cycle_years = 0;
};

const TPlanetFacts& Facts(TPlanet planet);

// Whether the build has the planet's theory: every planet's on the
// desktop; in the web edition those whose modules are loaded
// (InstallTheory, sky/planet_theory.h: all the series in one module would
// make the sky module 705 KB compressed). FindPlanet finds only these.
bool HasTheory(TPlanet planet);

// How many evaluations of the planetary theory (places, elongations,
// closest approaches) the calling thread has made: a front end's tests
// see that the long work is done elsewhere.
std::uint64_t TheoryEvaluations();
// By its name as the presets write it ("Jupiter"); nothing for another.
std::optional<TPlanet> FindPlanet(std::string_view name);

}  // namespace mars::sky
