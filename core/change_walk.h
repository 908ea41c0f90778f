#pragma once
// Start-up and "Change" as the window does them, one step at a time: the
// walk over the parameter rows (ParamRows) from the defaults or the edits'
// texts to the first error's text, and what each row's value does to the
// slider's range, the chart's four axes and the timer. The walk reads the
// values into the parameter record itself; every effect on the window
// comes out as a step, which the front end performs on its controls before
// it asks for the next one (a slider whose position the new maximum moves
// runs its handler there, with the parameters read so far).

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/param_rows.h"
#include "model/orbit/orbit_params.h"

namespace mars {

// The slider's range and position, as the slider keeps them: a maximum
// below the minimum is ignored, and the position stays within the range.
struct TSliderRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t position = 0;
  // False when the slider ignores the value.
  bool SetMax(std::int32_t value);
};

// The chart's axes, in the order the rows set them: the vertical pair, then
// the horizontal pair.
enum class TChartSide { kLeft, kRight, kBottom, kTop };
inline constexpr std::size_t kChartSides = 4;

struct TAxisRange {
  double minimum = 0;
  double maximum = 0;
};

// What Change touches of the window.
struct TWindowState {
  TSliderRange slider;
  std::array<TAxisRange, kChartSides> axes;  // by TChartSide
  std::uint32_t timer_interval = 0;          // milliseconds
  TAxisRange& Axis(TChartSide side) { return axes[static_cast<std::size_t>(side)]; }
  const TAxisRange& Axis(TChartSide side) const { return axes[static_cast<std::size_t>(side)]; }
};

enum class TChangeStepKind {
  kDone,           // the walk is over (after its last row, or after an error)
  kSliderMax,      // the slider's maximum is `integer` (the position within it)
  kAxisMinimum,    // the axis `side` takes `real` as its minimum
  kAxisMaximum,    // the axis `side` takes `real` as its maximum
  kTimerInterval,  // the timer's interval is `interval` (only when it changes)
  kShowField,      // the row's edit shows `text`
  kError,          // the walk ends here; the error box shows `text`
};

struct TChangeStep {
  TChangeStepKind kind = TChangeStepKind::kDone;
  const TParamRow* row = nullptr;  // the row the step belongs to (none for kDone)
  TChartSide side = TChartSide::kLeft;
  double real = 0;
  std::int32_t integer = 0;
  std::uint32_t interval = 0;
  std::string text;     // kShowField: the field's text; kError: the error box's text
  std::string message;  // kError: the message as raised (before the error box's full stop)
  // kError: what the model (or memory) raised; null for an axis' refusal,
  // whose message is the core chart's refusal text.
  std::exception_ptr exception;
};

class TChangeWalk {
 public:
  // Gives the edit's text of a row, asked once in the row's turn (never for
  // the derived field).
  using EditText = std::function<std::string(const TParamRow&)>;

  // Change: each row's text read into `params` (the derived field derived
  // and shown), then applied to the window. `params` must outlive the walk.
  TChangeWalk(TOrbitParams& params, const TWindowState& state, EditText edit_text);
  // Start-up: each field gets its default, shown before or after it is
  // applied (TParamRow::start_up_shows_first).
  static TChangeWalk StartUp(TOrbitParams& params, const TWindowState& state);

  // The next step; kDone from the end (and after an error) on.
  TChangeStep Next();
  // The window's state with every step given so far.
  const TWindowState& State() const { return state_; }

 private:
  TChangeWalk(TOrbitParams& params, const TWindowState& state, EditText edit_text, bool start_up);
  void Walk(const TParamRow& row);
  void Apply(const TParamRow& row);
  void Show(const TParamRow& row);
  void Fail(const TParamRow& row, std::string message, std::exception_ptr exception);

  TOrbitParams* params_;
  TWindowState state_;
  EditText edit_text_;
  bool start_up_;
  std::size_t next_row_ = 0;
  bool failed_ = false;
  // The steps of the row walked last, not yet given.
  std::vector<TChangeStep> pending_;
  std::size_t next_pending_ = 0;
};

}  // namespace mars
