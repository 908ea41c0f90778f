#pragma once
// A lesson's parameters tried before anything is applied: the same walk as
// "Change" (TChangeWalk) over the lesson's texts, on copies of the
// parameters and the window's state, so a text Change would refuse is
// refused with its line and field while the window stays as it was.

#include <optional>

#include "core/change_walk.h"
#include "core/lesson/lesson_text.h"

namespace mars {

// The first error Change would raise for the lesson's texts, from the
// parameters `params` and the window `state`; nullopt when it goes through.
std::optional<TLessonError> CheckLessonParams(const TLesson& lesson, const TOrbitParams& params,
                                              const TWindowState& state);

// The lesson's text for a row of the page (the derived field: none).
std::string LessonText(const TLesson& lesson, const TParamRow& row);

}  // namespace mars
