#include "model/orbit/planet_presets.h"

#include <algorithm>
#include <cassert>

namespace mars {
namespace {

// Orbit radii (mean distance from the Sun) and equatorial diameters from the
// NASA Planetary Fact Sheet (nssdc.gsfc.nasa.gov/planetary/factsheet/), in
// thousands of km. Each span is about 2.75 times the time from opposition
// to a stationary point of the circular model (Mars: 36.4 of 100 days), and
// the horizontal range 1.2 times the largest angle in it, rounded up. The
// number of steps makes each step half a day, a day or two days, so every
// time the field shows is short (about 200 steps, an animation of some four
// seconds, as Mars's). Mars keeps the program's own defaults (its
// fact-sheet diameter is 6.792).
//          r2         d2       t_min t_Max t_0  n_div tetay     tetax
constexpr TPlanetPreset kPresets[] = {
    {"Mercury", {57900, 4.879, 0, 62, 31, 124, -5, 5, -13, 13}},
    {"Venus", {108200, 12.104, 0, 116, 58, 232, -5, 5, -14, 14}},
    {"Mars", {}, true},
    {"Jupiter", {778500, 142.984, 0, 332, 166, 166, -5, 5, -11, 11}},
    {"Saturn", {1432000, 120.536, 0, 378, 189, 189, -5, 5, -8, 8}},
    {"Uranus", {2867000, 51.118, 0, 418, 209, 209, -5, 5, -5, 5}},
    {"Neptune", {4515000, 49.528, 0, 436, 218, 218, -5, 5, -3, 3}},
};

}  // namespace

std::span<const TPlanetPreset> PlanetPresets() { return kPresets; }

const TPlanetPreset* FindPlanetPreset(std::string_view name) {
  for (const TPlanetPreset& preset : kPresets) {
    if (preset.name == name) return &preset;
  }
  return nullptr;
}

bool PresetSets(const TParamField& field) {
  return std::find(std::begin(kPresetFields), std::end(kPresetFields), field.name) != std::end(kPresetFields);
}

void FillPreset(const TPlanetPreset& preset, TOrbitParams& params) {
  for (std::size_t i = 0; i < kPresetFieldCount; ++i) {
    const TParamField* field = FindParamField(kPresetFields[i]);
    assert(field != nullptr && field->kind != TFieldKind::kDerived);
    if (preset.defaults) {
      SetDefault(params, *field);
    } else if (field->kind == TFieldKind::kInteger) {
      params.*(field->integer) = static_cast<std::int32_t>(preset.values[i]);
    } else {
      params.*(field->real) = preset.values[i];
    }
  }
}

}  // namespace mars
