#include "capi/mars_window.h"

#include "capi/model_state.h"

#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "core/help_pictures.h"
#include "core/moment_words.h"
#include "core/sky_path_rule.h"
#include "model/orbit/orbit_geometry.h"

struct MarsTrail {
  mars::TOrbitTrail trail;
  std::vector<double> samples;  // mars_trail_samples' answer
};

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

mars::TMomentTexts Shown(const MarsModel& model) { return {model.time, model.angle, model.diameter}; }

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

}  // extern "C"
