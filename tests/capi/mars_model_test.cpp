// The C interface passes the model's answers and failures through: the
// same texts, statuses for the exceptions with the error box's messages,
// values kept on failure.
#include "capi/mars_model.h"

#include "capi/model_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "model/orbit/param_fields.h"
#include "model/orbit/planet_presets.h"
#include "model/orbit/series_table.h"
#include "model/text/decimal_separator.h"

namespace {

// Ends a model through the C interface that made it; held in a unique_ptr, it also runs when a
// failed ASSERT leaves a test early.
struct Destroy {
  void operator()(MarsModel* m) const { mars_model_destroy(m); }
};
using Model = std::unique_ptr<MarsModel, Destroy>;

// EXPECT, not ASSERT, because ASSERT returns without a value and so fits only void functions.
Model Create() {
  Model m(mars_model_create());
  EXPECT_NE(m, nullptr);
  return m;
}

// The orbit view's entries, read back by a front end that knows only the C
// interface, draw the lesson: in both frames the mark among the stars stands
// on the ring at the chart's angle from the angle-0 mark, the line of sight
// meets the ring, and the frame's centre is the Sun or Earth.
TEST(CInterfaceTest, TheOrbitViewsPointsDrawTheChartsAngle) {
  const Model m = Create();
  const double r1 = mars_model_param_value(m.get(), "r1"), r2 = mars_model_param_value(m.get(), "r2");
  auto entry = [&m](int x) { return mars_model_orbit_points(m.get())[x]; };
  // Takes the _X index of a point and reads y from the next entry, so a point's _Y must directly
  // follow its _X.
  auto at = [&entry](int x) { return std::pair{entry(x), entry(x + 1)}; };
  for (const int frame : {MARS_FRAME_SUN, MARS_FRAME_EARTH}) {
    for (const int position : {0, 64, 100, 136, 200}) {
      ASSERT_EQ(mars_model_evaluate(m.get(), position), MARS_OK);
      double planet[4];
      for (int i = 0; i < 4; ++i) planet[i] = mars_model_planet(m.get(), i);
      mars_model_orbit_view(m.get(), frame, 300, 200, r1, r2, 0, planet[0], planet[1], planet[2], planet[3]);
      const double cx = entry(MARS_ORBIT_CENTRE_X);
      const double cy = entry(MARS_ORBIT_CENTRE_Y);
      const double ring = entry(MARS_ORBIT_RING);
      // The view is 300 by 200, so the half sides are 150 and 100; the smaller gives a ring of 88.
      EXPECT_DOUBLE_EQ(ring, 0.88 * 100) << "the ring fills 88% of the smaller half side";
      auto degrees = [cx, cy](std::pair<double, double> p) {
        // The x offset comes first in atan2, so the angle is 0 along positive y and grows towards
        // positive x: a point at (cx + 1, cy) gives 90.
        return std::atan2(p.first - cx, p.second - cy) * 180 / 3.14159265358979323846;
      };
      for (const int point : {MARS_ORBIT_STAR_X, MARS_ORBIT_SIGHT_X, MARS_ORBIT_ZERO_X}) {
        const auto [x, y] = at(point);
        EXPECT_NEAR(std::hypot(x - cx, y - cy), ring, 1e-9) << position << " " << point;
      }
      // The remainder folds whole turns away: a star at 179 degrees, a zero mark at -179 and a
      // chart angle of -2 leave 360, which becomes 0.
      EXPECT_NEAR(std::remainder(degrees(at(MARS_ORBIT_STAR_X)) - degrees(at(MARS_ORBIT_ZERO_X)) -
                                     mars_model_angle(m.get()), 360), 0, 1e-9) << position;
      const auto centre_body = at(frame == MARS_FRAME_SUN ? MARS_ORBIT_SUN_X : MARS_ORBIT_EARTH_X);
      EXPECT_DOUBLE_EQ(centre_body.first, cx);
      EXPECT_DOUBLE_EQ(centre_body.second, cy);
      const auto [sx, sy] = at(MARS_ORBIT_SUN_X);
      const auto [mx, my] = at(MARS_ORBIT_MARS_X);
      // The Sun is off the centre in the Earth frame, so the distance is measured between the two
      // drawn points and must match the orbit's radius in both frames.
      EXPECT_NEAR(std::hypot(mx - sx, my - sy), entry(MARS_ORBIT_MARS_ORBIT), 1e-9);
    }
  }
  // No line of sight between planets in one place.
  mars_model_orbit_view(m.get(), MARS_FRAME_SUN, 300, 200, 1, 1, 0, 0, 1, 0, 1);
  // Both planets stand at (0, 1) on equal radii, so no direction joins them. Entries that need one
  // become NaN, while the angle-0 mark remains a number.
  EXPECT_TRUE(std::isnan(entry(MARS_ORBIT_STAR_X)));
  EXPECT_TRUE(std::isnan(entry(MARS_ORBIT_SIGHT_Y)));
  EXPECT_FALSE(std::isnan(entry(MARS_ORBIT_ZERO_X)));
}

// A fresh model has to start from the values ResetToDefaults gives, since the expected answers are
// computed from those. Numbers are compared exactly, so the C layer may not round them.
TEST(CInterfaceTest, AnswersAreTheModelsOwn) {
  const Model m = Create();
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  for (const int position : {0, 64, 100, 136, 200}) {
    ASSERT_EQ(mars_model_evaluate(m.get(), position), MARS_OK);
    const mars::TApparentPosition r = mars::EvaluatePosition(params, position);
    EXPECT_EQ(mars_model_time_text(m.get()), mars::TimeText(params, r));
    EXPECT_EQ(mars_model_angle_text(m.get()), mars::AngleText(r));
    EXPECT_EQ(mars_model_diameter_text(m.get()), mars::DiameterText(r));
    EXPECT_EQ(mars_model_angle(m.get()), r.angle);
    EXPECT_EQ(mars_model_planet(m.get(), 3), r.mars.y);
    EXPECT_STREQ(mars_model_error(m.get()), "");
  }
  std::string table;
  mars::WriteSeriesTable(params, [&](std::string_view piece) {
    table += piece;
    return true;
  });
  EXPECT_EQ(mars_model_table(m.get()), table);
  // Each field's value, the integer ones exactly; none for a name that is no field.
  EXPECT_EQ(mars_model_param_value(m.get(), "tetax_min"), params.tetax_min);
  EXPECT_EQ(mars_model_param_value(m.get(), "w2"), params.w2);
  EXPECT_EQ(mars_model_param_value(m.get(), "n_div"), 200.0);
  // The largest 32-bit signed integer: a double holds it exactly, whereas a float would round it
  // to 2147483648.
  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "2147483647"), MARS_OK);
  EXPECT_EQ(mars_model_param_value(m.get(), "n_div"), 2147483647.0);
  EXPECT_TRUE(std::isnan(mars_model_param_value(m.get(), "no_such_field")));
}

