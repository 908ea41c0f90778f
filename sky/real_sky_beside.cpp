#include "sky/real_sky_beside.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "model/orbit/apparent_position.h"
#include "model/text/translate.h"
#include "sky/calendar.h"
#include "sky/loop_summary.h"

namespace mars::sky {

TRealSkyBeside::TRealSkyBeside(double julian_day, TPlanet planet)
    : planet_(planet), julian_day_(julian_day), longitude0_(RealPlanet(planet, julian_day).longitude) {}

TRealPlanet TRealSkyBeside::At(double model_time) const {
  TRealPlanet m = RealPlanet(planet_, JulianDayAt(model_time));
  m.longitude = LongitudeDifference(m.longitude, longitude0_);
  return m;
}

TSkyPaths SkyPaths(const TOrbitParams& params, const TRealSkyBeside& real, std::int64_t max_points) {
  TSkyPaths paths;
  if (params.n_div < 0) return paths;
  // The inner max avoids dividing by 0, the outer one a step of 0, which would never end the loop.
  // With 40000 steps and 1000 points the step is 40.
  const std::int64_t step = std::max<std::int64_t>(1, params.n_div / std::max<std::int64_t>(1, max_points));
  for (std::int64_t position = 0; position <= params.n_div; position += step) {
    try {
      const TApparentPosition r = EvaluatePosition(params, static_cast<std::int32_t>(position));
      const TRealMars m = real.At(r.time);
      paths.model.push_back({r.angle, 0});
      paths.real.push_back({m.longitude, m.latitude, real.JulianDayAt(r.time)});
    } catch (const std::exception&) {
      // A position the model cannot evaluate is left out of the paths.
    }
  }
  return paths;
}

std::vector<TPathMark> PathMarks(const std::vector<TSkyPoint>& real, TPlanet planet) {
  // The first day of each month along the real path, as the sky view
  // writes it beside the path (%1: the day of the month).
  static constexpr const char* kMonths[] = {
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Jan %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Feb %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Mar %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Apr %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "May %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Jun %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Jul %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Aug %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Sep %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Oct %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Nov %1"),
      //: a short date beside the real path in the sky view (%1: the day of the month), a few characters
      MARS_TRANSLATE_NOOP("SkyMarks", "Dec %1"),
  };
  // The stations of a loop lie within 60 days of Mars's opposition, the
  // oppositions some 780 days apart; for every planet well within half the
  // shortest time from one event to the next (Neptune's: 80 days of 361).
  const double kLoopReach = planet == TPlanet::kMars ? 200 : Facts(planet).shortest * 0.45;
  std::optional<TLoopSummary> loop;  // the real loop of the last station
  std::vector<TPathMark> marks;
  int previous_direction = 0;
  for (std::size_t i = 1; i < real.size(); ++i) {
    const TCalendarDate date = CalendarDate(real[i].julian_day);
    if (date.month != CalendarDate(real[i - 1].julian_day).month && date.month >= 1 && date.month <= 12) {
      marks.push_back(
          {i, FillMessage(Translate("SkyMarks", kMonths[date.month - 1]), {std::to_string(date.day)}), false});
    }
    const double step = LongitudeDifference(real[i].longitude, real[i - 1].longitude);
    const int direction = (step > 0) - (step < 0);
    if (direction == 0) continue;
    if (previous_direction != 0 && direction != previous_direction) {
      // The turn is marked at the point between the two steps, and named
      // with the day of the station itself, as the summary finds it (the
      // moment often falls in the day before the point's). Should the
      // points be too far apart for that to be the turn between them, the
      // point's own day.
      const double point = real[i - 1].julian_day;
      // (One search of the loop serves both its stations.)
      if (!loop || std::fabs(point - loop->opposition) > kLoopReach) loop = RealLoop(planet, point);
      const double station = std::fabs(loop->first_station - point) <= std::fabs(loop->second_station - point)
                                 ? loop->first_station
                                 : loop->second_station;
      const auto [earliest, latest] = std::minmax({real[i - 2].julian_day, real[i].julian_day});
      const double day = station >= earliest && station <= latest ? station : point;
      //: beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)
      marks.push_back({i - 1, FillMessage(Translate("SkyMarks", "station %1"), {DateText(day)}), true});
    }
    previous_direction = direction;
  }
  std::stable_sort(marks.begin(), marks.end(), [](const TPathMark& a, const TPathMark& b) { return a.index < b.index; });
  return marks;
}

}  // namespace mars::sky
