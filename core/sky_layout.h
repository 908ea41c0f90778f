#pragma once
// Where everything of the sky view goes in a widget: the plot with room for
// the caption above, the longitudes' labels below and the latitudes' left;
// the degree scales' lines and labels; both paths, the months and the
// stations along the real path and the present moment, in pixels; and the
// caption's text with the stretch. The texts' sizes are measured by the
// front end, in its own font; it only draws what this gives.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/chart_layout.h"
#include "core/geometry.h"
#include "core/sky_facing.h"
#include "core/sky_path_rule.h"
#include "model/text/translate.h"
#include "core/sky_stars.h"

namespace mars {

// What the view writes and says (%1, %2, %3 filled in order), in English;
// Translate("TSkyWords", ...) gives them in the language of the moment.
struct TSkyWords {
  //: a screen reader's name of the sky view in the orbit window; no room limit
  static constexpr const char* kName = MARS_TRANSLATE_NOOP("TSkyWords", "path of Mars on the sky");
  // The description: real and model positions, then "; " and each station.
  //: a screen reader's description of the sky view (%1: real positions, %2: model positions, %3: "; " and each
  //: station's date); no room limit
  static constexpr const char* kDescription = MARS_TRANSLATE_NOOP(
      "TSkyWords",
      "The real path of Mars on the sky, longitude across and latitude up, beside the circular model's path on "
      "the ecliptic; %1 real and %2 model positions%3.");
  //: caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the
  //: right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)
  static constexpr const char* kCaption =
      MARS_TRANSLATE_NOOP("TSkyWords", "On the sky: real (orange) and circular model (red); east, direct motion, →");
  // Added to the caption when latitude is drawn stretched (%1: how many times).
  //: added to the sky view's caption when latitude is drawn stretched (%1: how many times, a number)
  static constexpr const char* kStretched = MARS_TRANSLATE_NOOP("TSkyWords", "; latitude at %1× the longitude scale");
  // When the model is another planet's (%1): the caption instead, and added
  // to the description. The real path stays Mars's.
  //: caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters;
  //: the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language
  static constexpr const char* kCaptionMarsOnly = MARS_TRANSLATE_NOOP(
      "TSkyWords",
      "On the sky: Mars's real path (orange; the real sky covers Mars only) and %1's circular model (red); "
      "east →");
  //: added to the sky view's spoken description when another planet is applied (%1: its name); no room limit
  static constexpr const char* kMarsOnly =
      MARS_TRANSLATE_NOOP("TSkyWords", " The real sky covers Mars only: the real path is Mars's, not %1's.");
};

// The text whose width, with half a line more, the latitudes' labels get.
inline constexpr std::string_view kSkyLatitudeRoom = "-00.0\u00B0";

// A degree scale's label: four significant digits (as the chart's labels
// are written) and the degree sign.
std::string SkyDegrees(double value);

// A point of a path, degrees: longitude, latitude.
struct TSkyDegrees {
  double longitude = 0, latitude = 0;
};

// A month or station along the real path: the real path's point it marks,
// and its label's size in pixels as the front end draws it.
struct TSkyMarkIn {
  std::size_t index = 0;
  bool station = false;
  double width = 0, height = 0;
};

struct TSkyScene {
  TSkyRect shown;  // the rectangle of degrees shown (TSkyExtent)
  std::vector<TSkyDegrees> real, model;
  std::vector<TSkyMarkIn> marks;
  std::optional<TSkyDegrees> real_now, model_now;
  std::string planet = "Mars";  // whose circular model the model's path is
  TSkyFacing facing = TSkyFacing::kMap;
  std::span<const TSkyStarIn> stars;  // brightest first; those in `shown` are drawn
  std::string constellation;          // the real planet's, named in the plot's corner
  std::string real_planet = "Mars";   // whose the real path is
};

// A degree scale's line: its value, where it crosses the plot (x for a
// longitude, y for a latitude) and its label's text and rectangle (a
// longitude's centred at the top of it, a latitude's right-aligned and
// centred across it).
struct TSkyGridLine {
  double value = 0;
  double at = 0;
  std::string label;
  core::TRect label_rect;
  bool operator==(const TSkyGridLine&) const = default;
};

// A mark as drawn, in the order drawn (the stations first): its circle, and
// its label's rectangle unless the label is left out.
struct TSkyMarkOut {
  std::size_t mark = 0;  // its place among the scene's marks
  core::TPoint at;
  double radius = 0;
  bool station = false;
  std::optional<core::TRect> label;
  bool operator==(const TSkyMarkOut&) const = default;
};

struct TSkyLayout {
  bool drawn = false;  // false: the widget is too small, only its background is drawn
  core::TRect plot;
  std::vector<TSkyGridLine> across, up;  // longitudes, latitudes
  core::TPoint ecliptic_from, ecliptic_to;
  std::vector<core::TPoint> real, model;  // the paths' finite points
  std::vector<TSkyMarkOut> marks;
  std::optional<core::TPoint> real_now, model_now;
  double now_radius = 0;
  std::string caption;
  core::TRect caption_rect;  // the caption from its top left corner, elided to the width
  std::vector<TSkyStarOut> stars;  // the stars in view, brightest first
  std::string constellation;       // "Mars in Leo", right-aligned in its rectangle
  core::TRect constellation_rect;  // in the plot's lower right corner
};

// The sky view's layout in a widget of `width` x `height` pixels whose
// line of text is `em` pixels high; `widths` measures kSkyLatitudeRoom,
// the stars' names and the constellation's label.
// Longitude grows to the right (east, the direction of direct motion, as
// the chart's angle), latitude up; the scene's facing can turn either
// (sky_facing.h). A mark's label goes above its point, or
// below it where above would leave the plot, moved sideways into the
// widget; a label that would cover one already placed is left out.
TSkyLayout LayOutSky(double width, double height, double em, const core::TextWidths& widths,
                     const TSkyScene& scene);

}  // namespace mars