TEST(CInterfaceTest, FailuresGiveTheirStatusAndMessageAndKeepTheValue) {
  const Model m = Create();
  // Copied into a string, so the later check compares characters and does not depend on how long
  // the returned pointer stays valid.
  const std::string n_div = mars_model_param_text(m.get(), "n_div");
  EXPECT_EQ(mars_model_set_param(m.get(), "n_div", "2.5"), MARS_CONVERT_ERROR);
  EXPECT_STREQ(mars_model_error(m.get()), "''2.5'' is not a valid integer value.");
  EXPECT_EQ(mars_model_param_text(m.get(), "n_div"), n_div);

  const std::string r1 = mars_model_param_text(m.get(), "r1");
  const double r1_value = mars_model_param_value(m.get(), "r1");
  // 1e400 lies beyond the largest double, about 1.8e308. Both the stored number and its text must
  // survive the refusal.
  EXPECT_EQ(mars_model_set_param(m.get(), "r1", "1e400"), MARS_OVERFLOW);
  EXPECT_EQ(mars_model_param_value(m.get(), "r1"), r1_value);
  EXPECT_STREQ(mars_model_error(m.get()), "Floating point overflow.");
  EXPECT_EQ(mars_model_param_text(m.get(), "r1"), r1);

  const std::string w2 = mars_model_param_text(m.get(), "w2");
  // A zero r2 is accepted as a value, and this success clears the overflow message. The failure
  // comes when the rate is derived, and w2 then keeps its former text.
  ASSERT_EQ(mars_model_set_param(m.get(), "r2", "0"), MARS_OK);
  EXPECT_STREQ(mars_model_error(m.get()), "");
  EXPECT_EQ(mars_model_derive_mars_rate(m.get()), MARS_ZERO_DIVIDE);
  EXPECT_STREQ(mars_model_error(m.get()), "Floating point division by zero.");
  EXPECT_EQ(mars_model_param_text(m.get(), "w2"), w2);

  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "0"), MARS_OK);
  EXPECT_EQ(mars_model_evaluate(m.get(), 1), MARS_ZERO_DIVIDE);  // 400 / 0
  EXPECT_STREQ(mars_model_time_text(m.get()), "");
  EXPECT_EQ(mars_model_evaluate(m.get(), 0), MARS_INVALID_OP);  // 0 / 0
  EXPECT_STREQ(mars_model_error(m.get()), "Invalid floating point operation.");

  // w2 can be read but not set, and gets the same status as pi, which has no text either.
  EXPECT_EQ(mars_model_set_param(m.get(), "w2", "1"), MARS_NO_FIELD);
  EXPECT_EQ(mars_model_set_param(m.get(), "pi", "3"), MARS_NO_FIELD);
  EXPECT_EQ(mars_model_param_text(m.get(), "pi"), nullptr);
}

