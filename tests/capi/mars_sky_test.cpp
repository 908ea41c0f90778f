// The real sky through the C interface: the same dates, oppositions, paths
// and error texts as the program's own real sky.
#include "capi/mars_sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/chart_trace.h"
#include "core/sky_layout.h"
#include "model/errors.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "model/orbit/param_fields.h"
#include "sky/activity_numbers.h"
#include "sky/calendar.h"
#include "sky/event_list.h"
#include "sky/planet.h"
#include "sky/loop_summary.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"
#include "sky/star_catalogue.h"

namespace {

struct Destroy {
  void operator()(MarsModel* m) const { mars_model_destroy(m); }
};
using Model = std::unique_ptr<MarsModel, Destroy>;

TEST(CSkyInterfaceTest, DatesAndOppositionsAreTheSkysOwn) {
  const Model m(mars_model_create());
  const double today = mars::sky::JulianDay({2026, 12, 16});
  ASSERT_EQ(mars_sky_read_date(m.get(), "2027-02-19", today), MARS_OK);
  EXPECT_EQ(mars_sky_read_day(m.get()), mars::sky::JulianDay({2027, 2, 19}));
  ASSERT_EQ(mars_sky_read_date(m.get(), "next", today), MARS_OK);
  EXPECT_STREQ(mars_sky_date_text(m.get(), mars_sky_read_day(m.get())), "2027-02-19");
  // A bad date: the error box's message, as the window's date field gives it.
  for (const char* text : {"2027-02-30", "", "16.1.2025", "0999-01-01"}) {
    EXPECT_EQ(mars_sky_read_date(m.get(), text, today), MARS_CONVERT_ERROR) << text;
    EXPECT_EQ(mars_model_error(m.get()),
              mars::EConvertError(mars::sky::ReadRealDate(text, today).error).ShownText()) << text;
  }
  mars_sky_oppositions_from(m.get(), mars::sky::JulianDay({1900, 1, 1}));
  mars::sky::TOppositions expected(mars::sky::JulianDay({1900, 1, 1}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mars_sky_next_opposition(m.get()), expected.Next()) << i;
}

TEST(CSkyInterfaceTest, PathsFollowTheModelsParameters) {
  const Model m(mars_model_create());
  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "50"), MARS_OK);
  const double day = mars::sky::JulianDay({2027, 2, 19});
  mars_sky_paths(m.get(), day);
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  params.n_div = 50;
  const mars::sky::TRealSkyBeside beside(day);
  const mars::sky::TSkyPaths paths = mars::sky::SkyPaths(params, beside);
  ASSERT_EQ(mars_sky_path_count(m.get(), 0), static_cast<int>(paths.model.size()));
  ASSERT_EQ(mars_sky_path_count(m.get(), 1), 51);
  for (int i = 0; i <= 50; i += 10) {
    EXPECT_EQ(mars_sky_path_point(m.get(), 0, i, 0), paths.model[static_cast<std::size_t>(i)].longitude);
    EXPECT_EQ(mars_sky_path_point(m.get(), 1, i, 1), paths.real[static_cast<std::size_t>(i)].latitude);
  }
  const auto marks = mars::sky::PathMarks(paths.real);
  ASSERT_EQ(mars_sky_mark_count(m.get()), static_cast<int>(marks.size()));
  int stations = 0;
  for (int i = 0; i < mars_sky_mark_count(m.get()); ++i) {
    EXPECT_EQ(mars_sky_mark_text(m.get(), i), marks[static_cast<std::size_t>(i)].text);
    stations += mars_sky_mark_is_station(m.get(), i);
  }
  EXPECT_EQ(stations, 2);
  EXPECT_EQ(mars_sky_real_at(m.get(), 3, 0), beside.At(3).longitude);
  // Nothing past the ends.
  EXPECT_TRUE(std::isnan(mars_sky_path_point(m.get(), 2, 0, 0)));
  EXPECT_TRUE(std::isnan(mars_sky_path_point(m.get(), 1, 51, 0)));
  EXPECT_EQ(mars_sky_mark_text(m.get(), -1), nullptr);
}

