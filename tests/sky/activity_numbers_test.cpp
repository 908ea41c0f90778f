// The numbers of the help's activities, from the model and the real sky.
#include "sky/activity_numbers.h"

#include <gtest/gtest.h>

#include "sky/calendar.h"

namespace mars::sky {
namespace {

TEST(ActivityNumbersTest, TheDefaultsStationsOnTheSliderAndTheRealLoops) {
  TOrbitParams p;
  ResetToDefaults(p);
  const TActivityNumbers n = ActivityNumbers(p);
  // The stations on positions 64 and 136 (as the help's pictures have
  // them), opposition at day 100 in the middle.
  EXPECT_EQ(n.first_station.position, 64);
  EXPECT_EQ(n.second_station.position, 136);
  EXPECT_EQ(n.opposition.position, 100);
  EXPECT_NEAR(n.first_station.time, 100 - 36.35, 0.05);
  // The synodic period of Earth and Mars, and a span with two loops.
  ASSERT_TRUE(n.synodic_days.has_value());
  EXPECT_NEAR(*n.synodic_days, 779.9, 0.05);
  EXPECT_EQ(n.two_loops_t_max, 1000);
  // 2027: far and small, Mars slow on its orbit: a long loop; 2035: near and
  // large, Mars fast: a short one.
  EXPECT_EQ(DateText(n.real_2027.opposition), "2027-02-19");
  EXPECT_EQ(DateText(n.real_2035.opposition), "2035-09-15");
  EXPECT_LT(n.real_2027.diameter, 14.5);
  EXPECT_GT(n.real_2035.diameter, 24);
  EXPECT_NEAR(n.real_2027.retrograde_arc, 19.5, 0.1);
  EXPECT_NEAR(n.real_2035.retrograde_arc, 10.7, 0.1);
  EXPECT_GT(n.real_2027.retrograde_days, n.real_2035.retrograde_days + 15);
}

TEST(ActivityNumbersTest, TheyFollowTheParameters) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.t_0 = 50;
  p.t_Max = 400;
  p.n_div = 800;  // half a day a step
  const TActivityNumbers n = ActivityNumbers(p);
  EXPECT_NEAR(n.first_station.time, 50 - 36.35, 0.05);
  EXPECT_EQ(n.first_station.position, 27);  // 13.65 days at two steps a day
  EXPECT_EQ(n.opposition.position, 100);
  EXPECT_EQ(n.two_loops_t_max, 1000);  // 50 + 779.9 + 100, up to the hundred

  p.w1 = p.w2;  // no loop, no synodic period; never a crash
  const TActivityNumbers same_rates = ActivityNumbers(p);
  EXPECT_FALSE(same_rates.synodic_days.has_value());
  EXPECT_FALSE(same_rates.two_loops_t_max.has_value());
}

TEST(ActivityNumbersTest, TheTextsOfThePage) {
  TOrbitParams p;
  ResetToDefaults(p);
  const std::vector<std::string> texts = ActivityTexts(p);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kActivityTexts));
  EXPECT_EQ(texts[0], "63.6");
  EXPECT_EQ(texts[1], "64");
  EXPECT_EQ(texts[10], "2027-02-19");
  EXPECT_EQ(texts[16], "1000");
  EXPECT_EQ(texts[18], "779.9");
  EXPECT_EQ(texts[2], "36.4");  // days before opposition, positive
  p.w1 = p.w2;
  const std::vector<std::string> none = ActivityTexts(p);
  ASSERT_EQ(none.size(), static_cast<std::size_t>(kActivityTexts));
  EXPECT_EQ(none[16], "-");
  EXPECT_EQ(none[18], "-");
}

TEST(ActivityNumbersTest, SliderMomentsOfADegenerateScaleStayAtZero) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.t_Max = p.t_min;
  EXPECT_EQ(SliderMoment(p, 50).position, 0);
  p.t_Max = 200;
  p.n_div = 0;
  EXPECT_EQ(SliderMoment(p, 50).position, 0);
}

}  // namespace
}  // namespace mars::sky
