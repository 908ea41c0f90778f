// Start-up and Change through the C interface give the core's walk: the
// same steps with the same values, edits and texts, and the model's
// parameters read as the core reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "capi/mars_window.h"
#include "capi/model_state.h"
#include "core/change_walk.h"
#include "model/orbit/param_fields.h"
#include "model/text/format_real.h"
#include "tests/model/separator_fixture.h"

namespace mars {
namespace {

struct Destroy {
  void operator()(MarsModel* m) const { mars_model_destroy(m); }
  void operator()(MarsChange* c) const { mars_change_destroy(c); }
};

TWindowState Zoomed() {
  TWindowState state;
  state.slider = {0, 200, 150};
  state.axes = {TAxisRange{-10, 10}, TAxisRange{-5, 5}, TAxisRange{-100, 100}, TAxisRange{-100, 100}};
  state.timer_interval = 20;
  return state;
}

// A walk as lines: kind, axis, value, edit, text.
std::string Line(int kind, int axis, double value, const std::string& edit, const std::string& text) {
  return std::to_string(kind) + " " + std::to_string(axis) + " " + FormatReal(value) + " " + edit + " " + text;
}

std::vector<std::string> CoreWalk(const std::map<std::string, std::string>& texts, bool start_up) {
  TOrbitParams params;
  ResetToDefaults(params);
  const auto text = [&](const TParamRow& row) {
    const auto t = texts.find(std::string(row.field->name));
    return t == texts.end() ? std::string() : t->second;
  };
  TChangeWalk walk = start_up ? TChangeWalk::StartUp(params, Zoomed()) : TChangeWalk(params, Zoomed(), text);
  std::vector<std::string> lines;
  for (TChangeStep s = walk.Next(); s.kind != TChangeStepKind::kDone; s = walk.Next()) {
    const double value = s.kind == TChangeStepKind::kSliderMax       ? s.integer
                         : s.kind == TChangeStepKind::kTimerInterval ? s.interval
                                                                      : s.real;
    lines.push_back(Line(static_cast<int>(s.kind), static_cast<int>(s.side), value, std::string(s.row->edit), s.text));
  }
  return lines;
}

std::vector<std::string> CWalk(const std::map<std::string, std::string>& texts, bool start_up) {
  std::unique_ptr<MarsModel, Destroy> model(mars_model_create());
  std::unique_ptr<MarsChange, Destroy> change(mars_change_create());
  const TWindowState state = Zoomed();
  mars_change_set_slider(change.get(), state.slider.min, state.slider.max, state.slider.position);
  for (int axis = 0; axis < MARS_AXIS_COUNT; ++axis) {
    const TAxisRange& r = state.axes[static_cast<std::size_t>(axis)];
    mars_change_set_axis(change.get(), axis, r.minimum, r.maximum);
  }
  mars_change_set_timer(change.get(), state.timer_interval);
  for (const TParamField& field : ParamFields()) {
    const auto t = texts.find(std::string(field.name));
    if (t == texts.end()) continue;
    EXPECT_EQ(mars_change_set_text_n(change.get(), field.name.data(), field.name.size(), t->second.data(),
                                     t->second.size()),
              MARS_OK);
  }
  mars_change_begin(change.get(), model.get(), start_up ? 1 : 0);
  std::vector<std::string> lines;
  for (int kind = mars_change_next(change.get()); kind != MARS_CHANGE_DONE; kind = mars_change_next(change.get())) {
    lines.push_back(Line(kind, mars_change_axis(change.get()), mars_change_value(change.get()),
                         mars_change_edit(change.get()),
                         std::string(mars_change_text(change.get()), mars_change_text_length(change.get()))));
  }
  EXPECT_EQ(mars_change_next(change.get()), MARS_CHANGE_DONE);
  return lines;
}

using CChangeTest = testing::SeparatorTest;

TEST_F(CChangeTest, TheCInterfaceWalksAsTheCoreDoes) {
  std::map<std::string, std::string> defaults;
  {
    TOrbitParams p;
    ResetToDefaults(p);
    for (const TParamField& f : ParamFields()) {
      if (f.kind != TFieldKind::kDerived) defaults[std::string(f.name)] = FieldText(p, f);
    }
  }
  const auto with = [&](const char* field, std::string text) {
    auto texts = defaults;
    texts[field] = std::move(text);
    return texts;
  };
  struct Case {
    const char* what;
    std::map<std::string, std::string> texts;
    bool start_up;
  };
  const Case cases[] = {
      {"start-up", {}, true},
      {"all good", defaults, false},
      {"the second axis of a pair refuses", with("tetay_min", "6"), false},
      {"a failing last edit, with a NUL in it", with("tetax_0", std::string("1\0x", 3)), false},
      {"a failing first edit", with("r1", "abc"), false},
      {"timer -1", with("delay", "-1"), false},
      {"a slider maximum below the position", with("n_div", "100"), false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> core = CoreWalk(c.texts, c.start_up);
    EXPECT_EQ(CWalk(c.texts, c.start_up), core) << c.what;
    EXPECT_GT(core.size(), 0u) << c.what;
  }
}

TEST(CChangeNullTest, NullsAndUnknownFieldsAreNoFailure) {
  EXPECT_EQ(mars_change_next(nullptr), MARS_CHANGE_DONE);
  EXPECT_EQ(mars_change_set_text_n(nullptr, "r1", 2, "1", 1), MARS_INVALID_OP);
  std::unique_ptr<MarsChange, Destroy> change(mars_change_create());
  EXPECT_EQ(mars_change_set_text_n(change.get(), "nope", 4, "1", 1), MARS_INVALID_OP);
  EXPECT_EQ(mars_change_set_text_n(change.get(), "r1", 2, nullptr, 1), MARS_INVALID_OP);
  mars_change_set_axis(change.get(), MARS_AXIS_COUNT, 0, 1);
  mars_change_begin(change.get(), nullptr, 0);
  EXPECT_EQ(mars_change_next(change.get()), MARS_CHANGE_DONE);
}

}  // namespace
}  // namespace mars
