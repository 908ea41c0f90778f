#include "capi/mars_model.h"

#include "capi/model_state.h"

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <optional>
#include <new>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_geometry.h"
#include "model/orbit/orbit_params.h"
#include "model/orbit/param_fields.h"
#include "model/orbit/planet_presets.h"
#include "model/orbit/series_table.h"
#include "model/text/decimal_separator.h"

namespace {

using mars::capi::kNoModel;
using mars::capi::Run;
using mars::capi::Text;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const mars::TParamField* Field(std::optional<std::string_view> name) {
  return name ? mars::FindParamField(*name) : nullptr;
}

// The text `write` gives, kept in the model's table; NULL (and the memory
// given back) when memory runs out.
template <typename Write>
const char* TableText(MarsModel& model, const Write& write) {
  try {
    model.table.clear();
    write([&](std::string_view piece) {
      model.table.append(piece);
      return true;
    });
    return model.table.c_str();
  } catch (const std::bad_alloc&) {
    model.table.clear();
    model.table.shrink_to_fit();
    return nullptr;
  }
}

}  // namespace

extern "C" {

MarsModel* mars_model_create(void) {
  MarsModel* model = new (std::nothrow) MarsModel;
  if (model != nullptr) mars::ResetToDefaults(model->params);
  return model;
}

void mars_model_destroy(MarsModel* model) {
  if (model != nullptr && model->sky != nullptr) model->destroy_sky(model->sky);
  delete model;
}

const char* mars_model_error(const MarsModel* model) { return model == nullptr ? kNoModel : model->error.c_str(); }

void mars_model_set_decimal_separator(char separator) {
  mars::SetDecimalSeparator(separator == ',' ? ',' : '.');
}

int mars_model_evaluate(MarsModel* model, int32_t position) {
  if (model == nullptr) return MARS_NO_MODEL;
  model->result = {};
  model->time.clear();
  model->angle.clear();
  model->diameter.clear();
  return Run(*model, [&] {
    const mars::TApparentPosition r = mars::EvaluatePosition(model->params, position);
    std::string time = mars::TimeText(model->params, r);
    std::string angle = mars::AngleText(r);
    std::string diameter = mars::DiameterText(r);
    model->result = r;
    model->time = std::move(time);
    model->angle = std::move(angle);
    model->diameter = std::move(diameter);
  });
}

const char* mars_model_time_text(const MarsModel* model) { return model == nullptr ? "" : model->time.c_str(); }
const char* mars_model_angle_text(const MarsModel* model) { return model == nullptr ? "" : model->angle.c_str(); }
const char* mars_model_diameter_text(const MarsModel* model) {
  return model == nullptr ? "" : model->diameter.c_str();
}
double mars_model_time(const MarsModel* model) { return model == nullptr ? kNaN : model->result.time; }
double mars_model_angle(const MarsModel* model) { return model == nullptr ? kNaN : model->result.angle; }
double mars_model_diameter(const MarsModel* model) { return model == nullptr ? kNaN : model->result.diameter; }

double mars_model_planet(const MarsModel* model, int coordinate) {
  if (model == nullptr) return kNaN;
  const mars::TApparentPosition& r = model->result;
  switch (coordinate) {
    case 0: return r.earth.x;
    case 1: return r.earth.y;
    case 2: return r.mars.x;
    case 3: return r.mars.y;
    default: return 0;
  }
}

void mars_model_orbit_view(MarsModel* model, int frame, double width, double height, double r1, double r2,
                           double tetax_0, double earth_x, double earth_y, double mars_x, double mars_y) {
  if (model == nullptr) return;
  using mars::TViewPoint;
  const mars::TPlanePoint earth{earth_x, earth_y}, mars{mars_x, mars_y};
  const mars::TOrbitMapping m = mars::TOrbitMapping::For(
      {0, 0, width, height}, r1, r2, frame == MARS_FRAME_EARTH ? mars::TOrbitFrame::kEarth : mars::TOrbitFrame::kSun,
      earth);
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  double* out = model->orbit;
  auto put = [out](int x, const std::optional<TViewPoint>& p) {
    out[x] = p ? p->x : kNone;
    out[x + 1] = p ? p->y : kNone;
  };
  put(MARS_ORBIT_CENTRE_X, m.centre);
  out[MARS_ORBIT_RING] = m.ring;
  put(MARS_ORBIT_SUN_X, m.ToPixel({0, 0}));
  out[MARS_ORBIT_EARTH_ORBIT] = m.Pixels(std::fabs(r1));
  out[MARS_ORBIT_MARS_ORBIT] = m.Pixels(std::fabs(r2));
  put(MARS_ORBIT_EARTH_X, m.ToPixel(earth));
  put(MARS_ORBIT_MARS_X, m.ToPixel(mars));
  put(MARS_ORBIT_STAR_X, mars::StarMark(m, earth, mars));
  put(MARS_ORBIT_SIGHT_X, mars::SightOnRing(m, earth, mars));
  put(MARS_ORBIT_ZERO_X, mars::RingPoint(m, mars::ZeroDirection(tetax_0, earth, mars)));
}

const double* mars_model_orbit_points(const MarsModel* model) { return model == nullptr ? nullptr : model->orbit; }

const double* mars_model_orbit_east(MarsModel* model, int frame, double width, double height, double r1, double r2,
                                    double tetax_0, double earth_x, double earth_y, double mars_x, double mars_y,
                                    double text_width, double text_height) {
  if (model == nullptr) return nullptr;
  const mars::TPlanePoint earth{earth_x, earth_y}, mars{mars_x, mars_y};
  const mars::TViewRect view{0, 0, width, height};
  const mars::TOrbitMapping m = mars::TOrbitMapping::For(
      view, r1, r2, frame == MARS_FRAME_EARTH ? mars::TOrbitFrame::kEarth : mars::TOrbitFrame::kSun, earth);
  const mars::TEastLabel east = mars::EastLabel(m, view, tetax_0, earth, mars, text_width, text_height);
  double* out = model->east;
  out[MARS_EAST_TAIL_X] = east.tail.x;
  out[MARS_EAST_TAIL_Y] = east.tail.y;
  out[MARS_EAST_HEAD_X] = east.head.x;
  out[MARS_EAST_HEAD_Y] = east.head.y;
  out[MARS_EAST_TEXT_X] = east.text.x;
  out[MARS_EAST_TEXT_Y] = east.text.y;
  return out;
}

const char* mars_model_param_text(MarsModel* model, const char* name) {
  return mars_model_param_text_n(model, name, name == nullptr ? 0 : std::strlen(name));
}

double mars_model_param_value(const MarsModel* model, const char* name) {
  return mars_model_param_value_n(model, name, name == nullptr ? 0 : std::strlen(name));
}

int mars_model_preset_count(void) { return static_cast<int>(mars::PlanetPresets().size()); }

const char* mars_model_preset_name(MarsModel* model, int preset) {
  const auto presets = mars::PlanetPresets();
  if (model == nullptr || preset < 0 || static_cast<std::size_t>(preset) >= presets.size()) return nullptr;
  model->text = presets[static_cast<std::size_t>(preset)].name;
  return model->text.c_str();
}

const char* mars_model_preset_text(MarsModel* model, int preset, const char* name) {
  return mars_model_preset_text_n(model, preset, name, name == nullptr ? 0 : std::strlen(name));
}

int mars_model_set_param(MarsModel* model, const char* name, const char* text) {
  // A NULL text is no text here: given as NULL of a length other than 0.
  return mars_model_set_param_n(model, name, name == nullptr ? 0 : std::strlen(name), text,
                                text == nullptr ? 1 : std::strlen(text));
}

int mars_model_derive_mars_rate(MarsModel* model) {
  if (model == nullptr) return MARS_NO_MODEL;
  return Run(*model, [&] { mars::DeriveMarsRate(model->params); });
}

const char* mars_model_table(MarsModel* model) {
  if (model == nullptr) return nullptr;
  return TableText(*model, [&](const mars::TTextSink& sink) { mars::WriteSeriesTable(model->params, sink); });
}

// The series in parts, and the parameters copied.

const char* mars_model_table_rows(MarsModel* model, int32_t first, int32_t count) {
  if (model == nullptr) return nullptr;
  return TableText(*model, [&](const mars::TTextSink& sink) { mars::WriteSeriesPart(model->params, first, count, sink); });
}

int mars_model_set_param_value(MarsModel* model, const char* name, double value) {
  if (model == nullptr) return MARS_NO_MODEL;
  const mars::TParamField* field = Field(Text(name, name == nullptr ? 0 : std::strlen(name)));
  if (field == nullptr) {
    model->error = "no parameter to set";
    return MARS_NO_FIELD;
  }
  const bool integer = field->kind == mars::TFieldKind::kInteger;
  const bool holds = integer ? value >= INT32_MIN && value <= INT32_MAX && std::trunc(value) == value
                             : std::isfinite(value);
  if (!holds) {
    model->error = "no value for " + std::string(field->name);
    return MARS_CONVERT_ERROR;
  }
  model->error.clear();
  if (integer) {
    model->params.*field->integer = static_cast<std::int32_t>(value);
  } else {
    model->params.*field->real = value;
  }
  return MARS_OK;
}

}  // extern "C"