// Every call that takes a Julian day refuses one without a calendar date
// (NaN, infinite, beyond the years 0000 to 9999) with its status and
// message, and leaves nothing behind that would answer for it.
TEST(CSkyInterfaceTest, JulianDaysWithoutADateAreRefused) {
  const Model m(mars_model_create());
  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "20"), MARS_OK);
  const double good = mars::sky::JulianDay({2027, 2, 19});
  const struct {
    double julian_day;
    const char* shown;
  } cases[] = {{std::numeric_limits<double>::quiet_NaN(), "nan"},
               {std::numeric_limits<double>::infinity(), "inf"},
               {-std::numeric_limits<double>::infinity(), "-inf"},
               {1e15, "1e+15"},
               {-6.5e15, "-6.5e+15"},
               {5373484.5, "5373484.5"},
               {1721059.4, "1721059.4"}};
  for (const auto& c : cases) {
    const std::string message =
        "Julian day " + std::string(c.shown) + " is outside the years 0000 to 9999 the calendar covers.";
    EXPECT_EQ(mars_sky_date_text(m.get(), c.julian_day), nullptr) << c.shown;
    EXPECT_EQ(mars_model_error(m.get()), message);
    EXPECT_EQ(mars_sky_read_date(m.get(), "next", c.julian_day), MARS_NO_DATE) << c.shown;
    EXPECT_EQ(mars_model_error(m.get()), message);
    // A typed date does not need today.
    EXPECT_EQ(mars_sky_read_date(m.get(), "2027-02-19", c.julian_day), MARS_OK) << c.shown;
    EXPECT_EQ(mars_sky_read_day(m.get()), good);
    ASSERT_EQ(mars_sky_oppositions_from(m.get(), good), MARS_OK);
    EXPECT_EQ(mars_sky_oppositions_from(m.get(), c.julian_day), MARS_NO_DATE) << c.shown;
    EXPECT_EQ(mars_model_error(m.get()), message);
    EXPECT_TRUE(std::isnan(mars_sky_next_opposition(m.get())));
    ASSERT_EQ(mars_sky_paths(m.get(), good), MARS_OK);
    EXPECT_EQ(mars_sky_paths(m.get(), c.julian_day), MARS_NO_DATE) << c.shown;
    EXPECT_EQ(mars_model_error(m.get()), message);
    EXPECT_EQ(mars_sky_path_count(m.get(), 1), 0);
    EXPECT_EQ(mars_sky_mark_count(m.get()), 0);
    EXPECT_TRUE(std::isnan(mars_sky_real_at(m.get(), 0, 0)));
  }
  // The ends of the calendar, and a moment of the paths past its end.
  EXPECT_STREQ(mars_sky_date_text(m.get(), 1721059.5), "0000-01-01");
  EXPECT_STREQ(mars_model_error(m.get()), "");
  EXPECT_STREQ(mars_sky_date_text(m.get(), 5373484.49), "9999-12-31");
  ASSERT_EQ(mars_sky_paths(m.get(), good), MARS_OK);
  EXPECT_FALSE(std::isnan(mars_sky_real_at(m.get(), 0, 0)));
  EXPECT_TRUE(std::isnan(mars_sky_real_at(m.get(), 1e15, 0)));
  // The oppositions end with the calendar.
  ASSERT_EQ(mars_sky_oppositions_from(m.get(), mars::sky::JulianDay({9996, 1, 1})), MARS_OK);
  int found = 0;
  while (!std::isnan(mars_sky_next_opposition(m.get())) && found < 10) ++found;
  EXPECT_GE(found, 1);
  EXPECT_LE(found, 3);
  EXPECT_TRUE(std::isnan(mars_sky_next_opposition(m.get())));
}

