#include "core/change_walk.h"

#include <utility>

#include "core/chart/chart_axis.h"
#include "model/errors.h"
#include "model/orbit/param_fields.h"

namespace mars {

bool TSliderRange::SetMax(std::int32_t value) {
  if (value < min) return false;
  max = value;
  if (position > max) position = max;
  return true;
}

TChangeWalk::TChangeWalk(TOrbitParams& params, const TWindowState& state, EditText edit_text)
    : TChangeWalk(params, state, std::move(edit_text), false) {}

TChangeWalk TChangeWalk::StartUp(TOrbitParams& params, const TWindowState& state) {
  return TChangeWalk(params, state, nullptr, true);
}

TChangeWalk::TChangeWalk(TOrbitParams& params, const TWindowState& state, EditText edit_text, bool start_up)
    : params_(&params), state_(state), edit_text_(std::move(edit_text)), start_up_(start_up) {}

TChangeStep TChangeWalk::Next() {
  // One row at a time: the row after it is read only once its steps are
  // performed.
  while (next_pending_ == pending_.size() && !failed_ && next_row_ < ParamRows().size()) {
    pending_.clear();
    next_pending_ = 0;
    Walk(ParamRows()[next_row_++]);
  }
  if (next_pending_ == pending_.size()) return {};
  return std::move(pending_[next_pending_++]);
}

void TChangeWalk::Walk(const TParamRow& row) {
  try {
    if (row.field->kind == TFieldKind::kDerived) {
      DeriveMarsRate(*params_);
      Show(row);
    } else if (start_up_) {
      SetDefault(*params_, *row.field);
      if (row.start_up_shows_first) Show(row);
      Apply(row);
      if (!failed_ && !row.start_up_shows_first) Show(row);
    } else {
      ReadField(*params_, *row.field, edit_text_(row));
      Apply(row);
    }
  } catch (const Exception& e) {
    Fail(row, e.Message(), std::current_exception());
  } catch (const std::exception& e) {
    Fail(row, e.what(), std::current_exception());
  }
}

void TChangeWalk::Apply(const TParamRow& row) {
  const auto step = [&](TChangeStepKind kind) {
    TChangeStep s;
    s.kind = kind;
    s.row = &row;
    return s;
  };
  // Minimum or maximum of the first, then the second axis of a pair; a
  // refusal stops the walk there.
  const auto pair = [&](TChartSide first, TChartSide second, bool minimum) {
    const double value = *params_.*row.field->real;
    for (const TChartSide side : {first, second}) {
      TAxisRange& axis = state_.Axis(side);
      const auto refusal = minimum ? core::MinimumRefusal(value, axis.maximum)
                                   : core::MaximumRefusal(value, axis.minimum);
      if (refusal) return Fail(row, std::string(*refusal), nullptr);
      (minimum ? axis.minimum : axis.maximum) = value;
      TChangeStep s = step(minimum ? TChangeStepKind::kAxisMinimum : TChangeStepKind::kAxisMaximum);
      s.side = side;
      s.real = value;
      pending_.push_back(std::move(s));
    }
  };
  switch (row.apply) {
    case TApplyStep::kNone:
      break;
    case TApplyStep::kSliderMax: {
      const std::int32_t value = *params_.*row.field->integer;
      if (!state_.slider.SetMax(value)) break;
      TChangeStep s = step(TChangeStepKind::kSliderMax);
      s.integer = value;
      pending_.push_back(std::move(s));
      break;
    }
    case TApplyStep::kVerticalMinimum:
      pair(TChartSide::kLeft, TChartSide::kRight, true);
      break;
    case TApplyStep::kVerticalMaximum:
      pair(TChartSide::kLeft, TChartSide::kRight, false);
      break;
    case TApplyStep::kHorizontalMinimum:
      pair(TChartSide::kBottom, TChartSide::kTop, true);
      break;
    case TApplyStep::kHorizontalMaximum:
      pair(TChartSide::kBottom, TChartSide::kTop, false);
      break;
    case TApplyStep::kTimerInterval: {
      // The interval takes the integer's 32 bits as an unsigned number; the
      // same interval again changes nothing.
      const auto interval = static_cast<std::uint32_t>(*params_.*row.field->integer);
      if (interval == state_.timer_interval) break;
      state_.timer_interval = interval;
      TChangeStep s = step(TChangeStepKind::kTimerInterval);
      s.interval = interval;
      pending_.push_back(std::move(s));
      break;
    }
  }
}

void TChangeWalk::Show(const TParamRow& row) {
  TChangeStep s;
  s.kind = TChangeStepKind::kShowField;
  s.row = &row;
  s.text = FieldText(*params_, *row.field);
  pending_.push_back(std::move(s));
}

void TChangeWalk::Fail(const TParamRow& row, std::string message, std::exception_ptr exception) {
  TChangeStep s;
  s.kind = TChangeStepKind::kError;
  s.row = &row;
  s.text = ShownMessage(message);
  s.message = std::move(message);
  s.exception = std::move(exception);
  pending_.push_back(std::move(s));
  failed_ = true;
}

}  // namespace mars
