#pragma once
// What one MarsModel of the C interface holds, for the files that implement
// the interface (the model's, and the real sky's where it is built).

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capi/mars_model.h"
#include "core/change_walk.h"
#include "model/errors.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"

// The real sky's answers (capi/mars_sky.h), where it is built.
struct MarsSkyState;

struct MarsModel {
  mars::TOrbitParams params;
  mars::TApparentPosition result;
  std::string error, time, angle, diameter, text, table;
  double orbit[MARS_ORBIT_COUNT] = {};
  double east[MARS_EAST_COUNT] = {};
  static constexpr int kNumbers = 4;
  double numbers[kNumbers] = {};  // a few numbers of the window's calls (capi/mars_window.h, mars_sky.h)
  MarsSkyState* sky = nullptr;  // made on first use, given back with the model
  void (*destroy_sky)(MarsSkyState*) = nullptr;
};

// The window's state and the edits' texts of Start-up and Change
// (capi/mars_window.h), which a lesson's check reads too (capi/mars_lesson.h).
struct MarsChange {
  mars::TWindowState state;
  std::map<std::string, std::string, std::less<>> texts;  // by field name
  std::optional<mars::TChangeWalk> walk;
  mars::TChangeStep step;
  std::string edit;
};

namespace mars::capi {

// mars_model_error() of a NULL model.
inline constexpr const char* kNoModel = "no model";

// The text of `length` bytes at `text` (NUL characters included); NULL is
// the empty text when `length` is 0, no text otherwise.
inline std::optional<std::string_view> Text(const char* text, std::size_t length) {
  if (text == nullptr && length != 0) return std::nullopt;
  return text == nullptr ? std::string_view() : std::string_view(text, length);
}

// The status of one of the model's failures.
inline int StatusOf(const Exception& e) {
  if (dynamic_cast<const EConvertError*>(&e) != nullptr) return MARS_CONVERT_ERROR;
  if (dynamic_cast<const EZeroDivide*>(&e) != nullptr) return MARS_ZERO_DIVIDE;
  if (dynamic_cast<const EOverflow*>(&e) != nullptr) return MARS_OVERFLOW;
  return MARS_INVALID_OP;
}

// What a failure of a step says, as the error box shows it: a model's
// message whole, any other exception's what(), and "Unknown error" for
// anything else, as the desktop's window reports them.
inline void ShowFailure(MarsModel& model, std::string_view message) {
  try {
    model.error = ShownMessage(message);
  } catch (...) {
    model.error.clear();  // no memory left for the message: the status says it
  }
}

// Runs a step of the model, turning its failure into a status and the
// message the error box shows; nothing it throws crosses the C boundary.
template <typename Step>
int Run(MarsModel& model, Step step) {
  model.error.clear();
  try {
    step();
    return MARS_OK;
  } catch (const Exception& e) {
    ShowFailure(model, e.Message());
    return StatusOf(e);
  } catch (const std::exception& e) {
    ShowFailure(model, e.what());
    return MARS_FAILED;
  } catch (...) {
    ShowFailure(model, "Unknown error");
    return MARS_FAILED;
  }
}

}  // namespace mars::capi
