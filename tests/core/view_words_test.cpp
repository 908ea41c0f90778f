// The views' descriptions and the planet's texts: the markers filled as the
// desktop's toolkit fills them (the table's answers are its own, see
// tests/window/view_words_test.cpp), and each view's text from its parts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/view_words.h"
#include "tests/core/fill_cases.h"
#include "tests/model/separator_fixture.h"

namespace mars {
namespace {

TEST(ViewWordsTest, MarkersAreFilledAsTheToolkitFillsThem) {
  for (const testing::TFillLowestCase& c : testing::kFillLowestCases) {
    EXPECT_EQ(FillLowest(c.text, c.value), c.filled) << c.text << " <- " << c.value;
  }
  for (const testing::TFillInOrderCase& c : testing::kFillInOrderCases) {
    EXPECT_EQ(FillInOrder(c.text, {c.first, c.second}), c.filled) << c.text << " <- " << c.first << ", " << c.second;
  }
}

using ViewWordsSeparatorTest = testing::SeparatorTest;

TEST_F(ViewWordsSeparatorTest, TheChartSaysWhereTheBubbleIs) {
  const TChartDescriptionWords words{"%1 is not shown yet", "%2 at an angle of %1 degrees", "%1 off the scale"};
  struct Case {
    const char* planet;
    std::optional<double> angle;
    const char* said;
  };
  const Case cases[] = {
      {"Mars", std::nullopt, "Mars is not shown yet"},
      {"Mars", 7.9624, "Mars at an angle of 7.962 degrees"},
      {"Venus %1", -11.4514, "Venus %1 at an angle of -11.451 degrees"},
      {"Mars", 1e300, "Mars off the scale"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChartDescription(words, c.planet, c.angle), c.said) << c.said;
}

TEST(ViewWordsTest, TheOrbitViewSaysItsFrameSightAndTrail) {
  const TOrbitDescriptionWords words{"Seen from Earth", ": the orbits of Earth and %1.",
                                     ": through %3 at %1 degrees; %2 earlier.", "an angle off the scale",
                                     "Not to scale."};
  struct Case {
    std::optional<std::string_view> angle;
    std::size_t samples;
    const char* said;
  };
  const Case cases[] = {
      {std::nullopt, 0, "Seen from Earth: the orbits of Earth and Venus. Not to scale."},
      {"7.962", 64, "Seen from Earth: through Venus at 7.962 degrees; 64 earlier. Not to scale."},
      {"", 3, "Seen from Earth: through Venus at an angle off the scale degrees; 3 earlier. Not to scale."},
  };
  for (const Case& c : cases) EXPECT_EQ(OrbitDescription(words, "Venus", c.angle, c.samples), c.said) << c.said;
  // Each value after another: an angle's own "%2" is taken for the next
  // marker, as the other %2 is.
  EXPECT_EQ(OrbitDescription(words, "Venus", "a %2", 5),
            "Seen from Earth: through Venus at a 5 degrees; 5 earlier. Not to scale.");
}

TEST(ViewWordsTest, TheSkyViewSaysItsPositionsAndStations) {
  const std::string_view stations[] = {"station 1", "station 2"};
  const std::string start =
      "The real path of Mars on the sky, longitude across and latitude up, beside the circular model's path on "
      "the ecliptic; ";
  EXPECT_EQ(SkyDescription("Mars", 201, 200, stations), start + "201 real and 200 model positions; station 1; station 2.");
  EXPECT_EQ(SkyDescription("Venus", 0, 3, {}),
            start + "0 real and 3 model positions. The real sky covers Mars only: the real path is Mars's, not Venus's.");
}

}  // namespace
}  // namespace mars
