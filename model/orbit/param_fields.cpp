/*
 * Holds the constant table that ties a parameter's name to its place in the record, and the
 * operations that work on one row of it. Callers walk ParamFields() or look a row up by name, then
 * pass that row with a record to FieldText, ReadField or SetDefault. The row's kind decides which
 * of its two member pointers is followed; the other one is null.
 */
#include "model/orbit/param_fields.h"

#include <cassert>

#include "model/numeric/extended.h"
#include "model/text/number_text.h"

namespace mars {
namespace {

using P = TOrbitParams;
constexpr TFieldKind kReal = TFieldKind::kReal;
constexpr TFieldKind kInteger = TFieldKind::kInteger;

// name, kind, real field, integer field, default, unit
constexpr TParamField kFields[] = {
    {"r1", kReal, &P::r1, nullptr, 149598.261, "thousand km"},  // Earth's orbit
    {"r2", kReal, &P::r2, nullptr, 227939.1, "thousand km"},    // Mars's orbit
    {"w1", kReal, &P::w1, nullptr, 0.0172028, "radians per day"},
    {"w2", TFieldKind::kDerived, &P::w2, nullptr, 0, "radians per day"},
    {"d2", kReal, &P::d2, nullptr, 6.779, "thousand km"},  // Mars's diameter
    {"t_min", kReal, &P::t_min, nullptr, 0, "days"},
    {"t_Max", kReal, &P::t_Max, nullptr, 200, "days"},
    {"t_0", kReal, &P::t_0, nullptr, 100, "days"},
    {"n_div", kInteger, nullptr, &P::n_div, 200, "steps"},
    {"tetay_min", kReal, &P::tetay_min, nullptr, -5, "degrees"},
    {"tetay_Max", kReal, &P::tetay_Max, nullptr, 5, "degrees"},
    {"tetax_min", kReal, &P::tetax_min, nullptr, -14, "degrees"},
    {"tetax_Max", kReal, &P::tetax_Max, nullptr, 14, "degrees"},
    {"delay", kInteger, nullptr, &P::delay, 20, "ms"},
    {"tetax_0", kReal, &P::tetax_0, nullptr, 0, "degrees"},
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
