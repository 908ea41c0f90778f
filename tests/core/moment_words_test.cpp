// What a screen reader hears of the slider's moment: a table of moments, the
// model's own evaluation through the fields' texts to the words said.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/moment_words.h"
#include "model/errors.h"
#include "model/orbit/orbit_params.h"
#include "tests/model/separator_fixture.h"

namespace mars {
namespace {

using MomentWordsTest = testing::SeparatorTest;

TEST_F(MomentWordsTest, MomentsOfTheModelAreSaidWithTheirUnits) {
  struct Case {
    const char* what;
    char separator;
    std::function<void(TOrbitParams&)> set;
    std::int32_t position;
    bool animation_ended;
    const char* moment;
    const char* spoken;
  };
  const auto defaults = [](TOrbitParams&) {};
  const Case cases[] = {
      {"the start", '.', defaults, 0, false, "day 0, angle -11.451 degrees, angular diameter 0.00236 degrees",
       "day 0, angle -11.451 degrees, angular diameter 0.00236 degrees."},
      {"the first station", '.', defaults, 64, false, "day 64, angle 7.962 degrees, angular diameter 0.0041 degrees",
       "day 64, angle 7.962 degrees, angular diameter 0.0041 degrees."},
      {"an animation's end", '.', defaults, 200, true, "day 200, angle 11.451 degrees, angular diameter 0.00236 degrees",
       "Animation ended: day 200, angle 11.451 degrees, angular diameter 0.00236 degrees."},
      {"the comma", ',', defaults, 136, false, "day 136, angle -7,962 degrees, angular diameter 0,0041 degrees",
       "day 136, angle -7,962 degrees, angular diameter 0,0041 degrees."},
      {"the time on the t_min..t_Max scale", '.', [](TOrbitParams& p) { p.t_0 = 0; }, 100, false,
       "day 100, angle 11.451 degrees, angular diameter 0.00236 degrees",
       "day 100, angle 11.451 degrees, angular diameter 0.00236 degrees."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDecimalSeparator(c.separator);
    TOrbitParams params;
    ResetToDefaults(params);
    c.set(params);
    const TMomentTexts texts = MomentTexts(params, EvaluatePosition(params, c.position));
    EXPECT_EQ(MomentText(texts), c.moment);
    EXPECT_EQ(SpokenMoment(MomentText(texts), c.animation_ended), c.spoken);
  }
}

TEST_F(MomentWordsTest, AFailingEvaluationLeavesTheFieldsAndTheirWords) {
  // n_div = 0 divides by zero: the fields keep what they showed, and an
  // empty field's part is not said; with no field at all nothing is.
  TOrbitParams params;
  ResetToDefaults(params);
  params.n_div = 0;
  EXPECT_THROW(EvaluatePosition(params, 64), EZeroDivide);
  struct Case {
    TMomentTexts shown;
    const char* moment;
  };
  const Case cases[] = {
      {{}, ""},
      {{"64", "", ""}, "day 64"},
      {{"", "7.962", ""}, "angle 7.962 degrees"},
      {{"", "", "0.0041"}, "angular diameter 0.0041 degrees"},
      {{"64", "", "0.0041"}, "day 64, angular diameter 0.0041 degrees"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MomentText(c.shown), c.moment);
    EXPECT_EQ(SpokenMoment(MomentText(c.shown), false), c.moment[0] == '\0' ? "" : std::string(c.moment) + ".");
    EXPECT_EQ(SpokenMoment(MomentText(c.shown), true),
              c.moment[0] == '\0' ? "" : "Animation ended: " + std::string(c.moment) + ".");
  }
  EXPECT_STREQ(kAnimationStarted, "Animation started.");
}

}  // namespace
}  // namespace mars
