// Start-up and Change, step by step: a table of walks from the window's
// state and the edits' texts to the steps both front ends perform and the
// error box's text. Each step is written as a line; "read f" is the walk
// asking for the edit of field f (one row at a time: a slider handler that
// runs at a step sees the parameters read so far, and no more).
#include "core/change_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/orbit/param_fields.h"
#include "model/text/format_real.h"
#include "tests/model/separator_fixture.h"

namespace mars {
namespace {

using ChangeWalkTest = testing::SeparatorTest;

// The window as it opens, before start-up applies the rows.
TWindowState Opening() {
  TWindowState state;
  state.slider = {0, 200, 0};
  state.axes = {TAxisRange{-5, 5}, TAxisRange{-5, 5}, TAxisRange{-100, 100}, TAxisRange{-100, 100}};
  state.timer_interval = 20;
  return state;
}

const char* SideName(TChartSide side) {
  switch (side) {
    case TChartSide::kLeft:
      return "left";
    case TChartSide::kRight:
      return "right";
    case TChartSide::kBottom:
      return "bottom";
    case TChartSide::kTop:
      break;
  }
  return "top";
}

std::string Line(const TChangeStep& step, const TWindowState& state) {
  const std::string field(step.row == nullptr ? "" : step.row->field->name);
  switch (step.kind) {
    case TChangeStepKind::kDone:
      return "done";
    case TChangeStepKind::kSliderMax:
      return field + ": slider max " + std::to_string(step.integer) + " at " + std::to_string(state.slider.position);
    case TChangeStepKind::kAxisMinimum:
      return field + ": " + SideName(step.side) + " minimum " + FormatReal(step.real);
    case TChangeStepKind::kAxisMaximum:
      return field + ": " + SideName(step.side) + " maximum " + FormatReal(step.real);
    case TChangeStepKind::kTimerInterval:
      return field + ": timer " + std::to_string(step.interval);
    case TChangeStepKind::kShowField:
      return field + ": " + std::string(step.row->edit) + " shows " + step.text;
    case TChangeStepKind::kError:
      return field + ": error " + step.text;
  }
  return "?";
}

// The whole walk as lines, with the fields' texts the defaults' but for
// `texts`.
std::vector<std::string> Walked(const TWindowState& state, const std::map<std::string, std::string>& texts) {
  TOrbitParams params;
  ResetToDefaults(params);
  const TOrbitParams defaults = params;
  std::vector<std::string> lines;
  TChangeWalk walk(params, state, [&](const TParamRow& row) {
    lines.push_back("read " + std::string(row.field->name));
    const auto text = texts.find(std::string(row.field->name));
    return text != texts.end() ? text->second : FieldText(defaults, *row.field);
  });
  for (;;) {
    const TChangeStep step = walk.Next();
    if (step.kind == TChangeStepKind::kDone) break;
    lines.push_back(Line(step, walk.State()));
  }
  // Done stays done.
  EXPECT_EQ(walk.Next().kind, TChangeStepKind::kDone);
  return lines;
}

const std::vector<std::string> kReadUpToAxes = {
    "read r1", "read r2", "read w1", "w2: Edit4 shows 0.00914662163565167", "read d2", "read t_min", "read t_Max",
    "read t_0", "read n_div", "n_div: slider max 200 at 0"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kAxes = {
    "read tetay_min",   "tetay_min: left minimum -5",  "tetay_min: right minimum -5",
    "read tetay_Max",   "tetay_Max: left maximum 5",   "tetay_Max: right maximum 5",
    "read tetax_min",   "tetax_min: bottom minimum -14", "tetax_min: top minimum -14",
    "read tetax_Max",   "tetax_Max: bottom maximum 14",  "tetax_Max: top maximum 14"};

TEST_F(ChangeWalkTest, ChangeWalksTheRowsToTheFirstError) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> texts;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"all good: the defaults again (the same interval sets no timer)",
       {},
       Join(Join(kReadUpToAxes, kAxes), {"read delay", "read tetax_0"})},
      {"a failing first edit: nothing else happens",
       {{"r1", "abc"}},
       {"read r1", "r1: error 'abc' is not a valid floating point value."}},
      {"a failing last edit: every step before it is done",
       {{"tetax_0", "1e999"}},
       Join(Join(kReadUpToAxes, kAxes), {"read delay", "read tetax_0", "tetax_0: error Floating point overflow."})},
      {"a minimum above the axis' maximum",
       {{"tetay_min", "6"}},
       Join(kReadUpToAxes, {"read tetay_min", "tetay_min: error Axis Minimum Value must be <= Maximum."})},
      {"a maximum below the axis' minimum",
       {{"tetax_Max", "-200"}},
       Join(Join(kReadUpToAxes, std::vector<std::string>(kAxes.begin(), kAxes.begin() + 9)),
            {"read tetax_Max", "tetax_Max: error Axis Maximum Value must be >= Minimum."})},
      {"an axis' new range: the maximum first would be refused, the minimum first is not",
       {{"tetay_min", "10"}, {"tetay_Max", "20"}},
       Join(kReadUpToAxes, {"read tetay_min", "tetay_min: error Axis Minimum Value must be <= Maximum."})},
      {"the derived field follows the fields read before it",
       {{"r2", "149598.261"}},
       {"read r1", "read r2", "read w1", "w2: Edit4 shows 0.0172028", "read d2", "read t_min", "read t_Max",
        "read t_0", "read n_div", "n_div: slider max 200 at 0", "read tetay_min", "tetay_min: left minimum -5",
        "tetay_min: right minimum -5", "read tetay_Max", "tetay_Max: left maximum 5", "tetay_Max: right maximum 5",
        "read tetax_min", "tetax_min: bottom minimum -14", "tetax_min: top minimum -14", "read tetax_Max",
        "tetax_Max: bottom maximum 14", "tetax_Max: top maximum 14", "read delay", "read tetax_0"}},
      {"timer -1: the 32 bits as an unsigned number",
       {{"delay", "-1"}},
       Join(Join(kReadUpToAxes, kAxes), {"read delay", "delay: timer 4294967295", "read tetax_0"})},
      {"timer 0", {{"delay", "0"}}, Join(Join(kReadUpToAxes, kAxes), {"read delay", "delay: timer 0", "read tetax_0"})},
      {"timer 2^31 - 1",
       {{"delay", "2147483647"}},
       Join(Join(kReadUpToAxes, kAxes), {"read delay", "delay: timer 2147483647", "read tetax_0"})},
      {"a timer beyond 32 bits is refused",
       {{"delay", "4294967296"}},
       Join(Join(kReadUpToAxes, kAxes), {"read delay", "delay: error ''4294967296'' is not a valid integer value."})},
  };
  for (const Case& c : cases) EXPECT_EQ(Walked(Opening(), c.texts), c.lines) << c.what;
}