// Whatever a step throws stays on this side of the C boundary: the model's
// failures keep their statuses, any other exception is MARS_FAILED with its
// text as the error box shows it, and anything else too.
TEST(CInterfaceTest, EveryFailureOfAStepIsAStatusWithTheErrorBoxsText) {
  struct Case {
    const char* what;
    std::function<void()> step;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"model", [] { throw mars::EOverflow(); }, MARS_OVERFLOW, "Floating point overflow."},
      {"length", [] { std::string().resize(std::string().max_size() + 1); }, MARS_FAILED, nullptr},
      {"memory", [] { throw std::bad_alloc(); }, MARS_FAILED, nullptr},
      {"range", [] { (void)std::vector<int>().at(1); }, MARS_FAILED, nullptr},
      {"runtime", [] { throw std::runtime_error("disk full"); }, MARS_FAILED, "disk full."},
      {"stopped", [] { throw std::runtime_error("stopped."); }, MARS_FAILED, "stopped."},
      {"other", [] { throw 42; }, MARS_FAILED, "Unknown error."},
  };
  const Model m = Create();
  for (const Case& c : cases) {
    std::string expected;
    if (c.message != nullptr) {
      expected = c.message;
    } else {
      try {
        c.step();
      } catch (const std::exception& e) {
        expected = mars::ShownMessage(e.what());
      }
      ASSERT_FALSE(expected.empty()) << c.what;
    }
    EXPECT_EQ(mars::capi::Run(*m, c.step), c.status) << c.what;
    EXPECT_EQ(mars_model_error(m.get()), expected) << c.what;
    EXPECT_EQ(mars::capi::Run(*m, [] {}), MARS_OK) << c.what;
    EXPECT_STREQ(mars_model_error(m.get()), "") << c.what;
  }
}

// The presets as the Supervisor page offers them: each one's texts for the
// fields it sets, the model's own parameters untouched.
TEST(CInterfaceTest, PresetsGiveTheTextsTheirEditsShow) {
  const Model m = Create();
  const auto presets = mars::PlanetPresets();
  ASSERT_EQ(mars_model_preset_count(), static_cast<int>(presets.size()));
  EXPECT_EQ(mars_model_preset_name(m.get(), mars_model_preset_count()), nullptr);
  EXPECT_EQ(mars_model_preset_name(m.get(), -1), nullptr);
  mars::TOrbitParams params;
  mars::ResetToDefaults(params);
  // Read before the loop and compared after it, to show that asking for preset texts does not
  // write into the model.
  const std::string r2 = mars_model_param_text(m.get(), "r2");
  for (int i = 0; i < mars_model_preset_count(); ++i) {
    EXPECT_EQ(mars_model_preset_name(m.get(), i), presets[static_cast<std::size_t>(i)].name);
    mars::TOrbitParams shown = params;
    mars::FillPreset(presets[static_cast<std::size_t>(i)], shown);
    for (const mars::TParamField& field : mars::ParamFields()) {
      const std::string name(field.name);
      const char* text = mars_model_preset_text(m.get(), i, name.c_str());
      if (mars::PresetSets(field)) {
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text, mars::FieldText(shown, field)) << name;
      } else {
        EXPECT_EQ(text, nullptr) << name;
      }
    }
  }
  EXPECT_EQ(mars_model_param_text(m.get(), "r2"), r2);
}

