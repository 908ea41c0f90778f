#include "capi/mars_window.h"

#include "capi/model_state.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/change_walk.h"
#include "core/controls/caption_fit.h"
#include "core/controls/error_box_text.h"
#include "core/controls/track_travel.h"
#include "core/help_pictures.h"
#include "core/moment_words.h"
#include "core/sky_path_rule.h"
#include "core/view_words.h"
#include "model/orbit/orbit_geometry.h"

struct MarsTrail {
  mars::TOrbitTrail trail;
  std::vector<double> samples;  // mars_trail_samples' answer
};


namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

mars::TMomentTexts Shown(const MarsModel& model) { return {model.time, model.angle, model.diameter}; }

// mars_window_error_box_text's answer.
std::string& ErrorBoxAnswer() {
  static std::string text;
  return text;
}

// A text given with its length; NULL is "".
std::string_view Text(const char* text, size_t length) {
  return text != nullptr ? std::string_view(text, length) : std::string_view();
}

// The model's answer `text`.
const char* Answer(MarsModel& model, std::string text) {
  model.text = std::move(text);
  return model.text.c_str();
}

mars::TTrackTravel Travel(int32_t min, int32_t max) { return {min, max}; }

static_assert(MARS_SLIDER_LINE_STEP == mars::TTrackTravel::kLineStep);
static_assert(MARS_SLIDER_PAGE_STEP == mars::TTrackTravel::kPageStep);

}  // namespace

