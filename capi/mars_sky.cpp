#include "capi/mars_sky.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <new>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <type_traits>

#include "sky/planet_theory.h"
#endif

#include "capi/model_state.h"
#include "core/chart_trace.h"
#include "core/sky_facing.h"
#include "core/sky_layout.h"
#include "core/sky_stars.h"
#include "core/view_words.h"
#include "core/sky_path_rule.h"
#include "sky/activity_numbers.h"
#include "model/text/translate.h"
#include "sky/calendar.h"
#include "sky/event_list.h"
#include "sky/loop_summary.h"
#include "model/orbit/param_fields.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"
#include "sky/star_catalogue.h"

#ifdef __EMSCRIPTEN__
// A planet's theory in the module the page loaded for it
// (Module.marsTheories[planet], capi/mars_theory_module.cpp): `kind` 0 the
// heliocentric place (3 doubles at `out`), 1 the equatorial one (2), 2 the
// semidiameter, 3 the distance from Earth (the answer).
EM_JS(double, mars_sky_theory_call, (int32_t planet, int32_t kind, double julian_day, double* out), {
  const theory = Module["marsTheories"][planet];
  if (kind == 2) return theory["_mars_theory_semidiameter"](julian_day);
  if (kind == 3) return theory["_mars_theory_earth_distance"](julian_day);
  const at = theory["_mars_theory_place"](kind, julian_day) >> 3;
  const heap = theory["HEAPF64"];
  for (let i = 0; i < (kind == 0 ? 3 : 2); ++i) HEAPF64[(out >> 3) + i] = heap[at + i];
  return 0;
});

#endif

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
}  // namespace

struct MarsSkyState {
  double read_day = 0;
  mars::sky::TPlanet planet = mars::sky::TPlanet::kMars;  // whose real sky
  std::optional<mars::sky::TEvents> oppositions;
  // The list of events, and what its last step found.
  std::optional<mars::sky::TEventList> events;
  std::optional<mars::sky::TListedEvent> added;
  std::vector<std::size_t> marked;
  std::optional<mars::sky::TRealSkyBeside> beside;
  mars::sky::TSkyPaths paths;
  std::vector<mars::sky::TPathMark> marks;
  // The sky view's layout: the font and the moment it is laid out with,
  // and the last one worked out.
  double line_height = 1;
  std::vector<double> widths;  // the latitudes' room, then each mark's text
  double now[4] = {kNone, kNone, kNone, kNone};
  std::array<double, MARS_SKY_LAYOUT_ENTRIES> layout{};
  std::string caption;
  std::array<std::vector<double>, 2> lines;  // across, up
  std::array<std::vector<std::string>, 2> line_labels;
  std::array<std::vector<double>, 2> pixels;  // model, real
  std::vector<double> marks_shown;
  std::vector<std::string> activities;
  // The stars of the paths' date (longitudes as the real path's), the
  // view's facing and the real Mars's constellation; the stars as laid out.
  std::vector<mars::TSkyStarIn> stars;
  mars::TSkyFacing facing = mars::TSkyFacing::kMap;
  std::string constellation, constellation_description, text;
  std::vector<double> stars_shown;
  std::vector<std::string_view> star_names;
  std::string constellation_label;
  std::array<double, 4> constellation_rect{};
  // The trace on the chart, and its bubbles and passed marks as last asked for.
  mars::TChartTrace trace;
  std::vector<double> trace_bubbles, trace_marks;
  std::vector<std::string> trace_labels;
  std::array<double, MARS_SKY_LOOP_ENTRIES> loop{};
};

