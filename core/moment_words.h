#pragma once
// What a screen reader hears of the slider's moment, as the window's fields
// show it: "day 64, angle 7.962 degrees, angular diameter 0.00361 degrees",
// after a move that text and a full stop, where an animation ends
// "Animation ended: " before it, and "Animation started." as one begins.
// Plain texts, nothing of a toolkit: the desktop's window and the web page
// (through the C interface) say the same words.

#include <string>
#include <string_view>

#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "model/text/translate.h"

namespace mars {

// The three fields' texts of a moment (an empty one: the field is empty).
struct TMomentTexts {
  std::string time, angle, diameter;
  bool operator==(const TMomentTexts&) const = default;
};

// The fields' texts for a position's answer, as the Chart page shows them.
TMomentTexts MomentTexts(const TOrbitParams& params, const TApparentPosition& result);

// The moment with its units, the parts joined by ", "; an empty field's
// part is left out, so no field gives "".
std::string MomentText(const TMomentTexts& texts);

// What is announced after the slider moved: the moment and a full stop, or
// after an animation "Animation ended: " and the moment; nothing ("") for
// an empty moment.
std::string SpokenMoment(std::string_view moment, bool animation_ended);

// Announced as an animation starts (in English; Translate("MomentWords",
// kAnimationStarted) in the language of the moment).
//: announced when an animation starts; no room limit
inline constexpr const char* kAnimationStarted = MARS_TRANSLATE_NOOP("MomentWords", "Animation started.");

}  // namespace mars
