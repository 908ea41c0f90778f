#include "core/param_rows.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mars {
namespace {

using A = TApplyStep;

struct RowEntry {
  std::string_view field;
  std::string_view edit;
  TApplyStep apply;
  bool start_up_shows_first;
};

constexpr RowEntry kRows[] = {
    {"r1", "Edit1", A::kNone, true},
    {"r2", "Edit2", A::kNone, true},
    {"w1", "Edit3", A::kNone, true},
    {"w2", "Edit4", A::kNone, true},
    {"d2", "Edit5", A::kNone, true},
    {"t_min", "Edit6", A::kNone, true},
    {"t_Max", "Edit7", A::kNone, true},
    {"t_0", "Edit8", A::kNone, true},
    {"n_div", "Edit11", A::kSliderMax, true},
    {"tetay_min", "Edit9", A::kVerticalMinimum, false},
    {"tetay_Max", "Edit10", A::kVerticalMaximum, false},
    {"tetax_min", "Edit13", A::kHorizontalMinimum, false},
    {"tetax_Max", "Edit14", A::kHorizontalMaximum, false},
    {"delay", "Edit12", A::kTimerInterval, true},
    {"tetax_0", "Edit15", A::kNone, true},
};

std::vector<TParamRow> Build() {
  std::vector<TParamRow> rows;
  for (const RowEntry& entry : kRows) {
    const TParamField* field = FindParamField(entry.field);
    if (field == nullptr) throw std::logic_error("no parameter field " + std::string(entry.field));
    rows.push_back({field, entry.edit, entry.apply, entry.start_up_shows_first});
  }
  return rows;
}

}  // namespace

std::span<const TParamRow> ParamRows() {
  static const std::vector<TParamRow> rows = Build();
  return rows;
}

}  // namespace mars
