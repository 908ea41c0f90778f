// The real sky beside the model, 201 rows of it, as the sky panel computes
// it for each preset planet: both paths (the planet's place from libnova's
// theory at every row) and the marks along the real path (the months and
// the stations, the loop's search). Day t_0 on the planet's event of 2027
// (2026 for Mars, whose 2027 opposition is in February) or the next one.
#include <benchmark/benchmark.h>

#include "model/orbit/orbit_params.h"
#include "model/orbit/planet_presets.h"
#include "sky/calendar.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"

namespace {

using mars::sky::TPlanet;

void RealSky(benchmark::State& state, TPlanet planet) {
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  mars::FillPreset(*mars::FindPlanetPreset(mars::sky::Facts(planet).name), params);
  params.n_div = 200;  // 201 rows
  const double day = mars::sky::NextEvent(planet, mars::sky::JulianDay({2026, 6, 1}));
  for (auto _ : state) {
    const mars::sky::TRealSkyBeside real(day, planet);
    const mars::sky::TSkyPaths paths = mars::sky::SkyPaths(params, real);
    benchmark::DoNotOptimize(mars::sky::PathMarks(paths.real, planet));
  }
  state.SetLabel("201 rows");
}

// The paths alone, without the marks' search of the loop.
void RealPathsOnly(benchmark::State& state, TPlanet planet) {
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  mars::FillPreset(*mars::FindPlanetPreset(mars::sky::Facts(planet).name), params);
  params.n_div = 200;
  const double day = mars::sky::NextEvent(planet, mars::sky::JulianDay({2026, 6, 1}));
  for (auto _ : state) {
    const mars::sky::TRealSkyBeside real(day, planet);
    benchmark::DoNotOptimize(mars::sky::SkyPaths(params, real));
  }
}

BENCHMARK_CAPTURE(RealSky, Mercury, TPlanet::kMercury)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Venus, TPlanet::kVenus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Mars, TPlanet::kMars)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Jupiter, TPlanet::kJupiter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Saturn, TPlanet::kSaturn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Uranus, TPlanet::kUranus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealSky, Neptune, TPlanet::kNeptune)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealPathsOnly, Mars, TPlanet::kMars)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealPathsOnly, Jupiter, TPlanet::kJupiter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
