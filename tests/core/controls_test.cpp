// The small controls' rules: the error box's full stop on UTF-8 texts, a
// caption's factor in its room, and a slider's travel (pixel and position
// both ways, the page step of a click beside the thumb).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/controls/caption_fit.h"
#include "core/controls/error_box_text.h"
#include "core/controls/track_travel.h"

namespace mars {
namespace {

using namespace std::string_literals;

TEST(ErrorBoxTextTest, AFullStopFollowsALastCharacterAboveIt) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"abc", "abc."},
      {"Floating point division by zero", "Floating point division by zero."},
      {"Done.", "Done."},
      {"x)", "x)"},         // 0x29
      {"x-", "x-"},         // 0x2d, just below
      {"x/", "x/."},        // 0x2f, just above
      {"5", "5."},
      {" ", " "},
      {"a\0"s, "a\0"s},     // NUL last: below
      {"a\0b"s, "a\0b."s},  // NUL inside: kept
      {"\xc3\xa9", "\xc3\xa9."},                  // é: two bytes
      {"angle 7\xc2\xb0", "angle 7\xc2\xb0."},     // °
      {"\xe2\x80\xa6", "\xe2\x80\xa6."},          // …: three bytes
      {"\xf0\x9f\x94\xad", "\xf0\x9f\x94\xad."},  // a telescope: four bytes (two UTF-16 units)
      {"\xed\xb0\x80", "\xed\xb0\x80."},          // a lone low surrogate as the page sends it
      {"a\x80", "a\x80."},                        // a broken sequence at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.shown);
  }
}

TEST(CaptionFitTest, ACaptionAsWideAsItsRoomIsDrawnNarrowerDownToHalf) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double width, room, scale;
  };
  const Case cases[] = {
      {80, 0, 1},            // no room given: no limit
      {80, -3, 1},
      {79, 80, 1},           // narrower than the room
      {79.5, 80, 1},
      {80.5, 80, 79 / 80.5},
      {80, 80, 79.0 / 80},   // as wide: a pixel clear
      {100, 80, 0.79},
      {158, 80, 0.5},        // exactly half
      {200, 80, 0.5},        // no narrower than half
      {kInf, 80, 0.5},
      {0, 80, 1},
      {-5, 80, 1},
      {kNaN, 80, 1},
      {80, kNaN, 1},
      {1, 1, 0.5},           // (1 - 1) / 1 below half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.room));
    EXPECT_DOUBLE_EQ(CaptionScale(c.width, c.room), c.scale);
  }
}

TEST(TrackTravelTest, PositionsMapToWholePixelsRoundedHalfUp) {
  struct Case {
    std::int64_t min, max, position, length, offset;
  };
  const Case cases[] = {
      {0, 200, 0, 605, 0},
      {0, 200, 200, 605, 605},
      {0, 200, 64, 605, 194},     // 193.6
      {0, 200, 1, 605, 3},        // 3.025
      {0, 2, 1, 5, 3},            // 2.5: up
      {0, 4, 1, 2, 1},            // 0.5: up
      {0, 4, 3, 2, 2},            // 1.5: up
      {0, 200, -7, 605, 0},       // clamped
      {0, 200, 999, 605, 605},
      {5, 5, 5, 605, 0},          // no range
      {5, 3, 4, 605, 0},          // max below min: min..min
      {0, 200, 100, 0, 0},        // no travel
      {INT_MIN, INT_MAX, 0, 1000, 500},
      {INT_MIN, INT_MAX, INT_MAX, (1 << 24) - 1, (1 << 24) - 1},
      {INT_MIN, INT_MAX, INT_MIN + 1, (1 << 24) - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at " + std::to_string(c.position) +
                 " on " + std::to_string(c.length));
    EXPECT_EQ((TTrackTravel{c.min, c.max}.Offset(c.position, c.length)), c.offset);
  }
}

TEST(TrackTravelTest, APixelGivesTheNearestPositionClamped) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::int64_t min, max;
    double offset, length;
    std::int64_t position;
  };
  const Case cases[] = {
      {0, 200, 0, 605, 0},
      {0, 200, 605, 605, 200},
      {0, 200, 194, 605, 64},      // 64.13
      {0, 200, 193, 605, 64},      // 63.80
      {0, 200, 192, 605, 63},      // 63.47
      {0, 10, 15, 300, 1},         // 0.5: up
      {0, 10, 14.99, 300, 0},
      {0, 10, 45, 300, 2},         // 1.5: up
      {0, 10, 75, 300, 3},         // 2.5: up
      {0, 200, 23, 80, 58},        // 57.5: up, though 23 / 80 * 200 falls just below
      {-5, 5, 150, 300, 0},
      {0, 200, -1, 605, 0},        // before the travel
      {0, 200, 606, 605, 200},     // beyond it
      {0, 200, 1e300, 605, 200},
      {0, 200, kNaN, 605, 0},
      {0, 200, 100, 0, 0},         // no travel
      {0, 200, 100, kNaN, 0},
      {7, 7, 100, 605, 7},
      {INT_MIN, INT_MAX, 500, 1000, 0},  // 2^32 / 2 - 2^31: half way rounds up to 0
      {INT_MIN, INT_MAX, 999.999, 1000, INT_MAX - 4295},  // 4294962999.99 steps
      {INT_MIN, INT_MAX, 999.9999999, 1000, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at pixel " + std::to_string(c.offset) +
                 " of " + std::to_string(c.length));
    EXPECT_EQ((TTrackTravel{c.min, c.max}.PositionAt(c.offset, c.length)), c.position);
  }
}

TEST(TrackTravelTest, AClickBesideTheThumbMovesItTwoTowardsTheClick) {
  struct Case {
    std::int64_t min, max, position;
    double offset, length;
    std::int64_t moved;
  };
  const Case cases[] = {
      {0, 200, 100, 500, 600, 102},
      {0, 200, 100, 10, 600, 98},
      {0, 200, 199, 600, 600, 200},  // clamped at the end
      {0, 200, 1, 0, 600, 0},
      {0, 200, 0, 0, 600, 0},        // at the end already
      {0, 10, 5, 160, 300, 5},       // the click's nearest position is the thumb's: no step
      {0, 10, 5, 170, 300, 7},
      {0, 10, 5, 130, 300, 3},
      {0, 200, 300, 10, 600, 198},   // a position beyond the range counts as its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + ", click at " + std::to_string(c.offset));
    EXPECT_EQ((TTrackTravel{c.min, c.max}.PageStepTowards(c.position, c.offset, c.length)), c.moved);
  }
}

}  // namespace
}  // namespace mars
