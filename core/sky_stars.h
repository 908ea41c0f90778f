#pragma once
// The bright stars behind the sky view's paths: where each star in the
// rectangle shown goes, its dot sized by its brightness, the brightest few
// named beside it; and the words naming the constellation the planet is in.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"

namespace mars {

// A star as the view draws it: its longitude relative to the view's (as the
// real path's) and latitude, degrees; its magnitude; its proper name or "".
struct TSkyStarIn {
  double longitude = 0, latitude = 0;
  double magnitude = 0;
  std::string_view name;
};

// A star as laid out: its place among the scene's stars, its dot and, for
// the brightest named ones, its name's rectangle (left of it aligned).
struct TSkyStarOut {
  std::size_t star = 0;
  core::TPoint at;
  double radius = 0;
  std::optional<core::TRect> label;
  bool operator==(const TSkyStarOut&) const = default;
};

// How many stars in view are named at most, brightest first.
inline constexpr std::size_t kSkyNamedStars = 4;

// A star's dot radius in pixels for a line of text `em` high: a magnitude
// brighter, a larger dot (a fifth-magnitude star a faint point).
double SkyStarRadius(double magnitude, double em);

// "Mars in Leo": the view's label, and its sentence for the accessible
// description (empty without a constellation).
std::string SkyConstellationLabel(std::string_view planet, std::string_view constellation);
std::string SkyConstellationDescription(std::string_view planet, std::string_view constellation);

}  // namespace mars
