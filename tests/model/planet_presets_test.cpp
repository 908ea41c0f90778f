#include "model/orbit/planet_presets.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/orbit/apparent_position.h"

namespace mars {
namespace {

// Every preset, applied as "Change" would, shows a whole loop: the angle turns
// back exactly twice within the span and stays inside the horizontal range.
TEST(PlanetPresetsTest, EachPresetFramesAWholeLoop) {
  ASSERT_EQ(PlanetPresets().size(), 7u);
  for (const TPlanetPreset& preset : PlanetPresets()) {
    TOrbitParams p;
    ResetToDefaults(p);
    FillPreset(preset, p);
    DeriveMarsRate(p);
    std::vector<double> angles;
    for (int position = 0; position <= p.n_div; ++position) {
      const TApparentPosition r = EvaluatePosition(p, position);
      angles.push_back(r.angle);
      // A teacher can read every time: half days at the finest.
      EXPECT_LE(TimeText(p, r).size(), 5u) << preset.name << " " << TimeText(p, r);
    }
    int turns = 0;
    for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
      if ((angles[i] - angles[i - 1]) * (angles[i + 1] - angles[i]) < 0) ++turns;
    }
    EXPECT_EQ(turns, 2) << preset.name;
    for (double a : angles) {
      EXPECT_GE(a, p.tetax_min) << preset.name;
      EXPECT_LE(a, p.tetax_Max) << preset.name;
    }
  }
}

// Mars's preset gives back the defaults; presets leave Earth, the animation
// step and the angle offset alone.
TEST(PlanetPresetsTest, MarsIsTheDefaultsAndEarthStays) {
  TOrbitParams defaults;
  ResetToDefaults(defaults);
  TOrbitParams p = defaults;
  FillPreset(*FindPlanetPreset("Jupiter"), p);
  FillPreset(*FindPlanetPreset("Mars"), p);
  for (const TParamField& field : ParamFields()) {
    EXPECT_EQ(FieldText(p, field), FieldText(defaults, field)) << field.name;
  }
  p.r1 = 1;
  p.w1 = 2;
  p.delay = 3;
  p.tetax_0 = 4;
  FillPreset(*FindPlanetPreset("Venus"), p);
  EXPECT_EQ(p.r1, 1);
  EXPECT_EQ(p.w1, 2);
  EXPECT_EQ(p.delay, 3);
  EXPECT_EQ(p.tetax_0, 4);
  for (const char* name : {"r1", "w1", "w2", "delay", "tetax_0"}) EXPECT_FALSE(PresetSets(*FindParamField(name))) << name;
  for (const char* name : {"r2", "d2", "n_div", "tetax_Max"}) EXPECT_TRUE(PresetSets(*FindParamField(name))) << name;
  EXPECT_EQ(FindPlanetPreset("Pluto"), nullptr);
}

// A preset changes exactly the fields PresetSets names, each one of the
// table's fields, whatever they held before.
TEST(PlanetPresetsTest, PresetSetsNamesExactlyTheFieldsAPresetFills) {
  for (const std::string_view name : kPresetFields) EXPECT_NE(FindParamField(name), nullptr) << name;
  for (const TPlanetPreset& preset : PlanetPresets()) {
    TOrbitParams sentinel;
    for (const TParamField& field : ParamFields()) {
      if (field.real != nullptr) sentinel.*field.real = -123.25;
      if (field.integer != nullptr) sentinel.*field.integer = -123;
    }
    TOrbitParams p = sentinel;
    FillPreset(preset, p);
    for (const TParamField& field : ParamFields()) {
      const bool changed = field.real != nullptr ? p.*field.real != sentinel.*field.real
                                                 : p.*field.integer != sentinel.*field.integer;
      EXPECT_EQ(changed, PresetSets(field)) << preset.name << " " << field.name;
    }
  }
}

}  // namespace
}  // namespace mars
