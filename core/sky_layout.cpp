#include "core/sky_layout.h"

#include <algorithm>
#include <cmath>

#include "core/chart/chart_axis.h"
#include "model/text/translate.h"

namespace mars {
namespace {

// `text` with its first "%1" replaced by `value`.
std::string Filled(std::string_view text, std::string_view value) {
  std::string filled(text);
  if (const std::size_t at = filled.find("%1"); at != std::string::npos) filled.replace(at, 2, value);
  return filled;
}

bool IsFinite(const TSkyDegrees& d) { return std::isfinite(d.longitude) && std::isfinite(d.latitude); }

}  // namespace

std::string SkyDegrees(double value) { return core::TickLabel(value, 4) + "\u00B0"; }

TSkyLayout LayOutSky(double width, double height, double em, const core::TextWidths& widths,
                     const TSkyScene& scene) {
  TSkyLayout layout;
  const TSkyRect& shown = scene.shown;
  // Room for the caption above, the longitudes below and the latitudes left.
  const double label_width = widths.Width(kSkyLatitudeRoom) + em / 2;
  layout.plot = {label_width, 1.5 * em, (width - em) - label_width, (height - 1.5 * em) - 1.5 * em};
  const core::TRect& plot = layout.plot;
  if (!(plot.width >= 2) || !(plot.height >= 2)) return layout;
  layout.drawn = true;
  const bool east_left = EastLeft(scene.facing), north_down = NorthDown(scene.facing);
  const auto to_pixel = [&](double longitude, double latitude) {
    const double across = (longitude - shown.left) / shown.Width() * plot.width;
    const double up = (latitude - shown.bottom) / shown.Height() * plot.height;
    return core::TPoint{east_left ? plot.Right() - across : plot.left + across,
                        north_down ? plot.top + up : plot.Bottom() - up};
  };
  // The degree scales: a line per round value, labelled.
  const int across = std::max(2, static_cast<int>(std::min(plot.width / (4 * em), 1e6)));
  for (const double x : core::AxisTicks(shown.left, shown.right, across)) {
    const double at = to_pixel(x, shown.bottom).x;
    layout.across.push_back({x, at, SkyDegrees(x), {at - 3 * em, plot.Bottom() + em / 8, 6 * em, em}});
  }
  const int up = std::max(3, static_cast<int>(std::min(plot.height / (1.5 * em), 1e6)));
  for (const double y : core::AxisTicks(shown.bottom, shown.top, up)) {
    const double at = to_pixel(shown.left, y).y;
    layout.up.push_back({y, at, SkyDegrees(y), {0, at - em / 2, label_width - em / 4, em}});
  }
  layout.ecliptic_from = to_pixel(shown.left, 0);
  layout.ecliptic_to = to_pixel(shown.right, 0);
  for (const auto& [points, pixels] : {std::pair{&scene.real, &layout.real}, std::pair{&scene.model, &layout.model}}) {
    pixels->reserve(points->size());
    for (const TSkyDegrees& d : *points) {
      if (IsFinite(d)) pixels->push_back(to_pixel(d.longitude, d.latitude));
    }
  }
  // The stations' labels go first; a label that would cover one already
  // placed is left out.
  std::vector<core::TRect> taken;
  for (const bool stations : {true, false}) {
    for (std::size_t i = 0; i < scene.marks.size(); ++i) {
      const TSkyMarkIn& mark = scene.marks[i];
      if (mark.station != stations || mark.index >= scene.real.size()) continue;
      const TSkyDegrees& d = scene.real[mark.index];
      if (!IsFinite(d)) continue;
      const core::TPoint at = to_pixel(d.longitude, d.latitude);
      // Above the point, or below it near the top.
      core::TRect box{at.x - mark.width / 2, (at.y - em * 0.8) - mark.height / 2, mark.width, mark.height};
      if (box.top < plot.top) box.top = (at.y + em * 0.8) - mark.height / 2;
      box.left = std::min(std::max(box.left, 0.0), width - box.width);
      TSkyMarkOut out{i, at, stations ? 0.3 * em : 0.15 * em, stations, std::nullopt};
      if (std::none_of(taken.begin(), taken.end(), [&](const core::TRect& t) { return t.Intersects(box); })) {
        taken.push_back(box);
        out.label = box;
      }
      layout.marks.push_back(out);
    }
  }
  layout.now_radius = 0.3 * em;
  if (scene.model_now && IsFinite(*scene.model_now)) {
    layout.model_now = to_pixel(scene.model_now->longitude, scene.model_now->latitude);
  }
  if (scene.real_now && IsFinite(*scene.real_now)) {
    layout.real_now = to_pixel(scene.real_now->longitude, scene.real_now->latitude);
  }
  // The stars in view, the brightest few named beside their dots where the
  // name stays in the plot and covers no label placed.
  std::size_t named = 0;
  for (std::size_t i = 0; i < scene.stars.size(); ++i) {
    const TSkyStarIn& star = scene.stars[i];
    if (!(star.longitude >= shown.left && star.longitude <= shown.right && star.latitude >= shown.bottom &&
          star.latitude <= shown.top)) {
      continue;
    }
    TSkyStarOut out{i, to_pixel(star.longitude, star.latitude), SkyStarRadius(star.magnitude, em), std::nullopt};
    if (!star.name.empty() && named < kSkyNamedStars) {
      ++named;
      const core::TRect box{out.at.x + out.radius + em / 4, out.at.y - em / 2, widths.Width(star.name), em};
      const bool in_plot = box.left >= plot.left && box.Right() <= plot.Right() && box.top >= plot.top &&
                           box.Bottom() <= plot.Bottom();
      const auto covers = [&](const core::TRect& t) { return t.Intersects(box); };
      if (in_plot && std::none_of(taken.begin(), taken.end(), covers)) {
        taken.push_back(box);
        out.label = box;
      }
    }
    layout.stars.push_back(out);
  }
  if (!scene.constellation.empty()) {
    layout.constellation = SkyConstellationLabel(scene.real_planet, scene.constellation);
    const double label = widths.Width(layout.constellation);
    layout.constellation_rect = {plot.Right() - label - em / 4, plot.Bottom() - 1.125 * em, label, em};
  }
  if (scene.facing != TSkyFacing::kMap) {
    layout.caption = SkyFacingCaption(scene.facing);
  } else if (scene.real_planet != "Mars") {
    // Another planet's own real sky (%1), as kCaption's for Mars.
    //: caption above the sky view for another planet's real sky (%1: its name), one line of about 80 characters;
    //: the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language
    layout.caption =
        Filled(Translate("Sky", "On the sky: %1's real path (orange) and circular model (red); east, direct motion, \u2192"),
               scene.real_planet);
  } else {
    layout.caption = scene.planet == "Mars" ? Translate("TSkyWords", TSkyWords::kCaption)
                                            : Filled(Translate("TSkyWords", TSkyWords::kCaptionMarsOnly), scene.planet);
  }
  if (const auto times = StretchText(LatitudeStretch(shown, plot.width, plot.height))) {
    layout.caption += Filled(Translate("TSkyWords", TSkyWords::kStretched), *times);
  }
  layout.caption_rect = {em / 2, em / 4, (width - em / 2) - em / 2, height - em / 4};
  return layout;
}

}  // namespace mars