extern "C" {

const char* mars_window_moment(MarsModel* model) {
  if (model == nullptr) return nullptr;
  model->text = mars::MomentText(Shown(*model));
  return model->text.c_str();
}

const char* mars_window_spoken_moment(MarsModel* model, int animation_ended) {
  if (model == nullptr) return nullptr;
  model->text = mars::SpokenMoment(mars::MomentText(Shown(*model)), animation_ended != 0);
  return model->text.c_str();
}

const char* mars_window_animation_started(void) { return mars::kAnimationStarted; }

const double* mars_window_bubble(MarsModel* model) {
  if (model == nullptr) return nullptr;
  const mars::TBubblePoint& b = model->result.bubble;
  model->numbers[MARS_BUBBLE_X] = b.x;
  model->numbers[MARS_BUBBLE_Y] = b.y;
  model->numbers[MARS_BUBBLE_RADIUS] = b.radius;
  static_assert(MARS_BUBBLE_COUNT <= MarsModel::kNumbers);
  return model->numbers;
}

int32_t mars_window_help_last_position(void) { return mars::kHelpPicturesLastPosition; }

const char* mars_window_sky_stretch(MarsModel* model, double left, double right, double bottom, double top,
                                    double plot_width, double plot_height) {
  if (model == nullptr) return nullptr;
  const double stretch = mars::LatitudeStretch({left, right, bottom, top}, plot_width, plot_height);
  model->text = mars::StretchText(stretch).value_or("");
  return model->text.c_str();
}

const char* mars_window_planet_text(MarsModel* model, const char* text, size_t text_length, const char* planet,
                                    size_t planet_length) {
  if (model == nullptr) return nullptr;
  return Answer(*model, mars::FillLowest(Text(text, text_length), Text(planet, planet_length)));
}

const char* mars_window_chart_description(MarsModel* model, const char* not_shown, size_t not_shown_length,
                                          const char* at, size_t at_length, const char* off_scale,
                                          size_t off_scale_length, const char* planet, size_t planet_length,
                                          int shown, double angle) {
  if (model == nullptr) return nullptr;
  return Answer(*model, mars::ChartDescription({Text(not_shown, not_shown_length), Text(at, at_length),
                                                Text(off_scale, off_scale_length)},
                                               Text(planet, planet_length),
                                               shown != 0 ? std::optional<double>(angle) : std::nullopt));
}

const char* mars_window_orbit_description(MarsModel* model, const char* seen, size_t seen_length,
                                          const char* nothing_yet, size_t nothing_yet_length, const char* sight,
                                          size_t sight_length, const char* off_scale, size_t off_scale_length,
                                          const char* not_to_scale, size_t not_to_scale_length, const char* planet,
                                          size_t planet_length, int shown, const char* angle, size_t angle_length,
                                          size_t trail_samples) {
  if (model == nullptr) return nullptr;
  return Answer(*model, mars::OrbitDescription(
                            {Text(seen, seen_length), Text(nothing_yet, nothing_yet_length), Text(sight, sight_length),
                             Text(off_scale, off_scale_length), Text(not_to_scale, not_to_scale_length)},
                            Text(planet, planet_length),
                            shown != 0 ? std::optional<std::string_view>(Text(angle, angle_length)) : std::nullopt,
                            trail_samples));
}

const char* mars_window_sky_description(MarsModel* model, const char* planet, size_t planet_length,
                                        size_t real_positions, size_t model_positions, const char* stations,
                                        size_t stations_length) {
  if (model == nullptr) return nullptr;
  // Each station's text ends at its NUL; a last one without is taken too.
  std::vector<std::string_view> each;
  const std::string_view all = Text(stations, stations_length);
  for (std::size_t from = 0; from < all.size();) {
    const std::size_t end = std::min(all.find('\0', from), all.size());
    each.push_back(all.substr(from, end - from));
    from = end + 1;
  }
  return Answer(*model, mars::SkyDescription(Text(planet, planet_length), real_positions, model_positions, each));
}

const char* mars_window_error_box_text(const char* text, size_t length) {
  // Copied into the answer's own buffer: the same text again (the page asks
  // for the length after the text) leaves the text given before where it is.
  const std::string shown = mars::ErrorBoxText(text != nullptr ? std::string_view(text, length) : std::string_view());
  ErrorBoxAnswer().assign(shown.data(), shown.size());
  return ErrorBoxAnswer().c_str();
}

size_t mars_window_error_box_text_length(const char* text, size_t length) {
  return mars_window_error_box_text(text, length) != nullptr ? ErrorBoxAnswer().size() : 0;
}

double mars_window_caption_scale(double width, double room) { return mars::CaptionScale(width, room); }

int32_t mars_window_slider_offset(int32_t min, int32_t max, int32_t position, int32_t length) {
  return static_cast<int32_t>(Travel(min, max).Offset(position, length));
}

int32_t mars_window_slider_position_at(int32_t min, int32_t max, double offset, double length) {
  return static_cast<int32_t>(Travel(min, max).PositionAt(offset, length));
}

int32_t mars_window_slider_page_step(int32_t min, int32_t max, int32_t position, double offset, double length) {
  return static_cast<int32_t>(Travel(min, max).PageStepTowards(position, offset, length));
}

MarsTrail* mars_trail_create(void) { return new (std::nothrow) MarsTrail; }

void mars_trail_destroy(MarsTrail* trail) { delete trail; }

void mars_trail_clear(MarsTrail* trail) {
  if (trail != nullptr) trail->trail.Clear();
}

void mars_trail_add(MarsTrail* trail, int32_t position, double earth_x, double earth_y, double mars_x,
                    double mars_y) {
  if (trail == nullptr) return;
  try {
    trail->trail.Add({{earth_x, earth_y}, {mars_x, mars_y}, position});
  } catch (const std::bad_alloc&) {
    // Out of memory: the trail stays as it was.
  }
}

size_t mars_trail_count(const MarsTrail* trail) { return trail == nullptr ? 0 : trail->trail.Samples().size(); }

double mars_trail_generation(const MarsTrail* trail) {
  return trail == nullptr ? kNaN : static_cast<double>(trail->trail.Generation());
}

const double* mars_trail_samples(MarsTrail* trail, size_t first) {
  if (trail == nullptr) return nullptr;
  const std::vector<mars::TOrbitSample>& samples = trail->trail.Samples();
  trail->samples.clear();
  try {
    for (std::size_t i = first; i < samples.size(); ++i) {
      const mars::TOrbitSample& s = samples[i];
      const bool joined = i > 0 && mars::Joined(samples[i - 1], s);
      trail->samples.insert(trail->samples.end(), {static_cast<double>(s.position), s.earth.x, s.earth.y, s.mars.x,
                                                   s.mars.y, joined ? 1.0 : 0.0});
    }
  } catch (const std::bad_alloc&) {
    trail->samples.clear();
  }
  return trail->samples.data();
}

size_t mars_trail_samples_count(const MarsTrail* trail) {
  return trail == nullptr ? 0 : trail->samples.size() / MARS_TRAIL_ENTRIES;
}

// --- Start-up and Change.

MarsChange* mars_change_create(void) { return new (std::nothrow) MarsChange; }

void mars_change_destroy(MarsChange* change) { delete change; }

void mars_change_set_slider(MarsChange* change, int32_t min, int32_t max, int32_t position) {
  if (change != nullptr) change->state.slider = {min, max, position};
}

void mars_change_set_axis(MarsChange* change, int32_t axis, double minimum, double maximum) {
  if (change == nullptr || axis < 0 || axis >= MARS_AXIS_COUNT) return;
  change->state.axes[static_cast<std::size_t>(axis)] = {minimum, maximum};
}

void mars_change_set_timer(MarsChange* change, uint32_t interval) {
  if (change != nullptr) change->state.timer_interval = interval;
}

int mars_change_set_text_n(MarsChange* change, const char* field, size_t field_length, const char* text,
                           size_t text_length) {
  const auto name = mars::capi::Text(field, field_length);
  const auto value = mars::capi::Text(text, text_length);
  if (change == nullptr || !name || !value || mars::FindParamField(*name) == nullptr) return MARS_INVALID_OP;
  try {
    change->texts.insert_or_assign(std::string(*name), std::string(*value));
  } catch (const std::bad_alloc&) {
    return MARS_INVALID_OP;
  }
  return MARS_OK;
}

void mars_change_begin(MarsChange* change, MarsModel* model, int32_t start_up) {
  if (change == nullptr) return;
  change->walk.reset();
  change->step = {};
  if (model == nullptr) return;
  if (start_up != 0) {
    change->walk.emplace(mars::TChangeWalk::StartUp(model->params, change->state));
  } else {
    change->walk.emplace(model->params, change->state, [change](const mars::TParamRow& row) {
      const auto text = change->texts.find(row.field->name);
      return text == change->texts.end() ? std::string() : text->second;
    });
  }
}

int32_t mars_change_next(MarsChange* change) {
  if (change == nullptr) return MARS_CHANGE_DONE;
  change->step = {};
  change->edit.clear();
  if (!change->walk) return MARS_CHANGE_DONE;
  try {
    change->step = change->walk->Next();
    if (change->step.row != nullptr) change->edit = change->step.row->edit;
    change->state = change->walk->State();
  } catch (const std::bad_alloc&) {
    change->walk.reset();
    change->step = {};
    change->step.kind = mars::TChangeStepKind::kError;
    change->step.text = "Out of memory.";
  }
  if (change->step.kind == mars::TChangeStepKind::kDone) change->walk.reset();
  switch (change->step.kind) {
    case mars::TChangeStepKind::kDone:
      return MARS_CHANGE_DONE;
    case mars::TChangeStepKind::kSliderMax:
      return MARS_CHANGE_SLIDER_MAX;
    case mars::TChangeStepKind::kAxisMinimum:
      return MARS_CHANGE_AXIS_MINIMUM;
    case mars::TChangeStepKind::kAxisMaximum:
      return MARS_CHANGE_AXIS_MAXIMUM;
    case mars::TChangeStepKind::kTimerInterval:
      return MARS_CHANGE_TIMER_INTERVAL;
    case mars::TChangeStepKind::kShowField:
      return MARS_CHANGE_SHOW_FIELD;
    case mars::TChangeStepKind::kError:
      break;
  }
  return MARS_CHANGE_ERROR;
}

int32_t mars_change_axis(const MarsChange* change) {
  return change == nullptr ? 0 : static_cast<int32_t>(change->step.side);
}

double mars_change_value(const MarsChange* change) {
  if (change == nullptr) return kNaN;
  switch (change->step.kind) {
    case mars::TChangeStepKind::kSliderMax:
      return change->step.integer;
    case mars::TChangeStepKind::kTimerInterval:
      return change->step.interval;
    default:
      return change->step.real;
  }
}

const char* mars_change_edit(const MarsChange* change) { return change == nullptr ? nullptr : change->edit.c_str(); }

const char* mars_change_text(const MarsChange* change) {
  return change == nullptr ? nullptr : change->step.text.c_str();
}

size_t mars_change_text_length(const MarsChange* change) { return change == nullptr ? 0 : change->step.text.size(); }

}  // extern "C"
