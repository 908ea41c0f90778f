#include "capi/mars_sky.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capi/model_state.h"
#include "core/sky_path_rule.h"
#include "sky/calendar.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"

struct MarsSkyState {
  double read_day = 0;
  std::optional<mars::sky::TOppositions> oppositions;
  std::optional<mars::sky::TRealSkyBeside> beside;
  mars::sky::TSkyPaths paths;
  std::vector<mars::sky::TPathMark> marks;
};

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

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

}  // namespace

extern "C" {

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
  sky.oppositions.emplace(julian_day);
  return MARS_OK;
}

double mars_sky_next_opposition(MarsModel* model) {
  if (model == nullptr || model->sky == nullptr || !model->sky->oppositions) return kNone;
  std::optional<mars::sky::TOppositions>& oppositions = model->sky->oppositions;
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
  model->error.clear();
  if (!Dated(*model, julian_day)) return MARS_NO_DATE;
  sky.beside.emplace(julian_day);
  sky.paths = mars::sky::SkyPaths(model->params, *sky.beside);
  sky.marks = mars::sky::PathMarks(sky.paths.real);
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

}  // extern "C"