TEST(CInterfaceTest, TheDecimalSeparatorHoldsBothWays) {
  const Model m = Create();
  // The call takes no model: the setting is shared with the C++ side, as the last check shows.
  mars_model_set_decimal_separator(',');
  EXPECT_STREQ(mars_model_param_text(m.get(), "r1"), "149598,261");
  EXPECT_EQ(mars_model_set_param(m.get(), "d2", "6.5"), MARS_CONVERT_ERROR);
  EXPECT_EQ(mars_model_set_param(m.get(), "d2", "6,5"), MARS_OK);
  EXPECT_STREQ(mars_model_param_text(m.get(), "d2"), "6,5");
  // Restored for tests that run later in the same process. The checks above are EXPECTs, so a
  // failed one does not skip this line.
  mars_model_set_decimal_separator('.');
  EXPECT_EQ(mars::DecimalSeparator(), '.');
}


// A NULL model is answered, never followed: a status and a message for the
// calls that return one, nothing, NULL, "", NaN or 0 for the rest.
TEST(CInterfaceTest, ANullModelGetsDefinedAnswers) {
  MarsModel* const none = nullptr;
  EXPECT_STREQ(mars_model_error(none), "no model");
  EXPECT_EQ(mars_model_error_length(none), 8u);
  for (const int status : {mars_model_evaluate(none, 0), mars_model_set_param(none, "r1", "1"),
                           mars_model_set_param_n(none, "r1", 2, "1", 1), mars_model_derive_mars_rate(none),
                           mars_model_set_param_value(none, "r1", 1)}) {
    EXPECT_EQ(status, MARS_NO_MODEL);
  }
  for (const char* text : {mars_model_time_text(none), mars_model_angle_text(none), mars_model_diameter_text(none)}) {
    EXPECT_STREQ(text, "");
  }
  for (const double value : {mars_model_time(none), mars_model_angle(none), mars_model_diameter(none),
                             mars_model_planet(none, 0), mars_model_param_value(none, "r1"),
                             mars_model_param_value_n(none, "r1", 2)}) {
    EXPECT_TRUE(std::isnan(value));
  }
  for (const void* answer : {static_cast<const void*>(mars_model_param_text(none, "r1")),
                             static_cast<const void*>(mars_model_param_text_n(none, "r1", 2)),
                             static_cast<const void*>(mars_model_preset_name(none, 0)),
                             static_cast<const void*>(mars_model_preset_text(none, 0, "r2")),
                             static_cast<const void*>(mars_model_preset_text_n(none, 0, "r2", 2)),
                             static_cast<const void*>(mars_model_table(none)),
                             static_cast<const void*>(mars_model_table_rows(none, 0, 10)),
                             static_cast<const void*>(mars_model_orbit_east(none, MARS_FRAME_SUN, 300, 200, 1, 2, 0,
                                                                            1, 0, 2, 0, 30, 10)),
                             static_cast<const void*>(mars_model_orbit_points(none))}) {
    EXPECT_EQ(answer, nullptr);
  }
  mars_model_orbit_view(none, MARS_FRAME_SUN, 300, 200, 1, 2, 0, 1, 0, 2, 0);
  mars_model_destroy(none);
}

// Texts with their length: every byte is read, a NUL or a text of millions
// of characters included, and the message shows the whole text as the
// model's parser gives it; the model goes on working after it.
TEST(CInterfaceTest, TextsWithTheirLengthAreReadWhole) {
  const Model m = Create();
  const std::string nul_then_one("\0" "1", 2);
  const std::string long_text(2'000'000, '7');
  const struct {
    const char* field;
    std::string text;
    int status;
    std::string message;
  } cases[] = {
      {"r1", nul_then_one, MARS_CONVERT_ERROR, "'" + nul_then_one + "' is not a valid floating point value."},
      {"n_div", nul_then_one, MARS_CONVERT_ERROR, "''" + nul_then_one + "'' is not a valid integer value."},
      {"r1", "1" + std::string(1, '\0'), MARS_CONVERT_ERROR, "'1" + std::string(1, '\0') + "' is not a valid floating point value."},
      {"r1", long_text, MARS_CONVERT_ERROR, "'" + long_text + "' is not a valid floating point value."},
      {"d2", "6.5", MARS_OK, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mars_model_set_param_n(m.get(), c.field, std::strlen(c.field), c.text.data(), c.text.size()), c.status)
        << c.field;
    EXPECT_EQ(std::string(mars_model_error(m.get()), mars_model_error_length(m.get())), c.message) << c.field;
  }
  // After them the model's values are the ones read last, and it evaluates.
  EXPECT_STREQ(mars_model_param_text(m.get(), "d2"), "6.5");
  EXPECT_EQ(mars_model_evaluate(m.get(), 100), MARS_OK);
  // A name of its length (not cut by what follows it), and NULL texts.
  EXPECT_STREQ(mars_model_param_text_n(m.get(), "d2 and more", 2), "6.5");
  EXPECT_TRUE(std::isnan(mars_model_param_value_n(m.get(), "d2\0", 3)));  // "d2" and a NUL: no such name
  const std::string preset_r2 = mars_model_preset_text(m.get(), 0, "r2");
  EXPECT_EQ(mars_model_preset_text_n(m.get(), 0, "r2!", 2), preset_r2);
  EXPECT_EQ(mars_model_set_param_n(m.get(), "r1", 2, nullptr, 0), MARS_CONVERT_ERROR);
  EXPECT_STREQ(mars_model_error(m.get()), "'' is not a valid floating point value.");
  EXPECT_EQ(mars_model_set_param_n(m.get(), "r1", 2, nullptr, 5), MARS_NO_FIELD);
  EXPECT_EQ(mars_model_set_param_n(m.get(), nullptr, 2, "1", 1), MARS_NO_FIELD);
}

