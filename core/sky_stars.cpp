#include "core/sky_stars.h"

#include <algorithm>
#include <cmath>

#include "model/text/translate.h"

namespace mars {
namespace {

std::string Filled(std::string text, std::string_view first, std::string_view second) {
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
  if (const std::size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
  return text;
}

}  // namespace

double SkyStarRadius(double magnitude, double em) {
  if (!std::isfinite(magnitude)) magnitude = 5;
  return std::max(0.06 * em, 0.055 * em * (5.5 - std::clamp(magnitude, -1.5, 5.5)));
}

// A constellation's name (its Latin name, as the IAU gives it) in the
// language of the moment.
static std::string ConstellationName(std::string_view latin) {
  return Translate("Constellation", std::string(latin).c_str());
}

std::string SkyConstellationLabel(std::string_view planet, std::string_view constellation) {
  if (constellation.empty()) return {};
  return Filled(Translate("Sky", "%1 in %2", "the sky view's corner: the planet, the constellation it is in"), planet,
                ConstellationName(constellation));
}

std::string SkyConstellationDescription(std::string_view planet, std::string_view constellation) {
  if (constellation.empty()) return {};
  return Filled(Translate("Sky", " %1 is in %2; the stars to magnitude 5 are drawn behind the paths."), planet,
                ConstellationName(constellation));
}

}  // namespace mars