TEST_F(ChangeWalkTest, TheSliderAndTheAxesAreTakenAsTheWindowHasThem) {
  struct Case {
    const char* what;
    TWindowState state;
    std::map<std::string, std::string> texts;
    std::vector<std::string> lines;  // from the slider's row on, up to tetay_Max
  };
  TWindowState moved = Opening();
  moved.slider.position = 150;
  TWindowState raised = Opening();
  raised.slider = {10, 200, 10};
  TWindowState zoomed = Opening();
  zoomed.Axis(TChartSide::kLeft) = {-10, 10};  // a zoom sets the left axis only
  const Case cases[] = {
      {"a maximum below the position moves it", moved, {{"n_div", "100"}},
       {"n_div: slider max 100 at 100", "read tetay_min", "tetay_min: left minimum -5", "tetay_min: right minimum -5",
        "read tetay_Max", "tetay_Max: left maximum 5", "tetay_Max: right maximum 5"}},
      {"a maximum above it keeps it", moved, {{"n_div", "300"}},
       {"n_div: slider max 300 at 150", "read tetay_min", "tetay_min: left minimum -5", "tetay_min: right minimum -5",
        "read tetay_Max", "tetay_Max: left maximum 5", "tetay_Max: right maximum 5"}},
      {"a maximum below the slider's minimum is ignored", raised, {{"n_div", "5"}},
       {"read tetay_min", "tetay_min: left minimum -5", "tetay_min: right minimum -5", "read tetay_Max",
        "tetay_Max: left maximum 5", "tetay_Max: right maximum 5"}},
      {"the second axis of a pair refuses after the first took the value", zoomed, {{"tetay_min", "6"}},
       {"n_div: slider max 200 at 0", "read tetay_min", "tetay_min: left minimum 6",
        "tetay_min: error Axis Minimum Value must be <= Maximum."}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = Walked(c.state, c.texts);
    const auto from = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("n_div:") || l == "read tetay_min";
    });
    const auto to = std::find(lines.begin(), lines.end(), "read tetax_min");
    EXPECT_EQ(std::vector<std::string>(from, to), c.lines) << c.what;
  }
}

TEST_F(ChangeWalkTest, StartUpShowsTheSliderAndTimerBeforeApplyingThemAndTheAxesAfter) {
  TOrbitParams params;
  params.n_div = 7;  // whatever was there: start-up puts the defaults in
  DerivePi(params);
  TWindowState state = Opening();
  state.timer_interval = 0;
  TChangeWalk walk = TChangeWalk::StartUp(params, state);
  std::vector<std::string> lines;
  for (TChangeStep step = walk.Next(); step.kind != TChangeStepKind::kDone; step = walk.Next()) {
    lines.push_back(Line(step, walk.State()));
  }
  const std::vector<std::string> expected = {
      "r1: Edit1 shows 149598.261", "r2: Edit2 shows 227939.1", "w1: Edit3 shows 0.0172028",
      "w2: Edit4 shows 0.00914662163565167", "d2: Edit5 shows 6.779", "t_min: Edit6 shows 0",
      "t_Max: Edit7 shows 200", "t_0: Edit8 shows 100", "n_div: Edit11 shows 200", "n_div: slider max 200 at 0",
      "tetay_min: left minimum -5", "tetay_min: right minimum -5", "tetay_min: Edit9 shows -5",
      "tetay_Max: left maximum 5", "tetay_Max: right maximum 5", "tetay_Max: Edit10 shows 5",
      "tetax_min: bottom minimum -14", "tetax_min: top minimum -14", "tetax_min: Edit13 shows -14",
      "tetax_Max: bottom maximum 14", "tetax_Max: top maximum 14", "tetax_Max: Edit14 shows 14",
      "delay: Edit12 shows 20", "delay: timer 20", "tetax_0: Edit15 shows 0"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(params.n_div, 200);
  const TWindowState& after = walk.State();
  EXPECT_EQ(after.Axis(TChartSide::kTop).minimum, -14);
  EXPECT_EQ(after.Axis(TChartSide::kTop).maximum, 14);
  EXPECT_EQ(after.timer_interval, 20u);
}

}  // namespace
}  // namespace mars
