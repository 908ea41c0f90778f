#include "core/lesson/lesson_check.h"

namespace mars {

std::string LessonText(const TLesson& lesson, const TParamRow& row) {
  for (const TLessonParam& param : lesson.params) {
    if (param.field == row.field) return param.text;
  }
  return {};
}

std::optional<TLessonError> CheckLessonParams(const TLesson& lesson, const TOrbitParams& params,
                                              const TWindowState& state) {
  TOrbitParams tried = params;
  TChangeWalk walk(tried, state, [&](const TParamRow& row) { return LessonText(lesson, row); });
  for (TChangeStep step = walk.Next(); step.kind != TChangeStepKind::kDone; step = walk.Next()) {
    if (step.kind != TChangeStepKind::kError) continue;
    const std::string_view name = step.row->field->name;
    return TLessonError{lesson.LineOf(name), std::string(name), step.message};
  }
  return std::nullopt;
}

}  // namespace mars