// Texts with their length.
extern "C" {

size_t mars_model_error_length(const MarsModel* model) {
  return model == nullptr ? std::strlen(kNoModel) : model->error.size();
}

const char* mars_model_param_text_n(MarsModel* model, const char* name, size_t name_length) {
  const mars::TParamField* field = Field(Text(name, name_length));
  if (model == nullptr || field == nullptr) return nullptr;
  model->text = mars::FieldText(model->params, *field);
  return model->text.c_str();
}

double mars_model_param_value_n(const MarsModel* model, const char* name, size_t name_length) {
  const mars::TParamField* field = Field(Text(name, name_length));
  if (model == nullptr || field == nullptr) return kNaN;
  return field->kind == mars::TFieldKind::kInteger ? static_cast<double>(model->params.*field->integer)
                                                   : model->params.*field->real;
}

int mars_model_set_param_n(MarsModel* model, const char* name, size_t name_length, const char* text,
                           size_t text_length) {
  if (model == nullptr) return MARS_NO_MODEL;
  const mars::TParamField* field = Field(Text(name, name_length));
  const std::optional<std::string_view> value = Text(text, text_length);
  if (field == nullptr || field->kind == mars::TFieldKind::kDerived || !value) {
    model->error = "no parameter to set";
    return MARS_NO_FIELD;
  }
  return Run(*model, [&] { mars::ReadField(model->params, *field, *value); });
}

const char* mars_model_preset_text_n(MarsModel* model, int preset, const char* name, size_t name_length) {
  const auto presets = mars::PlanetPresets();
  const mars::TParamField* field = Field(Text(name, name_length));
  if (model == nullptr || preset < 0 || static_cast<std::size_t>(preset) >= presets.size() || field == nullptr ||
      !mars::PresetSets(*field)) {
    return nullptr;
  }
  mars::TOrbitParams shown = model->params;
  mars::FillPreset(presets[static_cast<std::size_t>(preset)], shown);
  model->text = mars::FieldText(shown, *field);
  return model->text.c_str();
}

}  // extern "C"
