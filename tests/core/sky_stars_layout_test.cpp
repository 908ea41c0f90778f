// The sky view turned as seen outdoors (east left facing south from the
// north; north down facing north from the south) and the bright stars
// behind its paths: which are drawn, their dots' sizes, which are named,
// and the constellation's label.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/sky_facing.h"
#include "core/sky_layout.h"
#include "core/sky_stars.h"

namespace mars {
namespace {

constexpr double kEm = 10;

class ByteWidths : public core::TextWidths {
 public:
  double Width(std::string_view text) const override { return 6.0 * static_cast<double>(text.size()); }
};

// As sky_layout_test's scene: in the 447 x 130 widget the plot is 390 x 100
// from (47, 15), ten degrees either way across, two up and down.
TSkyScene Scene() {
  TSkyScene scene;
  scene.shown = {-10, 10, -2, 2};
  return scene;
}

TEST(SkyFacingTest, EachViewTurnsThePlotAndSaysWhereEastIs) {
  struct Case {
    TSkyFacing facing;
    core::TPoint real_now;  // of (5, 1)
    double longitude_5_at;  // the line of +5 degrees across
    std::string caption_start, arrow;
    std::string description;
  };
  const Case cases[] = {
      {TSkyFacing::kMap, {47 + 19.5 * 15, 115 - 25 * 3}, 47 + 19.5 * 15, "On the sky: real", "\u2192", ""},
      {TSkyFacing::kSouthFromNorth, {437 - 19.5 * 15, 115 - 25 * 3}, 437 - 19.5 * 15, "Facing south", "\u2190",
       " Drawn as seen facing south from the northern hemisphere: east on the left, north up."},
      {TSkyFacing::kNorthFromSouth, {47 + 19.5 * 15, 15 + 25 * 3}, 47 + 19.5 * 15, "Facing north", "\u2192",
       " Drawn as seen facing north from the southern hemisphere: east on the right, north down."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.facing));
    TSkyScene scene = Scene();
    scene.facing = c.facing;
    scene.real_now = TSkyDegrees{5, 1};
    const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
    EXPECT_EQ(layout.real_now, c.real_now);
    bool found = false;
    for (const TSkyGridLine& line : layout.across) {
      if (line.value == 5) {
        found = true;
        EXPECT_DOUBLE_EQ(line.at, c.longitude_5_at);
      }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(layout.caption.rfind(c.caption_start, 0), 0u) << layout.caption;
    EXPECT_NE(layout.caption.find(c.arrow), std::string::npos) << layout.caption;
    EXPECT_EQ(SkyFacingDescription(c.facing), c.description);
    EXPECT_EQ(SkyFacingChoice(c.facing).find(c.facing == TSkyFacing::kSouthFromNorth ? "east on the left"
                                                                                      : "east on the right") !=
                  std::string::npos,
              true);
    EXPECT_EQ(ChartFacingNote(c.facing).empty(), c.facing == TSkyFacing::kMap);
  }
  // The map keeps the view's caption, byte for byte, and the stretch is
  // added to a turned view's as to it.
  EXPECT_EQ(LayOutSky(447, 108, kEm, ByteWidths(), Scene()).caption, TSkyWords::kCaption);
  TSkyScene south = Scene();
  south.facing = TSkyFacing::kSouthFromNorth;
  const std::string stretched = LayOutSky(447, 130, kEm, ByteWidths(), south).caption;
  EXPECT_EQ(stretched, SkyFacingCaption(TSkyFacing::kSouthFromNorth) + "; latitude at 1.3\u00D7 the longitude scale");
}

TEST(SkyStarsTest, StarsInViewAreDrawnSizedByBrightnessTheBrightestNamed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<TSkyStarIn> stars = {
      {0, 0, -1.0, "Bright"},    // 0: named
      {11, 0, 0.5, "Outside"},   // 1: beyond the longitudes shown
      {9.5, 1, 1.0, "Edge"},     // 2: its name would leave the plot
      {-5, 1, 1.2, "Third"},     // 3: named
      {-5, -1, 1.4, "Fourth"},   // 4: named
      {5, -1, 1.6, "Fifth"},     // 5: the fifth named in view, left unnamed
      {2, 1, 3.0, ""},           // 6
      {3, 0.5, 5.0, ""},         // 7: the faintest, a small dot
      {nan, 0, 2.0, "NaN"},      // 8: never drawn
      {0, 2.5, 2.0, "High"},     // 9: above the latitudes shown
  };
  TSkyScene scene = Scene();
  scene.stars = stars;
  const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  std::vector<std::size_t> drawn, named;
  for (const TSkyStarOut& star : layout.stars) {
    drawn.push_back(star.star);
    if (star.label) named.push_back(star.star);
  }
  EXPECT_EQ(drawn, (std::vector<std::size_t>{0, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(named, (std::vector<std::size_t>{0, 3, 4}));
  ASSERT_FALSE(layout.stars.empty());
  const TSkyStarOut& bright = layout.stars[0];
  EXPECT_EQ(bright.at, (core::TPoint{47 + 19.5 * 10, 115 - 25 * 2}));
  // The name beside the dot, a quarter line to its right, centred on it.
  EXPECT_EQ(*bright.label, (core::TRect{bright.at.x + bright.radius + 2.5, bright.at.y - 5, 36, 10}));
  for (std::size_t i = 1; i < layout.stars.size(); ++i) {
    EXPECT_GE(layout.stars[i - 1].radius, layout.stars[i].radius);
    EXPECT_GT(layout.stars[i].radius, 0);
  }
  EXPECT_GT(layout.stars.front().radius, 3 * layout.stars.back().radius);

  // Turned to face south, the same stars mirrored across.
  scene.facing = TSkyFacing::kSouthFromNorth;
  const TSkyLayout south = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  ASSERT_EQ(south.stars.size(), layout.stars.size());
  for (std::size_t i = 0; i < south.stars.size(); ++i) {
    EXPECT_DOUBLE_EQ(south.stars[i].at.x, 437 - (layout.stars[i].at.x - 47));
    EXPECT_DOUBLE_EQ(south.stars[i].at.y, layout.stars[i].at.y);
  }
}

TEST(SkyStarsTest, TheConstellationIsNamedInThePlotsCorner) {
  TSkyScene scene = Scene();
  EXPECT_TRUE(LayOutSky(447, 130, kEm, ByteWidths(), scene).constellation.empty());
  scene.constellation = "Leo";
  const TSkyLayout layout = LayOutSky(447, 130, kEm, ByteWidths(), scene);
  EXPECT_EQ(layout.constellation, "Mars in Leo");
  EXPECT_EQ(layout.constellation_rect, (core::TRect{437 - 66 - 2.5, 115 - 11.25, 66, 10}));
  EXPECT_EQ(SkyConstellationDescription("Mars", "Leo"),
            " Mars is in Leo; the stars to magnitude 5 are drawn behind the paths.");
  EXPECT_TRUE(SkyConstellationDescription("Mars", "").empty());
}

}  // namespace
}  // namespace mars
