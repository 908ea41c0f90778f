#pragma once
// The Supervisor page's rows: each parameter field with the edit that shows
// it and what the window does with its value. Start-up and "Change" walk the
// rows in this order, one row a step; an error ends the walk at its row.

#include <span>
#include <string_view>

#include "model/orbit/param_fields.h"
#include "core/enum_names.h"

namespace mars {

// What follows a field's new value in the window.
enum class TApplyStep {
  kNone,
  kSliderMax,          // TrackBar1.Max = n_div
  kVerticalMinimum,    // Minimum of the left, then the right axis
  kVerticalMaximum,    // Maximum of the left, then the right axis
  kHorizontalMinimum,  // Minimum of the bottom, then the top axis
  kHorizontalMaximum,  // Maximum of the bottom, then the top axis
  kTimerInterval,      // Timer1.Interval = the 32 bits as an unsigned number
};
inline constexpr core::TEnumName<TApplyStep> kApplyStepNames[] = {
    {TApplyStep::kNone, "none"},
    {TApplyStep::kSliderMax, "sliderMax"},
    {TApplyStep::kVerticalMinimum, "verticalMinimum"},
    {TApplyStep::kVerticalMaximum, "verticalMaximum"},
    {TApplyStep::kHorizontalMinimum, "horizontalMinimum"},
    {TApplyStep::kHorizontalMaximum, "horizontalMaximum"},
    {TApplyStep::kTimerInterval, "timerInterval"}};
static_assert(core::InEnumOrder(kApplyStepNames, TApplyStep::kTimerInterval));

struct TParamRow {
  const TParamField* field;
  std::string_view edit;  // component name: the edit numbers do not follow the fields
  TApplyStep apply;
  // At start-up the value is shown before it is applied (slider, timer) or
  // after (the axes).
  bool start_up_shows_first;
};

// One row per field of ParamFields(), in the same order.
std::span<const TParamRow> ParamRows();

}  // namespace mars
