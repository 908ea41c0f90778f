#pragma once
// The fields of the parameter record as a table: one row per field a user
// sees, in the order the program fills them (r1, r2, w1, w2, d2, t_min,
// t_Max, t_0, n_div, tetay_min, tetay_Max, tetax_min, tetax_Max, delay,
// tetax_0). Start-up, "Change", presets and the table export walk it, so
// each field's name, kind and default stand in one place.
//
// pi_val and deg are not rows: they are derived once (DerivePi) and never
// shown or read.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/orbit/orbit_params.h"

namespace mars {

enum class TFieldKind {
  kReal,     // a double: FormatReal / ParseReal, stored with the range check
  kInteger,  // a 32-bit integer: FormatInt / ParseInt
  kDerived,  // a double computed from other fields (w2, by DeriveMarsRate)
};

struct TParamField {
  std::string_view name;  // the field's name, e.g. "tetax_min"
  TFieldKind kind;
  double TOrbitParams::*real;          // kReal and kDerived
  std::int32_t TOrbitParams::*integer;  // kInteger
  double default_value;                 // the double nearest to the built-in default
  std::string_view unit;                // e.g. "thousand km", "days": English (see UnitText)
};

// Every row, in the fill order above.
std::span<const TParamField> ParamFields();
// The row of that name, or null.
const TParamField* FindParamField(std::string_view name);

// The field's unit in the front end's language (Translate, context "Units").
std::string UnitText(const TParamField& field);

// The field's text as an edit shows it (FormatReal or FormatInt).
std::string FieldText(const TOrbitParams& params, const TParamField& field);
// Reads `text` into the field (ParseReal and a checked store, or ParseInt).
// Bad text raises EConvertError and a real beyond the double range
// EOverflow; the field then keeps its value. Not for derived fields.
void ReadField(TOrbitParams& params, const TParamField& field, std::string_view text);
// Puts the field's default into it. Not for derived fields.
void SetDefault(TOrbitParams& params, const TParamField& field);

}  // namespace mars
