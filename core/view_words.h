#pragma once
// The views' spoken descriptions and the texts that name the planet, put
// together from their words (kept where each view defines them) and the
// parts the view shows: the chart's bubble, the orbit view, the sky view,
// and the captions, names, descriptions and tool tips after Change. The
// markers %1, %2, ... are filled as the desktop's toolkit fills them, so the
// desktop's window and the web page (through the C interface) say the same.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mars {

// `text` with its lowest-numbered marker ("%1", or "%L1"; one or two
// digits, so "%123" is marker 12 and a "3") replaced by `value` wherever it
// occurs; unchanged when it has none. Filling one value after another this
// way reads each earlier value's "%" as a marker too.
std::string FillLowest(std::string_view text, std::string_view value);

// `text` with its markers filled in one pass: the lowest-numbered by the
// first value, the next by the second, ... (a marker's number is all its
// digits, at most 999: "%1000" is text; a value's own "%2" stays as it
// is). Markers beyond the values stay as they are.
std::string FillInOrder(std::string_view text, std::initializer_list<std::string_view> values);

// What is said of the chart's bubble: `not_shown` (%1: the planet) without
// a bubble, else `at` (%1: its angle as the angle field shows it, %2: the
// planet), or `off_scale` (%1: the planet) when that field cannot show it.
struct TChartDescriptionWords {
  std::string_view not_shown, at, off_scale;
};
std::string ChartDescription(const TChartDescriptionWords& words, std::string_view planet,
                             std::optional<double> angle);

// What is said of the orbit view: which frame (`seen`), then with no
// position yet `nothing_yet` (%1: the planet), else `sight` (%1: the angle
// field's text, or `off_scale` for an empty one; %2: the trail's samples;
// %3: the planet), then a space and the note on what is not to scale.
struct TOrbitDescriptionWords {
  std::string_view seen, nothing_yet, sight, off_scale, not_to_scale;
};
std::string OrbitDescription(const TOrbitDescriptionWords& words, std::string_view planet,
                             std::optional<std::string_view> angle_text, std::size_t trail_samples);

// What is said of the sky view (TSkyWords): the numbers of real and model
// positions, "; " and each station's text; the real path's planet is
// `real_planet`, and where the model's planet is another (one without a
// real sky of its own), that the real path is Mars's.
// `view_words`: the stars' and the view's turn's sentences (sky_stars.h,
// sky_facing.h), each with its leading space, before the Mars-only one.
std::string SkyDescription(std::string_view planet, std::size_t real_positions, std::size_t model_positions,
                           std::span<const std::string_view> stations, std::string_view real_planet = "Mars",
                           std::string_view view_words = {});

}  // namespace mars
