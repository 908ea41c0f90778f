#include "model/orbit/param_fields.h"

#include <cassert>

#include "model/numeric/extended.h"
#include "model/text/number_text.h"
#include "model/text/translate.h"

namespace mars {
namespace {

using P = TOrbitParams;
constexpr TFieldKind kReal = TFieldKind::kReal;
constexpr TFieldKind kInteger = TFieldKind::kInteger;

// name, kind, real field, integer field, default, unit (in English)
constexpr TParamField kFields[] = {
    //: a parameter's unit, after its name in --help: "r1 (thousand km)"
    {"r1", kReal, &P::r1, nullptr, 149598.261, MARS_TRANSLATE_NOOP("Units", "thousand km")},  // Earth's orbit
    {"r2", kReal, &P::r2, nullptr, 227939.1, MARS_TRANSLATE_NOOP("Units", "thousand km")},    // Mars's orbit
    //: a parameter's unit, after its name in --help: "w1 (radians per day)"
    {"w1", kReal, &P::w1, nullptr, 0.0172028, MARS_TRANSLATE_NOOP("Units", "radians per day")},
    {"w2", TFieldKind::kDerived, &P::w2, nullptr, 0, MARS_TRANSLATE_NOOP("Units", "radians per day")},
    {"d2", kReal, &P::d2, nullptr, 6.779, MARS_TRANSLATE_NOOP("Units", "thousand km")},  // Mars's diameter
    //: a parameter's unit, after its name in --help: "t_0 (days)"
    {"t_min", kReal, &P::t_min, nullptr, 0, MARS_TRANSLATE_NOOP("Units", "days")},
    {"t_Max", kReal, &P::t_Max, nullptr, 200, MARS_TRANSLATE_NOOP("Units", "days")},
    {"t_0", kReal, &P::t_0, nullptr, 100, MARS_TRANSLATE_NOOP("Units", "days")},
    //: a parameter's unit, after its name in --help: "n_div (steps)" (the number of the slider's steps)
    {"n_div", kInteger, nullptr, &P::n_div, 200, MARS_TRANSLATE_NOOP("Units", "steps")},
    //: a parameter's unit, after its name in --help: "tetay_min (degrees)"
    {"tetay_min", kReal, &P::tetay_min, nullptr, -5, MARS_TRANSLATE_NOOP("Units", "degrees")},
    {"tetay_Max", kReal, &P::tetay_Max, nullptr, 5, MARS_TRANSLATE_NOOP("Units", "degrees")},
    {"tetax_min", kReal, &P::tetax_min, nullptr, -14, MARS_TRANSLATE_NOOP("Units", "degrees")},
    {"tetax_Max", kReal, &P::tetax_Max, nullptr, 14, MARS_TRANSLATE_NOOP("Units", "degrees")},
    //: a parameter's unit, after its name in --help: "delay (ms)" (milliseconds)
    {"delay", kInteger, nullptr, &P::delay, 20, MARS_TRANSLATE_NOOP("Units", "ms")},
    {"tetax_0", kReal, &P::tetax_0, nullptr, 0, MARS_TRANSLATE_NOOP("Units", "degrees")},
};

}  // namespace

std::span<const TParamField> ParamFields() { return kFields; }

// The match is exact, case included: "t_Max" finds its row, "t_max" gives null. The pointer leads
// into the static table, so it stays valid and must not be freed.
const TParamField* FindParamField(std::string_view name) {
  for (const TParamField& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::string UnitText(const TParamField& field) {
  return Translate("Units", std::string(field.unit).c_str());
}

std::string FieldText(const TOrbitParams& params, const TParamField& field) {
  if (field.kind == TFieldKind::kInteger) return FormatInt(params.*field.integer);
  // Derived rows come here too, since w2 is reached through the real pointer.
  return FormatReal(params.*field.real);
}

void ReadField(TOrbitParams& params, const TParamField& field, std::string_view text) {
  assert(field.kind != TFieldKind::kDerived);
  if (field.kind == TFieldKind::kInteger) {
    params.*field.integer = ParseInt(text);
  } else {
    Store(params.*field.real, ParseReal(text));
  }
}

void SetDefault(TOrbitParams& params, const TParamField& field) {
  assert(field.kind != TFieldKind::kDerived);
  if (field.kind == TFieldKind::kInteger) {
    // Integer defaults are kept as doubles in the table; 200 and 20 are whole, so the cast loses
    // nothing.
    params.*field.integer = static_cast<std::int32_t>(field.default_value);
  } else {
    params.*field.real = field.default_value;
  }
}

}  // namespace mars