namespace {

// The desktop's list's texts (window/form1.cpp: the same texts, so the
// catalogs translate them once for both).
constexpr const char* kListContext = "mars::TForm1";

#ifdef __EMSCRIPTEN__
template <int kPlanet>
void Heliocentric(double julian_day, ln_helio_posn* position) {
  mars_sky_theory_call(kPlanet, 0, julian_day, &position->L);
}
template <int kPlanet>
void Equatorial(double julian_day, ln_equ_posn* position) {
  mars_sky_theory_call(kPlanet, 1, julian_day, &position->ra);
}
template <int kPlanet>
double Semidiameter(double julian_day) {
  return mars_sky_theory_call(kPlanet, 2, julian_day, nullptr);
}
template <int kPlanet>
double EarthDistance(double julian_day) {
  return mars_sky_theory_call(kPlanet, 3, julian_day, nullptr);
}
template <int... kPlanets>
constexpr std::array<mars::sky::TPlanetTheory, sizeof...(kPlanets)> LoadedTheories(std::integer_sequence<int, kPlanets...>) {
  return {{{Heliocentric<kPlanets>, Equatorial<kPlanets>, Semidiameter<kPlanets>, EarthDistance<kPlanets>}...}};
}
constexpr auto kLoadedTheories = LoadedTheories(std::make_integer_sequence<int, 7>());
static_assert(static_cast<int>(mars::sky::TPlanet::kNeptune) == 6);
static_assert(std::is_standard_layout_v<ln_helio_posn> && sizeof(ln_helio_posn) == 3 * sizeof(double));
static_assert(std::is_standard_layout_v<ln_equ_posn> && sizeof(ln_equ_posn) == 2 * sizeof(double));
#endif

// The planet by its name as the presets write it, whatever is loaded.
std::optional<mars::sky::TPlanet> PlanetNamed(std::string_view name) {
  for (int i = 0; i <= static_cast<int>(mars::sky::TPlanet::kNeptune); ++i) {
    if (mars::sky::Facts(static_cast<mars::sky::TPlanet>(i)).name == name) return static_cast<mars::sky::TPlanet>(i);
  }
  return std::nullopt;
}

// A figure of the list as the desktop's shows it: fixed digits.
std::string Digits(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// Whether the Julian day has a calendar date; if not, the model's error
// says so.
bool Dated(MarsModel& model, double julian_day) {
  if (mars::sky::HasCalendarDate(julian_day)) return true;
  char text[120];
  std::snprintf(text, sizeof text, "Julian day %.10g is outside the years %04d to %04d the calendar covers",
                julian_day, mars::sky::kFirstCalendarYear, mars::sky::kLastCalendarYear);
  model.error = mars::ShownMessage(text);
  return false;
}

MarsSkyState& Sky(MarsModel* model) {
  if (model->sky == nullptr) {
    model->sky = new MarsSkyState;
    model->destroy_sky = [](MarsSkyState* sky) { delete sky; };
  }
  return *model->sky;
}

const std::vector<mars::sky::TSkyPoint>* Path(const MarsModel* model, int path) {
  if (model == nullptr || model->sky == nullptr || (path != 0 && path != 1)) return nullptr;
  return path == 0 ? &model->sky->paths.model : &model->sky->paths.real;
}

const mars::sky::TPathMark* Mark(const MarsModel* model, int mark) {
  if (model == nullptr || model->sky == nullptr || mark < 0 || static_cast<std::size_t>(mark) >= model->sky->marks.size()) return nullptr;
  return &model->sky->marks[static_cast<std::size_t>(mark)];
}


// The widths the page measured: the latitudes' room first, then each mark's
// text's, in the marks' order.
class TMeasured : public core::TextWidths {
 public:
  TMeasured(const std::vector<double>& widths, double line_height) : widths_(widths), line_height_(line_height) {}
  // The latitudes' room as measured; any other text (a star's name, the
  // constellation's label) estimated from its length.
  double Width(std::string_view text) const override {
    if (text == mars::kSkyLatitudeRoom) return At(0);
    const double characters = static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return characters * 0.55 * line_height_;
  }
  double At(std::size_t i) const { return i < widths_.size() ? widths_[i] : 0; }

 private:
  const std::vector<double>& widths_;
  double line_height_;
};

void ClearLayout(MarsSkyState& sky) {
  sky.layout.fill(kNone);
  sky.caption.clear();
  for (auto& v : sky.lines) v.clear();
  for (auto& v : sky.line_labels) v.clear();
  for (auto& v : sky.pixels) v.clear();
  sky.marks_shown.clear();
  sky.stars_shown.clear();
  sky.star_names.clear();
  sky.constellation_label.clear();
  sky.constellation_rect.fill(kNone);
}

// One of the facings, or none for another number.
std::optional<mars::TSkyFacing> Facing(int32_t facing) {
  if (facing < 0 || static_cast<std::size_t>(facing) >= mars::kSkyFacings.size()) return std::nullopt;
  return mars::kSkyFacings[static_cast<std::size_t>(facing)];
}

// The model's text holding `text`, as C.
const char* Answer(MarsModel* model, std::string text) {
  model->text = std::move(text);
  return model->text.c_str();
}

void Put(double* at, const core::TRect& r) {
  at[0] = r.left;
  at[1] = r.top;
  at[2] = r.width;
  at[3] = r.height;
}

void Put(double* at, const std::optional<core::TPoint>& p) {
  at[0] = p ? p->x : kNone;
  at[1] = p ? p->y : kNone;
}

bool IsAxis(const MarsModel* model, int32_t axis) {
  return model != nullptr && model->sky != nullptr && (axis == MARS_SKY_ACROSS || axis == MARS_SKY_UP);
}

}  // namespace

extern "C" {

int32_t mars_sky_set_planet(MarsModel* model, const char* name, size_t length) {
  if (model == nullptr) return 0;
  const std::optional<mars::sky::TPlanet> planet =
      mars::sky::FindPlanet(mars::capi::Text(name, length).value_or(""));
  // A planet without a real sky of its own shows Mars's, as the desktop's.
  Sky(model).planet = planet.value_or(mars::sky::TPlanet::kMars);
  return planet ? 1 : 0;
}

int32_t mars_sky_planet_is_inner(const MarsModel* model) {
  return model != nullptr && model->sky != nullptr && mars::sky::Facts(model->sky->planet).inner ? 1 : 0;
}

int32_t mars_sky_planet_number(const char* name, size_t length) {
  const auto planet = PlanetNamed(mars::capi::Text(name, length).value_or(""));
  return planet ? static_cast<int32_t>(*planet) : -1;
}

void mars_sky_use_theory(int32_t planet) {
  if (planet < 0 || planet > static_cast<int32_t>(mars::sky::TPlanet::kNeptune)) return;
#ifdef __EMSCRIPTEN__
  mars::sky::InstallTheory(static_cast<mars::sky::TPlanet>(planet), kLoadedTheories[static_cast<std::size_t>(planet)]);
#endif
}

int mars_sky_events_from(MarsModel* model, double from, double to) {
  if (model == nullptr) return MARS_NO_MODEL;
  MarsSkyState& sky = Sky(model);
  sky.events.reset();
  sky.added.reset();
  sky.marked.clear();
  model->error.clear();
  if (!Dated(*model, from) || !Dated(*model, to)) return MARS_NO_DATE;
  sky.events.emplace(sky.planet, from, to);
  return MARS_OK;
}

int32_t mars_sky_events_step(MarsModel* model) {
  if (model == nullptr || model->sky == nullptr) return 0;
  MarsSkyState& sky = *model->sky;
  sky.added.reset();
  sky.marked.clear();
  if (!sky.events || sky.events->Complete()) return 0;
  mars::sky::TEventList::TStep step = sky.events->Step();
  sky.added = step.added;
  sky.marked = std::move(step.marked);
  return sky.added ? 1 : 0;
}

double mars_sky_event_added(const MarsModel* model, int32_t entry) {
  if (model == nullptr || model->sky == nullptr || !model->sky->added) return kNone;
  const mars::sky::TListedEvent& event = *model->sky->added;
  switch (entry) {
    case MARS_SKY_EVENT_DAY: return event.julian_day;
    case MARS_SKY_EVENT_DIAMETER: return event.closest.diameter;
    case MARS_SKY_EVENT_DISTANCE: return event.closest.distance;
    default: return kNone;
  }
}

int32_t mars_sky_events_marked_count(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? 0 : static_cast<int32_t>(model->sky->marked.size());
}

int32_t mars_sky_events_marked(const MarsModel* model, int32_t index) {
  if (model == nullptr || model->sky == nullptr || index < 0 ||
      static_cast<std::size_t>(index) >= model->sky->marked.size()) {
    return -1;
  }
  return static_cast<int32_t>(model->sky->marked[static_cast<std::size_t>(index)]);
}

int32_t mars_sky_events_complete(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr || !model->sky->events || model->sky->events->Complete() ? 1 : 0;
}

const char* mars_sky_event_figure(MarsModel* model, int32_t entry, double value) {
  if (model == nullptr) return nullptr;
  if (entry == MARS_SKY_EVENT_DIAMETER) {
    return Answer(model, mars::FillLowest(mars::Translate(kListContext, "%1″"), Digits(value, 1)));
  }
  if (entry == MARS_SKY_EVENT_DISTANCE) {
    return Answer(model, mars::FillLowest(mars::Translate(kListContext, "%1 AU"), Digits(value, 4)));
  }
  return nullptr;
}

const char* mars_sky_event_spoken(MarsModel* model, const char* date, size_t date_length, double diameter,
                                  double distance, int32_t marked) {
  if (model == nullptr) return nullptr;
  std::string spoken = mars::FillInOrder(mars::Translate(kListContext, "%1: %2 arc seconds, %3 AU at closest approach"),
                                         {mars::capi::Text(date, date_length).value_or(""), Digits(diameter, 1),
                                          Digits(distance, 4)});
  if (marked == 1) spoken = mars::FillLowest(mars::Translate(kListContext, "%1; the closest of its cycle"), spoken);
  return Answer(model, std::move(spoken));
}

const char* mars_sky_list_words(MarsModel* model, int32_t which) {
  if (model == nullptr) return nullptr;
  switch (which) {
    case MARS_SKY_LIST_DATE: return Answer(model, mars::Translate(kListContext, "date"));
    case MARS_SKY_LIST_DIAMETER: return Answer(model, mars::Translate(kListContext, "diameter"));
    case MARS_SKY_LIST_DISTANCE: return Answer(model, mars::Translate(kListContext, "distance"));
    case MARS_SKY_LIST_CLOSEST: return Answer(model, mars::Translate(kListContext, "closest"));
    case MARS_SKY_LIST_MARK: return Answer(model, mars::Translate(kListContext, "closest of its cycle"));
    case MARS_SKY_LIST_OPPOSITION: return Answer(model, mars::Translate(kListContext, "opposition"));
    case MARS_SKY_LIST_CONJUNCTION: return Answer(model, mars::Translate(kListContext, "inferior conjunction"));
    default: return nullptr;
  }
}

double mars_sky_today(void) { return mars::sky::Today(); }

const char* mars_sky_date_text(MarsModel* model, double julian_day) {
  if (model == nullptr) return nullptr;
  model->error.clear();
  if (!Dated(*model, julian_day)) return nullptr;
  model->text = mars::sky::DateText(julian_day);
  return model->text.c_str();
}

int mars_sky_read_date(MarsModel* model, const char* text, double today) {
  return mars_sky_read_date_n(model, text, text == nullptr ? 0 : std::strlen(text), today);
}

int mars_sky_read_date_n(MarsModel* model, const char* text, size_t length, double today) {
  if (model == nullptr) return MARS_NO_MODEL;
  const std::string_view date = mars::capi::Text(text, length).value_or("");
  // Only "next" reads today.
  if (date == "next" && !Dated(*model, today)) return MARS_NO_DATE;
  MarsSkyState& sky = Sky(model);
  return mars::capi::Run(*model, [&] {
    const mars::sky::TDateReading reading = mars::sky::ReadRealDate(date, today);
    if (!reading.julian_day) throw mars::EConvertError(reading.error);
    sky.read_day = *reading.julian_day;
  });
}

double mars_sky_read_day(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? kNone : model->sky->read_day;
}

int mars_sky_oppositions_from(MarsModel* model, double julian_day) {
  if (model == nullptr) return MARS_NO_MODEL;
  MarsSkyState& sky = Sky(model);
  sky.oppositions.reset();
  model->error.clear();
  if (!Dated(*model, julian_day)) return MARS_NO_DATE;
  sky.oppositions.emplace(sky.planet, julian_day);
  return MARS_OK;
}

double mars_sky_next_opposition(MarsModel* model) {
  if (model == nullptr || model->sky == nullptr || !model->sky->oppositions) return kNone;
  std::optional<mars::sky::TEvents>& oppositions = model->sky->oppositions;
  const double next = oppositions->Next();
  // Past the calendar's end the list ends (each step is under 830 days, so
  // the search never goes far beyond it).
  if (mars::sky::HasCalendarDate(next)) return next;
  oppositions.reset();
  return kNone;
}

int mars_sky_paths(MarsModel* model, double julian_day) {
  if (model == nullptr) return MARS_NO_MODEL;
  MarsSkyState& sky = Sky(model);
  sky.beside.reset();
  sky.paths = {};
  sky.marks.clear();
  ClearLayout(sky);
  model->error.clear();
  if (!Dated(*model, julian_day)) return MARS_NO_DATE;
  sky.beside.emplace(julian_day, sky.planet);
  sky.paths = mars::sky::SkyPaths(model->params, *sky.beside);
  sky.marks = mars::sky::PathMarks(sky.paths.real, sky.planet);
  sky.stars.clear();
  sky.constellation.clear();
  for (const mars::sky::TStarPlace& star : mars::sky::StarsOfDate(julian_day)) {
    sky.stars.push_back({mars::sky::LongitudeDifference(star.longitude, sky.beside->Longitude0()), star.latitude,
                         static_cast<double>(star.magnitude), star.name});
  }
  return MARS_OK;
}

int mars_sky_path_count(const MarsModel* model, int path) {
  const auto* points = Path(model, path);
  return points == nullptr ? 0 : static_cast<int>(points->size());
}

double mars_sky_path_point(const MarsModel* model, int path, int index, int coordinate) {
  const auto* points = Path(model, path);
  if (points == nullptr || index < 0 || static_cast<std::size_t>(index) >= points->size()) return kNone;
  const mars::sky::TSkyPoint& p = (*points)[static_cast<std::size_t>(index)];
  return coordinate == 0 ? p.longitude : coordinate == 1 ? p.latitude : kNone;
}

int mars_sky_mark_count(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? 0 : static_cast<int>(model->sky->marks.size());
}

int mars_sky_mark_index(const MarsModel* model, int mark) {
  const auto* m = Mark(model, mark);
  return m == nullptr ? -1 : static_cast<int>(m->index);
}

int mars_sky_mark_is_station(const MarsModel* model, int mark) {
  const auto* m = Mark(model, mark);
  return m != nullptr && m->station ? 1 : 0;
}

const char* mars_sky_mark_text(const MarsModel* model, int mark) {
  const auto* m = Mark(model, mark);
  return m == nullptr ? nullptr : m->text.c_str();
}

int mars_sky_activities(MarsModel* model) {
  if (model == nullptr) return MARS_NO_MODEL;
  MarsSkyState& sky = Sky(model);
  sky.activities = mars::sky::ActivityTexts(model->params);
  return static_cast<int>(sky.activities.size());
}

const char* mars_sky_activity_text(const MarsModel* model, int index) {
  if (model == nullptr || model->sky == nullptr || index < 0 ||
      static_cast<std::size_t>(index) >= model->sky->activities.size()) {
    return nullptr;
  }
  return model->sky->activities[static_cast<std::size_t>(index)].c_str();
}

double mars_sky_real_at(const MarsModel* model, double time, int coordinate) {
  if (model == nullptr || model->sky == nullptr || !model->sky->beside) return kNone;
  if (!mars::sky::HasCalendarDate(model->sky->beside->JulianDayAt(time))) return kNone;
  const mars::sky::TRealMars now = model->sky->beside->At(time);
  return coordinate == 0 ? now.longitude : coordinate == 1 ? now.latitude : kNone;
}

// The sky view's rules.
const double* mars_sky_shown_rect(MarsModel* model) {
  if (model == nullptr) return nullptr;
  mars::TSkyExtent extent;
  if (model->sky != nullptr) {
    for (const auto* path : {&model->sky->paths.real, &model->sky->paths.model}) {
      for (const mars::sky::TSkyPoint& p : *path) extent.Add(p.longitude, p.latitude);
    }
  }
  const mars::TSkyRect shown = extent.Shown();
  static_assert(MARS_SKY_RECT_COUNT <= MarsModel::kNumbers);
  model->numbers[MARS_SKY_RECT_LEFT] = shown.left;
  model->numbers[MARS_SKY_RECT_RIGHT] = shown.right;
  model->numbers[MARS_SKY_RECT_BOTTOM] = shown.bottom;
  model->numbers[MARS_SKY_RECT_TOP] = shown.top;
  return model->numbers;
}

// ---- The sky view's layout ----

const char* mars_sky_latitude_room(void) { return mars::kSkyLatitudeRoom.data(); }

void mars_sky_set_font(MarsModel* model, double line_height, const double* widths, int32_t count) {
  if (model == nullptr) return;
  MarsSkyState& sky = Sky(model);
  // From 1 to 1000 pixels.
  sky.line_height = line_height >= 1 ? std::min(line_height, 1000.0) : 1;
  try {
    sky.widths.clear();
    if (widths != nullptr && count > 0) sky.widths.assign(widths, widths + count);
    // A width not a number from 0 to the largest widget counts as 0.
    for (double& w : sky.widths) w = w >= 0 && w <= core::kLargestWidget ? w : 0;
  } catch (const std::bad_alloc&) {
    sky.widths.clear();
  }
}

void mars_sky_set_now(MarsModel* model, double real_longitude, double real_latitude, double model_longitude,
                      double model_latitude) {
  if (model == nullptr) return;
  MarsSkyState& sky = Sky(model);
  sky.now[0] = real_longitude;
  sky.now[1] = real_latitude;
  sky.now[2] = model_longitude;
  sky.now[3] = model_latitude;
}

int32_t mars_sky_lay_out(MarsModel* model, double width, double height, const char* planet, size_t planet_length) {
  if (model == nullptr) return 0;
  MarsSkyState& sky = Sky(model);
  ClearLayout(sky);
  try {
    mars::TSkyScene scene;
    mars::TSkyExtent extent;
    for (const auto& [points, degrees] : {std::pair{&sky.paths.real, &scene.real}, std::pair{&sky.paths.model, &scene.model}}) {
      for (const mars::sky::TSkyPoint& p : *points) {
        extent.Add(p.longitude, p.latitude);
        degrees->push_back({p.longitude, p.latitude});
      }
    }
    scene.shown = extent.Shown();
    const TMeasured measured(sky.widths, sky.line_height);
    for (std::size_t i = 0; i < sky.marks.size(); ++i) {
      scene.marks.push_back({sky.marks[i].index, sky.marks[i].station, measured.At(i + 1), sky.line_height});
    }
    if (std::isfinite(sky.now[0]) && std::isfinite(sky.now[1])) scene.real_now = mars::TSkyDegrees{sky.now[0], sky.now[1]};
    if (std::isfinite(sky.now[2]) && std::isfinite(sky.now[3])) scene.model_now = mars::TSkyDegrees{sky.now[2], sky.now[3]};
    scene.planet = planet == nullptr ? "" : std::string(planet, planet_length);
    scene.facing = sky.facing;
    scene.stars = sky.stars;
    scene.constellation = sky.constellation;
    // Sizes beyond the largest widget count as that.
    const auto size = [](double v) { return std::isfinite(v) ? std::clamp(v, -core::kLargestWidget, core::kLargestWidget) : 0; };
    const mars::TSkyLayout layout = mars::LayOutSky(size(width), size(height), sky.line_height, measured, scene);
    if (!layout.drawn) return 0;
    Put(&sky.layout[MARS_SKY_LAYOUT_PLOT], layout.plot);
    Put(&sky.layout[MARS_SKY_LAYOUT_CAPTION], layout.caption_rect);
    Put(&sky.layout[MARS_SKY_LAYOUT_ECLIPTIC], layout.ecliptic_from);
    Put(&sky.layout[MARS_SKY_LAYOUT_ECLIPTIC + 2], layout.ecliptic_to);
    Put(&sky.layout[MARS_SKY_LAYOUT_REAL_NOW], layout.real_now);
    Put(&sky.layout[MARS_SKY_LAYOUT_MODEL_NOW], layout.model_now);
    sky.layout[MARS_SKY_LAYOUT_NOW_RADIUS] = layout.now_radius;
    sky.caption = layout.caption;
    const std::vector<mars::TSkyGridLine>* lines[] = {&layout.across, &layout.up};
    for (std::size_t axis = 0; axis < 2; ++axis) {
      for (const mars::TSkyGridLine& line : *lines[axis]) {
        const core::TRect& r = line.label_rect;
        sky.lines[axis].insert(sky.lines[axis].end(), {line.value, line.at, r.left, r.top, r.width, r.height});
        sky.line_labels[axis].push_back(line.label);
      }
    }
    const std::vector<core::TPoint>* paths[] = {&layout.model, &layout.real};
    for (std::size_t path = 0; path < 2; ++path) {
      for (const core::TPoint& p : *paths[path]) sky.pixels[path].insert(sky.pixels[path].end(), {p.x, p.y});
    }
    for (const mars::TSkyStarOut& star : layout.stars) {
      const core::TRect r = star.label.value_or(core::TRect{kNone, kNone, kNone, kNone});
      sky.stars_shown.insert(sky.stars_shown.end(), {star.at.x, star.at.y, star.radius, star.label ? 1.0 : 0.0, r.left,
                                                     r.top, r.width, r.height});
      sky.star_names.push_back(star.label ? sky.stars[star.star].name : std::string_view());
    }
    sky.constellation_label = layout.constellation;
    if (!layout.constellation.empty()) {
      const core::TRect& r = layout.constellation_rect;
      sky.constellation_rect = {r.left, r.top, r.width, r.height};
    }
    for (const mars::TSkyMarkOut& m : layout.marks) {
      const core::TRect r = m.label.value_or(core::TRect{kNone, kNone, kNone, kNone});
      sky.marks_shown.insert(sky.marks_shown.end(), {static_cast<double>(m.mark), m.at.x, m.at.y, m.radius,
                                                     m.station ? 1.0 : 0.0, m.label ? 1.0 : 0.0, r.left, r.top,
                                                     r.width, r.height});
    }
    return 1;
  } catch (const std::bad_alloc&) {
    ClearLayout(sky);
    return 0;
  }
}

const double* mars_sky_layout(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->layout.data();
}

const char* mars_sky_layout_caption(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->caption.c_str();
}

int32_t mars_sky_layout_line_count(const MarsModel* model, int32_t axis) {
  if (!IsAxis(model, axis)) return 0;
  return static_cast<int32_t>(model->sky->line_labels[static_cast<std::size_t>(axis)].size());
}

const double* mars_sky_layout_lines(const MarsModel* model, int32_t axis) {
  return IsAxis(model, axis) ? model->sky->lines[static_cast<std::size_t>(axis)].data() : nullptr;
}

const char* mars_sky_layout_line_label(const MarsModel* model, int32_t axis, int32_t index) {
  if (!IsAxis(model, axis) || index < 0) return nullptr;
  const std::vector<std::string>& labels = model->sky->line_labels[static_cast<std::size_t>(axis)];
  return static_cast<std::size_t>(index) < labels.size() ? labels[static_cast<std::size_t>(index)].c_str() : nullptr;
}

int32_t mars_sky_layout_path_count(const MarsModel* model, int32_t path) {
  if (model == nullptr || model->sky == nullptr || (path != 0 && path != 1)) return 0;
  return static_cast<int32_t>(model->sky->pixels[static_cast<std::size_t>(path)].size() / 2);
}

const double* mars_sky_layout_path(const MarsModel* model, int32_t path) {
  if (model == nullptr || model->sky == nullptr || (path != 0 && path != 1)) return nullptr;
  return model->sky->pixels[static_cast<std::size_t>(path)].data();
}

int32_t mars_sky_layout_mark_count(const MarsModel* model) {
  if (model == nullptr || model->sky == nullptr) return 0;
  return static_cast<int32_t>(model->sky->marks_shown.size() / MARS_SKY_MARK_ENTRIES);
}

const double* mars_sky_layout_marks(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->marks_shown.data();
}


void mars_sky_set_facing(MarsModel* model, int32_t facing) {
  if (model == nullptr) return;
  if (const auto f = Facing(facing)) Sky(model).facing = *f;
}

const char* mars_sky_facing_choice(MarsModel* model, int32_t facing) {
  const auto f = Facing(facing);
  return model == nullptr || !f ? nullptr : Answer(model, mars::SkyFacingChoice(*f));
}

const char* mars_sky_facing_description(MarsModel* model, int32_t facing) {
  const auto f = Facing(facing);
  return model == nullptr || !f ? nullptr : Answer(model, mars::SkyFacingDescription(*f));
}

const char* mars_sky_chart_facing_note(MarsModel* model, int32_t facing) {
  const auto f = Facing(facing);
  return model == nullptr || !f ? nullptr : Answer(model, mars::ChartFacingNote(*f));
}

const char* mars_sky_constellation(MarsModel* model, double time) {
  if (model == nullptr) return nullptr;
  MarsSkyState& sky = Sky(model);
  sky.constellation.clear();
  if (sky.beside && std::isfinite(time)) {
    const double julian_day = sky.beside->JulianDayAt(time);
    if (mars::sky::HasCalendarDate(julian_day)) {
      const mars::sky::TRealMars now = sky.beside->At(time);
      sky.constellation =
          mars::sky::ConstellationOfDate(now.longitude + sky.beside->Longitude0(), now.latitude, julian_day);
    }
  }
  sky.constellation_description =
      mars::SkyConstellationDescription(mars::sky::Facts(sky.beside ? sky.beside->Planet() : sky.planet).name,
                                        sky.constellation);
  return sky.constellation.c_str();
}

const char* mars_sky_constellation_description(MarsModel* model) {
  return model == nullptr ? nullptr : Sky(model).constellation_description.c_str();
}

const char* mars_sky_view_description(MarsModel* model, const char* planet, size_t planet_length) {
  if (model == nullptr) return nullptr;
  const MarsSkyState& sky = Sky(model);
  std::vector<std::string_view> stations;
  for (const mars::sky::TPathMark& mark : sky.marks) {
    if (mark.station) stations.push_back(mark.text);
  }
  return Answer(model, mars::SkyDescription(mars::capi::Text(planet, planet_length).value_or(""), sky.paths.real.size(),
                                            sky.paths.model.size(), stations,
                                            mars::sky::Facts(sky.beside ? sky.beside->Planet() : sky.planet).name,
                                            sky.constellation_description + mars::SkyFacingDescription(sky.facing)));
}

int32_t mars_sky_layout_star_count(const MarsModel* model) {
  if (model == nullptr || model->sky == nullptr) return 0;
  return static_cast<int32_t>(model->sky->star_names.size());
}

const double* mars_sky_layout_stars(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->stars_shown.data();
}

const char* mars_sky_layout_star_name(const MarsModel* model, int32_t star) {
  if (model == nullptr || model->sky == nullptr || star < 0) return nullptr;
  const std::vector<std::string_view>& names = model->sky->star_names;
  if (static_cast<std::size_t>(star) >= names.size()) return nullptr;
  // The table's names are C strings: a view of one ends at its terminator.
  const std::string_view name = names[static_cast<std::size_t>(star)];
  return name.empty() ? "" : name.data();
}

const char* mars_sky_layout_constellation(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->constellation_label.c_str();
}

const double* mars_sky_layout_constellation_rect(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->constellation_rect.data();
}

}  // extern "C"

// The trace on the chart.
void mars_sky_trace_start(MarsModel* model, int32_t position, double x, double y, double radius) {
  if (model == nullptr) return;
  MarsSkyState& sky = Sky(model);
  sky.trace.Clear();
  const mars::TOrbitParams& params = model->params;
  try {
    const mars::sky::TLoopSummary loop = mars::sky::ModelLoop(params);
    const double t_0 = params.t_0;
    const double times[3] = {t_0 + loop.first_station, t_0, t_0 + loop.second_station};
    const std::optional<mars::sky::TRealSkyBeside>& beside = sky.beside;
    sky.trace.SetMarks(mars::LoopMarks(params, times, [&](double time, std::int64_t at) {
      if (beside && mars::sky::HasCalendarDate(beside->JulianDayAt(time - t_0))) {
        return mars::sky::DateText(beside->JulianDayAt(time - t_0));
      }
      return mars::TraceDay(params, at);
    }));
  } catch (...) {
    // Parameters without a loop: the trace without its marks.
  }
  sky.trace.Add(position, x, y, radius);
}

void mars_sky_trace_add(MarsModel* model, int32_t position, double x, double y, double radius) {
  if (model != nullptr) Sky(model).trace.Add(position, x, y, radius);
}

void mars_sky_trace_clear(MarsModel* model) {
  if (model != nullptr && model->sky != nullptr) model->sky->trace.Clear();
}

int32_t mars_sky_trace_bubble_count(MarsModel* model) {
  if (model == nullptr) return 0;
  MarsSkyState& sky = Sky(model);
  sky.trace_bubbles.clear();
  for (const mars::TTraceBubble& b : sky.trace.Bubbles()) sky.trace_bubbles.insert(sky.trace_bubbles.end(), {b.x, b.y, b.radius, b.opacity});
  return static_cast<int32_t>(sky.trace_bubbles.size() / MARS_SKY_TRACE_BUBBLE_ENTRIES);
}

const double* mars_sky_trace_bubbles(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->trace_bubbles.data();
}

int32_t mars_sky_trace_mark_count(MarsModel* model) {
  if (model == nullptr) return 0;
  MarsSkyState& sky = Sky(model);
  sky.trace_marks.clear();
  sky.trace_labels.clear();
  for (const mars::TTraceMark& m : sky.trace.PassedMarks()) {
    sky.trace_marks.insert(sky.trace_marks.end(), {m.x, m.y, static_cast<double>(m.position)});
    sky.trace_labels.push_back(m.label);
  }
  return static_cast<int32_t>(sky.trace_labels.size());
}

const double* mars_sky_trace_marks(const MarsModel* model) {
  return model == nullptr || model->sky == nullptr ? nullptr : model->sky->trace_marks.data();
}

const char* mars_sky_trace_mark_label(const MarsModel* model, int32_t index) {
  if (model == nullptr || model->sky == nullptr || index < 0 ||
      static_cast<std::size_t>(index) >= model->sky->trace_labels.size()) {
    return nullptr;
  }
  return model->sky->trace_labels[static_cast<std::size_t>(index)].c_str();
}

// The worksheet's table.
const double* mars_sky_loop(MarsModel* model, int32_t which) {
  if (model == nullptr || (which != MARS_SKY_LOOP_MODEL && which != MARS_SKY_LOOP_REAL)) return nullptr;
  MarsSkyState& sky = Sky(model);
  try {
    mars::sky::TLoopSummary loop;
    if (which == MARS_SKY_LOOP_MODEL) {
      loop = mars::sky::ModelLoop(model->params);
    } else {
      if (!sky.beside) return nullptr;
      loop = mars::sky::RealLoop(sky.beside->Planet(), sky.beside->JulianDay());
    }
    sky.loop = {loop.first_station, loop.second_station, loop.retrograde_days, loop.retrograde_arc};
  } catch (...) {
    return nullptr;  // parameters the model cannot evaluate near opposition: no loop to tell
  }
  return sky.loop.data();
}

int32_t mars_sky_worksheet_param_count(void) { return static_cast<int32_t>(mars::ParamFields().size()); }

const char* mars_sky_worksheet_param(MarsModel* model, int32_t index) {
  const auto fields = mars::ParamFields();
  if (model == nullptr || index < 0 || static_cast<std::size_t>(index) >= fields.size()) return nullptr;
  const mars::TParamField& field = fields[static_cast<std::size_t>(index)];
  std::string line = std::string(field.name) + " = " + mars::FieldText(model->params, field);
  if (!field.unit.empty()) line += ' ' + mars::UnitText(field);
  return Answer(model, std::move(line));
}
