#pragma once
// Parameter presets that frame each planet's retrograde loop, as seen from
// Earth: its orbit radius and diameter, and a time span around opposition
// (for Mercury and Venus, around inferior conjunction) with axis ranges in
// which the whole loop shows, both stationary points inside the span. Earth's
// values, the animation's step and the angle offset are not part of a preset.
//
// Mars's preset is exactly the built-in defaults.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "model/orbit/orbit_params.h"
#include "model/orbit/param_fields.h"

namespace mars {

// The fields a preset sets, by their names in the parameter table, in the
// order of a preset's values.
inline constexpr std::string_view kPresetFields[] = {"r2",        "d2",        "t_min",     "t_Max",    "t_0",
                                                     "n_div",     "tetay_min", "tetay_Max", "tetax_min", "tetax_Max"};
inline constexpr std::size_t kPresetFieldCount = std::size(kPresetFields);

struct TPlanetPreset {
  std::string_view name;
  // One value per preset field (thousand km, days, a count, degrees); the
  // table's defaults instead when `defaults` is set (Mars).
  double values[kPresetFieldCount];
  bool defaults = false;
};

// Mercury to Neptune, in order from the Sun (Earth excepted).
std::span<const TPlanetPreset> PlanetPresets();
const TPlanetPreset* FindPlanetPreset(std::string_view name);

// Whether a preset sets the field.
bool PresetSets(const TParamField& field);
// Writes the preset's values into the fields it sets; the others stay.
void FillPreset(const TPlanetPreset& preset, TOrbitParams& params);

}  // namespace mars