// The help's activities: the texts the window fills in, from the model's
// parameters as they are.
TEST(CSkyInterfaceTest, TheActivitiesTextsAreTheWindows) {
  const Model m(mars_model_create());
  EXPECT_EQ(mars_sky_activity_text(m.get(), 0), nullptr) << "none before they are asked for";
  ASSERT_EQ(mars_model_set_param(m.get(), "t_0", "50"), MARS_OK);
  mars::TOrbitParams p;
  mars::ResetToDefaults(p);
  p.t_0 = 50;
  const std::vector<std::string> expected = mars::sky::ActivityTexts(p);
  ASSERT_EQ(mars_sky_activities(m.get()), static_cast<int>(expected.size()));
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    EXPECT_EQ(mars_sky_activity_text(m.get(), i), expected[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_STREQ(mars_sky_activity_text(m.get(), 0), "13.6");
  EXPECT_EQ(mars_sky_activity_text(m.get(), -1), nullptr);
  EXPECT_EQ(mars_sky_activity_text(m.get(), static_cast<int>(expected.size())), nullptr);
}

// The real sky's calls on a NULL model, and a date text with its length.
// The chart's trace: the core's bubbles and marks, the marks labelled with
// their days, or their dates once the real sky's paths are shown; and the
// worksheet's loop figures, the model's and the real sky's.
TEST(CSkyInterfaceTest, TheTraceAndTheLoopAreTheCores) {
  const Model m(mars_model_create());
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  const auto bubble_at = [&](int position) { return mars::EvaluatePosition(params, position).bubble; };
  const auto start = [&] {
    const mars::TBubblePoint b = bubble_at(0);
    mars_sky_trace_start(m.get(), 0, b.x, b.y, b.radius);
  };
  const mars::sky::TLoopSummary loop = mars::sky::ModelLoop(params);
  const double times[3] = {params.t_0 + loop.first_station, params.t_0, params.t_0 + loop.second_station};
  const std::vector<mars::TTraceMark> days = mars::LoopMarks(
      params, times, [&](double, std::int64_t at) { return mars::TraceDay(params, at); });
  ASSERT_EQ(days.size(), 3U);

  start();
  EXPECT_EQ(mars_sky_trace_bubble_count(m.get()), 1);
  EXPECT_EQ(mars_sky_trace_mark_count(m.get()), 0) << "no mark passed yet";
  for (int position = 1; position <= days[1].position; ++position) {
    const mars::TBubblePoint b = bubble_at(position);
    mars_sky_trace_add(m.get(), position, b.x, b.y, b.radius);
  }
  const int count = mars_sky_trace_bubble_count(m.get());
  ASSERT_EQ(count, days[1].position + 1);
  const double* bubbles = mars_sky_trace_bubbles(m.get());
  EXPECT_EQ(bubbles[MARS_SKY_TRACE_OPACITY], mars::TChartTrace::kFaintest);
  const double* newest = bubbles + (count - 1) * MARS_SKY_TRACE_BUBBLE_ENTRIES;
  EXPECT_EQ(newest[MARS_SKY_TRACE_OPACITY], mars::TChartTrace::kStrongest);
  EXPECT_EQ(newest[MARS_SKY_TRACE_X], bubble_at(count - 1).x);
  EXPECT_EQ(newest[MARS_SKY_TRACE_RADIUS], bubble_at(count - 1).radius);
  // The first station and the opposition passed, not the second station.
  ASSERT_EQ(mars_sky_trace_mark_count(m.get()), 2);
  for (int i = 0; i < 2; ++i) {
    const double* mark = mars_sky_trace_marks(m.get()) + i * MARS_SKY_TRACE_MARK_ENTRIES;
    EXPECT_EQ(mark[MARS_SKY_TRACE_MARK_X], days[static_cast<std::size_t>(i)].x) << i;
    EXPECT_EQ(mark[MARS_SKY_TRACE_MARK_Y], days[static_cast<std::size_t>(i)].y) << i;
    EXPECT_EQ(mark[MARS_SKY_TRACE_MARK_POSITION], static_cast<double>(days[static_cast<std::size_t>(i)].position)) << i;
    EXPECT_EQ(mars_sky_trace_mark_label(m.get(), i), days[static_cast<std::size_t>(i)].label) << i;
  }
  EXPECT_EQ(std::string(mars_sky_trace_mark_label(m.get(), 0)).rfind("station, day ", 0), 0U);
  EXPECT_EQ(mars_sky_trace_mark_label(m.get(), 2), nullptr);
  mars_sky_trace_clear(m.get());
  EXPECT_EQ(mars_sky_trace_bubble_count(m.get()), 0);
  EXPECT_EQ(mars_sky_trace_mark_count(m.get()), 0);

  // The worksheet's figures: the model's; the real sky's only beside it.
  const double* model_loop = mars_sky_loop(m.get(), MARS_SKY_LOOP_MODEL);
  ASSERT_NE(model_loop, nullptr);
  EXPECT_EQ(model_loop[MARS_SKY_LOOP_FIRST_STATION], loop.first_station);
  EXPECT_EQ(model_loop[MARS_SKY_LOOP_SECOND_STATION], loop.second_station);
  EXPECT_EQ(model_loop[MARS_SKY_LOOP_RETROGRADE_DAYS], loop.retrograde_days);
  EXPECT_EQ(model_loop[MARS_SKY_LOOP_RETROGRADE_ARC], loop.retrograde_arc);
  EXPECT_EQ(mars_sky_loop(m.get(), MARS_SKY_LOOP_REAL), nullptr);
  EXPECT_EQ(mars_sky_loop(m.get(), 2), nullptr);

  // Beside the real sky the marks are dated.
  const double day = mars::sky::JulianDay({2027, 2, 19});
  ASSERT_EQ(mars_sky_paths(m.get(), day), MARS_OK);
  const mars::sky::TLoopSummary real = mars::sky::RealLoop(mars::sky::TPlanet::kMars, day);
  const double* real_loop = mars_sky_loop(m.get(), MARS_SKY_LOOP_REAL);
  ASSERT_NE(real_loop, nullptr);
  EXPECT_EQ(real_loop[MARS_SKY_LOOP_FIRST_STATION], real.first_station);
  EXPECT_EQ(real_loop[MARS_SKY_LOOP_RETROGRADE_DAYS], real.retrograde_days);
  start();
  for (int position = 1; position <= params.n_div; ++position) {
    const mars::TBubblePoint b = bubble_at(position);
    mars_sky_trace_add(m.get(), position, b.x, b.y, b.radius);
  }
  ASSERT_EQ(mars_sky_trace_mark_count(m.get()), 3);
  const mars::sky::TRealSkyBeside beside(day);
  EXPECT_EQ(mars_sky_trace_mark_label(m.get(), 1), "opposition, " + mars::sky::DateText(beside.JulianDayAt(0)));
  EXPECT_EQ(mars_sky_trace_mark_label(m.get(), 2),
            "station, " + mars::sky::DateText(beside.JulianDayAt(loop.second_station)));

  // Parameters without a loop: bubbles, no marks; a NULL model answers nothing.
  ASSERT_EQ(mars_model_set_param(m.get(), "r2", "0"), MARS_OK);
  mars_sky_trace_start(m.get(), 0, 0, 0, 0.5);
  EXPECT_EQ(mars_sky_trace_bubble_count(m.get()), 1);
  EXPECT_EQ(mars_sky_trace_mark_count(m.get()), 0);
  MarsModel* const none = nullptr;
  mars_sky_trace_start(none, 0, 0, 0, 0);
  mars_sky_trace_add(none, 0, 0, 0, 0);
  mars_sky_trace_clear(none);
  EXPECT_EQ(mars_sky_trace_bubble_count(none), 0);
  EXPECT_EQ(mars_sky_trace_mark_count(none), 0);
  EXPECT_EQ(mars_sky_trace_bubbles(none), nullptr);
  EXPECT_EQ(mars_sky_trace_marks(none), nullptr);
  EXPECT_EQ(mars_sky_trace_mark_label(none, 0), nullptr);
  EXPECT_EQ(mars_sky_loop(none, MARS_SKY_LOOP_MODEL), nullptr);

  // The worksheet's parameters: each field's text with its unit, as the model has it.
  ASSERT_EQ(mars_sky_worksheet_param_count(), static_cast<int32_t>(mars::ParamFields().size()));
  params.r2 = 0;
  EXPECT_STREQ(mars_sky_worksheet_param(m.get(), 0),
               ("r1 = " + mars::FieldText(params, mars::ParamFields()[0]) + " " + mars::UnitText(mars::ParamFields()[0])).c_str());
  EXPECT_STREQ(mars_sky_worksheet_param(m.get(), 1), "r2 = 0 thousand km");
  EXPECT_EQ(mars_sky_worksheet_param(m.get(), mars_sky_worksheet_param_count()), nullptr);
  EXPECT_EQ(mars_sky_worksheet_param(m.get(), -1), nullptr);
  EXPECT_EQ(mars_sky_worksheet_param(none, 0), nullptr);
}

TEST(CSkyInterfaceTest, ANullModelAndTextsWithTheirLength) {
  MarsModel* const none = nullptr;
  const double day = mars::sky::JulianDay({2027, 2, 19});
  EXPECT_EQ(mars_sky_date_text(none, day), nullptr);
  EXPECT_EQ(mars_sky_read_date(none, "next", day), MARS_NO_MODEL);
  EXPECT_EQ(mars_sky_read_date_n(none, "next", 4, day), MARS_NO_MODEL);
  EXPECT_EQ(mars_sky_oppositions_from(none, day), MARS_NO_MODEL);
  EXPECT_EQ(mars_sky_paths(none, day), MARS_NO_MODEL);
  for (const double value : {mars_sky_read_day(none), mars_sky_next_opposition(none),
                             mars_sky_path_point(none, 0, 0, 0), mars_sky_real_at(none, 0, 0)}) {
    EXPECT_TRUE(std::isnan(value));
  }
  EXPECT_EQ(mars_sky_path_count(none, 0), 0);
  EXPECT_EQ(mars_sky_mark_count(none), 0);
  EXPECT_EQ(mars_sky_mark_index(none, 0), -1);
  EXPECT_EQ(mars_sky_mark_is_station(none, 0), 0);
  EXPECT_EQ(mars_sky_mark_text(none, 0), nullptr);
  EXPECT_EQ(mars_sky_activities(none), MARS_NO_MODEL);
  EXPECT_EQ(mars_sky_activity_text(none, 0), nullptr);

  const Model m(mars_model_create());
  ASSERT_EQ(mars_sky_read_date_n(m.get(), "2027-02-19 and more", 10, day), MARS_OK);
  EXPECT_EQ(mars_sky_read_day(m.get()), day);
  const std::string with_nul("2027-02-19\0", 11);
  EXPECT_EQ(mars_sky_read_date_n(m.get(), with_nul.data(), with_nul.size(), day), MARS_CONVERT_ERROR);
  EXPECT_EQ(std::string(mars_model_error(m.get()), mars_model_error_length(m.get())),
            "'" + with_nul + "' is not a date (YYYY-MM-DD, or next).");
}

}  // namespace

namespace {

TEST(CSkyInterfaceTest, TheShownRectangleHoldsBothPaths) {
  // Before any paths: the empty view's rectangle; after, every point of
  // both paths inside it, the ecliptic in the middle.
  const Model m(mars_model_create());
  const double* empty = mars_sky_shown_rect(m.get());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[MARS_SKY_RECT_LEFT], -0.5);
  EXPECT_EQ(empty[MARS_SKY_RECT_RIGHT], 0.5);
  ASSERT_EQ(mars_sky_paths(m.get(), mars::sky::JulianDay({2027, 2, 19})), MARS_OK);
  const double* r = mars_sky_shown_rect(m.get());
  EXPECT_EQ(r[MARS_SKY_RECT_BOTTOM], -r[MARS_SKY_RECT_TOP]);
  EXPECT_GE(r[MARS_SKY_RECT_TOP], 0.575);
  int finite = 0, inside = 0;
  for (int path = 0; path < 2; ++path) {
    for (int i = 0; i < mars_sky_path_count(m.get(), path); ++i) {
      const double x = mars_sky_path_point(m.get(), path, i, 0), y = mars_sky_path_point(m.get(), path, i, 1);
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      ++finite;
      if (r[MARS_SKY_RECT_LEFT] < x && x < r[MARS_SKY_RECT_RIGHT] && r[MARS_SKY_RECT_BOTTOM] < y &&
          y < r[MARS_SKY_RECT_TOP]) {
        ++inside;
      }
    }
  }
  EXPECT_GT(finite, 100);
  EXPECT_EQ(inside, finite);
  EXPECT_EQ(mars_sky_shown_rect(nullptr), nullptr);
}

// The widths the page measures: each byte 7 pixels.
class ByteWidths : public core::TextWidths {
 public:
  double Width(std::string_view text) const override { return 7.0 * static_cast<double>(text.size()); }
};

// The sky view's layout through the interface is the core's for the same
// paths, font and moment, at each size; a widget too small lays out nothing.
TEST(CSkyInterfaceTest, TheLayoutIsTheCoresForTheLastPaths) {
  const Model m(mars_model_create());
  ASSERT_EQ(mars_sky_paths(m.get(), mars::sky::JulianDay({2027, 2, 19})), MARS_OK);
  const ByteWidths widths;
  mars::TSkyScene scene;
  std::vector<double> measured = {widths.Width(mars_sky_latitude_room())};
  EXPECT_STREQ(mars_sky_latitude_room(), mars::kSkyLatitudeRoom.data());
  for (int path = 0; path < 2; ++path) {
    for (int i = 0; i < mars_sky_path_count(m.get(), path); ++i) {
      (path == 0 ? scene.model : scene.real)
          .push_back({mars_sky_path_point(m.get(), path, i, 0), mars_sky_path_point(m.get(), path, i, 1)});
    }
  }
  ASSERT_GT(mars_sky_mark_count(m.get()), 2);
  for (int i = 0; i < mars_sky_mark_count(m.get()); ++i) {
    measured.push_back(widths.Width(mars_sky_mark_text(m.get(), i)));
    scene.marks.push_back({static_cast<std::size_t>(mars_sky_mark_index(m.get(), i)),
                           mars_sky_mark_is_station(m.get(), i) == 1, measured.back(), 16});
  }
  const double* shown = mars_sky_shown_rect(m.get());
  scene.shown = {shown[MARS_SKY_RECT_LEFT], shown[MARS_SKY_RECT_RIGHT], shown[MARS_SKY_RECT_BOTTOM],
                 shown[MARS_SKY_RECT_TOP]};
  scene.real_now = mars::TSkyDegrees{1.5, 0.25};
  scene.planet = "Venus";
  mars_sky_set_font(m.get(), 16, measured.data(), static_cast<int32_t>(measured.size()));
  mars_sky_set_now(m.get(), 1.5, 0.25, std::numeric_limits<double>::quiet_NaN(), 0);
  for (const auto& [width, height] : {std::pair{480.0, 220.0}, std::pair{1200.0, 300.0}, std::pair{150.0, 80.0}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    ASSERT_EQ(mars_sky_lay_out(m.get(), width, height, "Venus", 5), 1);
    const mars::TSkyLayout core = mars::LayOutSky(width, height, 16, widths, scene);
    const double* l = mars_sky_layout(m.get());
    EXPECT_EQ((core::TRect{l[MARS_SKY_LAYOUT_PLOT], l[MARS_SKY_LAYOUT_PLOT + 1], l[MARS_SKY_LAYOUT_PLOT + 2],
                           l[MARS_SKY_LAYOUT_PLOT + 3]}),
              core.plot);
    EXPECT_EQ(l[MARS_SKY_LAYOUT_CAPTION + 2], core.caption_rect.width);
    EXPECT_EQ(l[MARS_SKY_LAYOUT_ECLIPTIC + 3], core.ecliptic_to.y);
    EXPECT_EQ(l[MARS_SKY_LAYOUT_REAL_NOW], core.real_now->x);
    EXPECT_TRUE(std::isnan(l[MARS_SKY_LAYOUT_MODEL_NOW]));
    EXPECT_EQ(l[MARS_SKY_LAYOUT_NOW_RADIUS], 4.8);
    EXPECT_EQ(mars_sky_layout_caption(m.get()), core.caption);
    const std::vector<mars::TSkyGridLine>* lines[] = {&core.across, &core.up};
    for (const int axis : {MARS_SKY_ACROSS, MARS_SKY_UP}) {
      ASSERT_EQ(mars_sky_layout_line_count(m.get(), axis), static_cast<int32_t>(lines[axis]->size()));
      const double* e = mars_sky_layout_lines(m.get(), axis);
      for (std::size_t i = 0; i < lines[axis]->size(); ++i) {
        const mars::TSkyGridLine& line = (*lines[axis])[i];
        const double* at = e + i * MARS_SKY_LINE_ENTRIES;
        EXPECT_EQ(at[MARS_SKY_LINE_VALUE], line.value);
        EXPECT_EQ(at[MARS_SKY_LINE_AT], line.at);
        EXPECT_EQ(at[MARS_SKY_LINE_LABEL_LEFT], line.label_rect.left);
        EXPECT_EQ(at[MARS_SKY_LINE_LABEL_WIDTH], line.label_rect.width);
        EXPECT_EQ(mars_sky_layout_line_label(m.get(), axis, static_cast<int32_t>(i)), line.label);
      }
    }
    ASSERT_EQ(mars_sky_layout_path_count(m.get(), 1), static_cast<int32_t>(core.real.size()));
    EXPECT_EQ(mars_sky_layout_path(m.get(), 1)[1], core.real[0].y);
    EXPECT_EQ(mars_sky_layout_path_count(m.get(), 0), static_cast<int32_t>(core.model.size()));
    ASSERT_EQ(mars_sky_layout_mark_count(m.get()), static_cast<int32_t>(core.marks.size()));
    const double* marks = mars_sky_layout_marks(m.get());
    int labelled = 0;
    for (std::size_t i = 0; i < core.marks.size(); ++i) {
      const double* at = marks + i * MARS_SKY_MARK_ENTRIES;
      const mars::TSkyMarkOut& mark = core.marks[i];
      EXPECT_EQ(at[MARS_SKY_MARK_NUMBER], static_cast<double>(mark.mark));
      EXPECT_EQ(at[MARS_SKY_MARK_X], mark.at.x);
      EXPECT_EQ(at[MARS_SKY_MARK_RADIUS], mark.radius);
      EXPECT_EQ(at[MARS_SKY_MARK_STATION], mark.station ? 1 : 0);
      ASSERT_EQ(at[MARS_SKY_MARK_LABELLED], mark.label ? 1 : 0);
      if (!mark.label) continue;
      ++labelled;
      EXPECT_EQ(at[MARS_SKY_MARK_LABEL_TOP], mark.label->top);
      EXPECT_EQ(at[MARS_SKY_MARK_LABEL_WIDTH], mark.label->width);
    }
    EXPECT_GT(labelled, 0);
  }
  // Too small: nothing laid out; a NULL model and bad axes answer nothing.
  EXPECT_EQ(mars_sky_lay_out(m.get(), 60, 40, "Mars", 4), 0);
  EXPECT_EQ(mars_sky_layout_line_count(m.get(), MARS_SKY_ACROSS), 0);
  EXPECT_EQ(mars_sky_layout_mark_count(m.get()), 0);
  EXPECT_STREQ(mars_sky_layout_caption(m.get()), "");
  EXPECT_EQ(mars_sky_lay_out(nullptr, 480, 220, "Mars", 4), 0);
  EXPECT_EQ(mars_sky_layout(nullptr), nullptr);
  EXPECT_EQ(mars_sky_layout_line_count(m.get(), 2), 0);
  EXPECT_EQ(mars_sky_layout_line_label(m.get(), MARS_SKY_UP, -1), nullptr);
  EXPECT_EQ(mars_sky_layout_path_count(m.get(), 2), 0);
  mars_sky_set_font(nullptr, 16, nullptr, 0);
  mars_sky_set_now(nullptr, 0, 0, 0, 0);
}

// The stars, the constellation and the view's facing, as the desktop's
// view lays them out: the core's dots for the stars of the paths' date.
TEST(CSkyInterfaceTest, StarsConstellationAndFacingAreTheCores) {
  const Model m(mars_model_create());
  const double julian_day = mars::sky::JulianDay({2027, 2, 19});
  ASSERT_EQ(mars_sky_paths(m.get(), julian_day), MARS_OK);
  EXPECT_STREQ(mars_sky_constellation(m.get(), 0), "Leo");
  EXPECT_STREQ(mars_sky_constellation_description(m.get()),
               " Mars is in Leo; the stars to magnitude 5 are drawn behind the paths.");
  const double room = ByteWidths().Width(mars_sky_latitude_room());
  mars_sky_set_font(m.get(), 16, &room, 1);
  const mars::sky::TRealSkyBeside beside(julian_day);
  std::vector<mars::TSkyStarIn> stars;
  for (const mars::sky::TStarPlace& star : mars::sky::StarsOfDate(julian_day)) {
    stars.push_back({mars::sky::LongitudeDifference(star.longitude, beside.Longitude0()), star.latitude,
                     static_cast<double>(star.magnitude), star.name});
  }
  mars::TSkyScene scene;
  const double* shown = mars_sky_shown_rect(m.get());
  scene.shown = {shown[MARS_SKY_RECT_LEFT], shown[MARS_SKY_RECT_RIGHT], shown[MARS_SKY_RECT_BOTTOM],
                 shown[MARS_SKY_RECT_TOP]};
  scene.stars = stars;
  for (const mars::TSkyFacing facing : mars::kSkyFacings) {
    SCOPED_TRACE(static_cast<int>(facing));
    const auto number = static_cast<int32_t>(facing);
    mars_sky_set_facing(m.get(), number);
    mars_sky_set_facing(m.get(), 7);  // left as it is
    EXPECT_EQ(mars_sky_facing_choice(m.get(), number), mars::SkyFacingChoice(facing));
    EXPECT_EQ(mars_sky_facing_description(m.get(), number), mars::SkyFacingDescription(facing));
    EXPECT_EQ(mars_sky_chart_facing_note(m.get(), number), mars::ChartFacingNote(facing));
    ASSERT_EQ(mars_sky_lay_out(m.get(), 640, 260, "Mars", 4), 1);
    scene.facing = facing;
    const mars::TSkyLayout core = mars::LayOutSky(640, 260, 16, ByteWidths(), scene);
    EXPECT_EQ(mars_sky_layout_caption(m.get()), core.caption);
    ASSERT_EQ(mars_sky_layout_star_count(m.get()), static_cast<int32_t>(core.stars.size()));
    ASSERT_GT(core.stars.size(), 5u);
    const double* e = mars_sky_layout_stars(m.get());
    bool regulus = false;
    for (std::size_t i = 0; i < core.stars.size(); ++i) {
      const double* at = e + i * MARS_SKY_STAR_ENTRIES;
      EXPECT_EQ(at[MARS_SKY_STAR_X], core.stars[i].at.x);
      EXPECT_EQ(at[MARS_SKY_STAR_Y], core.stars[i].at.y);
      EXPECT_EQ(at[MARS_SKY_STAR_RADIUS], core.stars[i].radius);
      const std::string name = mars_sky_layout_star_name(m.get(), static_cast<int32_t>(i));
      EXPECT_EQ(at[MARS_SKY_STAR_LABELLED] == 1, !name.empty());
      if (name == "Regulus") regulus = true;
    }
    EXPECT_TRUE(regulus);
    EXPECT_STREQ(mars_sky_layout_constellation(m.get()), "Mars in Leo");
    EXPECT_FALSE(std::isnan(mars_sky_layout_constellation_rect(m.get())[0]));
  }
  mars_sky_set_facing(m.get(), 1);
  const std::string description = mars_sky_view_description(m.get(), "Venus", 5);
  EXPECT_NE(description.find("Leo; the stars to magnitude 5 are drawn behind the paths. Drawn as seen facing south"),
            std::string::npos)
      << description;
  EXPECT_NE(description.find("; station 2027-0"), std::string::npos) << description;
  EXPECT_TRUE(description.ends_with(" The real sky covers Mars only: the real path is Mars's, not Venus's."));
  EXPECT_EQ(mars_sky_view_description(nullptr, "Mars", 4), nullptr);
  // Bad input answers nothing and breaks nothing.
  EXPECT_EQ(mars_sky_facing_choice(m.get(), -1), nullptr);
  EXPECT_EQ(mars_sky_facing_choice(nullptr, 0), nullptr);
  EXPECT_STREQ(mars_sky_constellation(m.get(), std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_STREQ(mars_sky_constellation(m.get(), 1e300), "");
  EXPECT_EQ(mars_sky_layout_star_name(m.get(), -1), nullptr);
  EXPECT_EQ(mars_sky_layout_star_count(nullptr), 0);
  mars_sky_set_facing(nullptr, 1);
}

// The planet of the real sky: the events, the paths and their marks, and
// the descriptions are the named planet's, as the desktop's real sky for
// that preset; a name without a real sky leaves Mars's.
TEST(CSkyInterfaceTest, TheRealSkyFollowsThePlanetNamed) {
  const Model m(mars_model_create());
  const double from = mars::sky::JulianDay({2020, 1, 1});
  const struct {
    const char* name;
    int32_t shown;  // mars_sky_set_planet's answer
    mars::sky::TPlanet planet;  // whose events and paths
    int32_t number;
  } cases[] = {{"Jupiter", 1, mars::sky::TPlanet::kJupiter, 3}, {"Venus", 1, mars::sky::TPlanet::kVenus, 1},
               {"Neptune", 1, mars::sky::TPlanet::kNeptune, 6}, {"Pluto", 0, mars::sky::TPlanet::kMars, -1},
               {"Mars", 1, mars::sky::TPlanet::kMars, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(mars_sky_set_planet(m.get(), c.name, std::strlen(c.name)), c.shown) << c.name;
    EXPECT_EQ(mars_sky_planet_number(c.name, std::strlen(c.name)), c.number) << c.name;
    EXPECT_EQ(mars_sky_planet_is_inner(m.get()), mars::sky::Facts(c.planet).inner ? 1 : 0) << c.name;
    ASSERT_EQ(mars_sky_oppositions_from(m.get(), from), MARS_OK);
    mars::sky::TEvents expected(c.planet, from);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mars_sky_next_opposition(m.get()), expected.Next()) << c.name << i;
    const double day = mars::sky::NextEvent(c.planet, from);
    ASSERT_EQ(mars_sky_paths(m.get(), day), MARS_OK);
    mars::TOrbitParams params;
    mars::ResetToDefaults(params);
    const mars::sky::TSkyPaths paths = mars::sky::SkyPaths(params, mars::sky::TRealSkyBeside(day, c.planet));
    ASSERT_EQ(mars_sky_path_count(m.get(), 1), static_cast<int>(paths.real.size())) << c.name;
    // (To a billionth of a degree: on ARM64 the two computations were seen
    // to end 1e-13 degrees apart; another planet's path is degrees away.)
    EXPECT_NEAR(mars_sky_path_point(m.get(), 1, 100, 0), paths.real[100].longitude, 1e-9) << c.name;
    EXPECT_NEAR(mars_sky_path_point(m.get(), 1, 100, 1), paths.real[100].latitude, 1e-9) << c.name;
    const std::vector<mars::sky::TPathMark> marks = mars::sky::PathMarks(paths.real, c.planet);
    ASSERT_EQ(mars_sky_mark_count(m.get()), static_cast<int>(marks.size())) << c.name;
    for (int i = 0; i < mars_sky_mark_count(m.get()); ++i) {
      EXPECT_EQ(mars_sky_mark_text(m.get(), i), marks[static_cast<std::size_t>(i)].text) << c.name;
    }
    const std::string name = mars::sky::Facts(c.planet).name.data();
    const std::string description = mars_sky_view_description(m.get(), name.data(), name.size());
    EXPECT_EQ(description.rfind("The real path of " + name + " ", 0), 0u) << description;
  }
  // (Without the planet's module every theory is built in: nothing to do.)
  mars_sky_use_theory(3);
  mars_sky_use_theory(-1);
  mars_sky_use_theory(7);
  EXPECT_EQ(mars_sky_set_planet(nullptr, "Venus", 5), 0);
  EXPECT_EQ(mars_sky_planet_is_inner(nullptr), 0);
  EXPECT_EQ(mars_sky_planet_number(nullptr, 3), -1);
}

// The list of events as the desktop's (sky::TEventList): each event with
// its figures at closest approach, the closest of each cycle marked once,
// and its texts as the desktop's list shows and says them (Mars's 2003 and
// 2035 perihelic oppositions, 2027's not).
TEST(CSkyInterfaceTest, TheListOfEventsIsTheDesktops) {
  const Model m(mars_model_create());
  const double from = mars::sky::JulianDay({1995, 1, 1}), to = mars::sky::JulianDay({2036, 1, 1});
  EXPECT_EQ(mars_sky_events_complete(m.get()), 1) << "no list yet";
  ASSERT_EQ(mars_sky_events_from(m.get(), from, to), MARS_OK);
  mars::sky::TEventList expected(mars::sky::TPlanet::kMars, from, to);
  std::vector<std::string> dates;
  std::vector<int32_t> marked;
  while (mars_sky_events_complete(m.get()) == 0) {
    ASSERT_LT(dates.size(), 100u);
    const mars::sky::TEventList::TStep step = expected.Step();
    ASSERT_EQ(mars_sky_events_step(m.get()), step.added ? 1 : 0);
    if (step.added) {
      EXPECT_EQ(mars_sky_event_added(m.get(), MARS_SKY_EVENT_DAY), step.added->julian_day);
      EXPECT_EQ(mars_sky_event_added(m.get(), MARS_SKY_EVENT_DIAMETER), step.added->closest.diameter);
      EXPECT_EQ(mars_sky_event_added(m.get(), MARS_SKY_EVENT_DISTANCE), step.added->closest.distance);
      EXPECT_TRUE(std::isnan(mars_sky_event_added(m.get(), 3)));
      dates.push_back(mars::sky::DateText(step.added->julian_day));
    } else {
      EXPECT_TRUE(std::isnan(mars_sky_event_added(m.get(), MARS_SKY_EVENT_DAY)));
    }
    ASSERT_EQ(mars_sky_events_marked_count(m.get()), static_cast<int32_t>(step.marked.size()));
    for (std::size_t i = 0; i < step.marked.size(); ++i) {
      EXPECT_EQ(mars_sky_events_marked(m.get(), static_cast<int32_t>(i)), static_cast<int32_t>(step.marked[i]));
      marked.push_back(static_cast<int32_t>(step.marked[i]));
    }
    EXPECT_EQ(mars_sky_events_marked(m.get(), static_cast<int32_t>(step.marked.size())), -1);
  }
  EXPECT_TRUE(expected.Complete());
  EXPECT_EQ(mars_sky_events_step(m.get()), 0);
  std::vector<std::string> marked_dates;
  for (const int32_t i : marked) marked_dates.push_back(dates.at(static_cast<std::size_t>(i)));
  EXPECT_EQ(marked_dates, (std::vector<std::string>{"2003-08-28", "2018-07-27", "2035-09-15"}));

  const struct {
    const char* date;
    const char* diameter;
    const char* distance;
    bool closest;
    const char* spoken;
  } cases[] = {
      {"2003-08-28", "25.1\u2033", "0.3727 AU", true,
       "2003-08-28: 25.1 arc seconds, 0.3727 AU at closest approach; the closest of its cycle"},
      {"2027-02-19", "13.8\u2033", "0.6779 AU", false, "2027-02-19: 13.8 arc seconds, 0.6779 AU at closest approach"},
      {"2035-09-15", "24.6\u2033", "0.3804 AU", true,
       "2035-09-15: 24.6 arc seconds, 0.3804 AU at closest approach; the closest of its cycle"}};
  for (const auto& c : cases) {
    const auto at = std::find(dates.begin(), dates.end(), c.date);
    ASSERT_NE(at, dates.end()) << c.date;
    const mars::sky::TListedEvent& e = expected.Events()[static_cast<std::size_t>(at - dates.begin())];
    EXPECT_STREQ(mars_sky_event_figure(m.get(), MARS_SKY_EVENT_DIAMETER, e.closest.diameter), c.diameter);
    EXPECT_STREQ(mars_sky_event_figure(m.get(), MARS_SKY_EVENT_DISTANCE, e.closest.distance), c.distance);
    const bool is_marked = std::find(marked_dates.begin(), marked_dates.end(), c.date) != marked_dates.end();
    EXPECT_EQ(is_marked, c.closest) << c.date;
    EXPECT_STREQ(mars_sky_event_spoken(m.get(), c.date, std::strlen(c.date), e.closest.diameter, e.closest.distance,
                                       c.closest ? 1 : 0),
                 c.spoken);
  }
  EXPECT_EQ(mars_sky_event_figure(m.get(), MARS_SKY_EVENT_DAY, 1), nullptr);
  const char* const words[] = {"date", "diameter", "distance", "closest", "closest of its cycle", "opposition",
                               "inferior conjunction"};
  for (int32_t i = 0; i < MARS_SKY_LIST_WORDS; ++i) EXPECT_STREQ(mars_sky_list_words(m.get(), i), words[i]) << i;
  EXPECT_EQ(mars_sky_list_words(m.get(), MARS_SKY_LIST_WORDS), nullptr);
  EXPECT_EQ(mars_sky_list_words(m.get(), -1), nullptr);

  // A day without a date leaves no list; a NULL model answers nothing.
  EXPECT_EQ(mars_sky_events_from(m.get(), from, std::numeric_limits<double>::quiet_NaN()), MARS_NO_DATE);
  EXPECT_EQ(mars_sky_events_complete(m.get()), 1);
  EXPECT_EQ(mars_sky_events_step(m.get()), 0);
  EXPECT_EQ(mars_sky_events_from(nullptr, from, to), MARS_NO_MODEL);
  EXPECT_EQ(mars_sky_events_step(nullptr), 0);
  EXPECT_EQ(mars_sky_events_complete(nullptr), 1);
  EXPECT_EQ(mars_sky_events_marked_count(nullptr), 0);
  EXPECT_EQ(mars_sky_events_marked(nullptr, 0), -1);
  EXPECT_TRUE(std::isnan(mars_sky_event_added(nullptr, MARS_SKY_EVENT_DAY)));
  EXPECT_EQ(mars_sky_event_figure(nullptr, MARS_SKY_EVENT_DIAMETER, 1), nullptr);
  EXPECT_EQ(mars_sky_event_spoken(nullptr, "x", 1, 1, 1, 0), nullptr);
  EXPECT_EQ(mars_sky_list_words(nullptr, 0), nullptr);
}

}  // namespace