// The series a part at a time, in a second model holding a copy of the
// first one's parameters (as a worker thread gets them): the parts make up
// the first model's whole table, to the last of 2^31 positions.
TEST(CInterfaceTest, ACopyOfTheParametersWritesTheTableInParts) {
  const Model m = Create();
  ASSERT_EQ(mars_model_set_param(m.get(), "r1", "0.1234567890123456789"), MARS_OK);
  ASSERT_EQ(mars_model_derive_mars_rate(m.get()), MARS_OK);
  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "1000"), MARS_OK);
  const std::string whole = mars_model_table(m.get());

  const Model copy = Create();
  for (const mars::TParamField& field : mars::ParamFields()) {
    ASSERT_EQ(mars_model_set_param_value(copy.get(), std::string(field.name).c_str(),
                                         mars_model_param_value(m.get(), std::string(field.name).c_str())),
              MARS_OK);
  }
  std::string joined;
  for (int32_t first = 0; first <= 1000; first += 300) joined += mars_model_table_rows(copy.get(), first, 300);
  EXPECT_EQ(joined, whole);
  EXPECT_STREQ(mars_model_table_rows(copy.get(), 1001, 5), "");
  EXPECT_STREQ(mars_model_table_rows(copy.get(), -1, 5), "");

  ASSERT_EQ(mars_model_set_param(copy.get(), "n_div", "2147483647"), MARS_OK);
  const std::string last = mars_model_table_rows(copy.get(), INT32_MAX - 1, INT32_MAX);
  EXPECT_EQ(last.substr(0, 11), "2147483646,");
  EXPECT_EQ(last.substr(last.find('\n') + 1, 11), "2147483647,");
  EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 2);
}

// A value a parameter cannot hold is refused, and the parameter keeps its
// value; integer ones take every whole number in their range.
TEST(CInterfaceTest, CopiedValuesMustFitTheirParameter) {
  const Model m = Create();
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  for (const auto& [name, value] :
       {std::pair{"r1", nan}, std::pair{"w2", inf}, std::pair{"t_0", -inf}, std::pair{"n_div", 2.5},
        std::pair{"n_div", 2147483648.0}, std::pair{"delay", -2147483649.0}, std::pair{"n_div", nan}}) {
    const double kept = mars_model_param_value(m.get(), name);
    EXPECT_EQ(mars_model_set_param_value(m.get(), name, value), MARS_CONVERT_ERROR) << name << " " << value;
    EXPECT_EQ(mars_model_error(m.get()), "no value for " + std::string(name));
    EXPECT_EQ(mars_model_param_value(m.get(), name), kept) << name;
  }
  EXPECT_EQ(mars_model_set_param_value(m.get(), "pi", 3), MARS_NO_FIELD);
  EXPECT_EQ(mars_model_set_param_value(m.get(), nullptr, 3), MARS_NO_FIELD);
  for (const auto& [name, value] : {std::pair{"n_div", -2147483648.0}, std::pair{"delay", 2147483647.0},
                                    std::pair{"w2", 1e-300}, std::pair{"r2", -0.0}}) {
    EXPECT_EQ(mars_model_set_param_value(m.get(), name, value), MARS_OK) << name;
    EXPECT_STREQ(mars_model_error(m.get()), "");
    EXPECT_EQ(mars_model_param_value(m.get(), name), value) << name;
  }
}

}  // namespace
