#include "model/planet_presets.h"

#include <algorithm>

namespace mars {
namespace {

// Orbit radii (mean distance from the Sun) and equatorial diameters from the
// NASA Planetary Fact Sheet (nssdc.gsfc.nasa.gov/planetary/factsheet/), in
// thousands of km. Each span is about 2.75 times the time from opposition
// to a stationary point of the circular model (Mars: 36.4 of 100 days), and
// the horizontal range 1.2 times the largest angle in it, rounded up. Mars
// keeps the program's own defaults (its fact-sheet diameter is 6.792).
constexpr TPlanetPreset kPresets[] = {
    {"Mercury", 57900, 4.879, 0, 62, 31, 200, -5, 5, -13, 13},
    {"Venus", 108200, 12.104, 0, 116, 58, 200, -5, 5, -14, 14},
    {"Mars", 227939.1, 6.779, 0, 200, 100, 200, -5, 5, -14, 14},
    {"Jupiter", 778500, 142.984, 0, 332, 166, 200, -5, 5, -11, 11},
    {"Saturn", 1432000, 120.536, 0, 378, 189, 200, -5, 5, -8, 8},
    {"Uranus", 2867000, 51.118, 0, 418, 209, 200, -5, 5, -5, 5},
    {"Neptune", 4515000, 49.528, 0, 436, 218, 200, -5, 5, -3, 3},
};

using P = TOrbitParams;
constexpr double P::*kRealFields[] = {&P::r2,        &P::d2,        &P::t_min,     &P::t_Max, &P::t_0,
                                      &P::tetay_min, &P::tetay_Max, &P::tetax_min, &P::tetax_Max};

}  // namespace

std::span<const TPlanetPreset> PlanetPresets() { return kPresets; }

const TPlanetPreset* FindPlanetPreset(std::string_view name) {
  for (const TPlanetPreset& preset : kPresets) {
    if (preset.name == name) return &preset;
  }
  return nullptr;
}

bool PresetSets(const TParamField& field) {
  if (field.integer != nullptr) return field.integer == &P::n_div;
  return std::find(std::begin(kRealFields), std::end(kRealFields), field.real) != std::end(kRealFields);
}

void FillPreset(const TPlanetPreset& preset, TOrbitParams& params) {
  params.r2 = preset.r2;
  params.d2 = preset.d2;
  params.t_min = preset.t_min;
  params.t_Max = preset.t_Max;
  params.t_0 = preset.t_0;
  params.n_div = preset.n_div;
  params.tetay_min = preset.tetay_min;
  params.tetay_Max = preset.tetay_Max;
  params.tetax_min = preset.tetax_min;
  params.tetax_Max = preset.tetax_Max;
}

}  // namespace mars
