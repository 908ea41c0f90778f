#include "toolkit/design_scale.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(DesignScaleTest, FontFirstThenEverythingByTextHeightOverThirteen) {
  const struct {
    double dpi;
    int font, text;
    QRect scaled;  // of the designed (88, 21, 121, 21)
  } cases[] = {
      {96, 11, 13, {88, 21, 121, 21}},  // as designed: 1:1
      {120, 14, 17, {115, 27, 158, 27}},
      {144, 17, 20, {135, 32, 186, 32}},
      {192, 22, 26, {176, 42, 242, 42}},
      {0, 11, 13, {88, 21, 121, 21}},  // no screen information: as designed
  };
  for (const auto& c : cases) {
    const DesignScale s = DesignScale::ForDpi(c.dpi);
    EXPECT_EQ(s.font_pixel_height, c.font) << c.dpi;
    EXPECT_EQ(s.text_height, c.text) << c.dpi;
    EXPECT_EQ(s.Scale(QRect(88, 21, 121, 21)), c.scaled) << c.dpi;
  }
}

TEST(DesignScaleTest, ZoomScalesFontAndTextHeightAndStepsStopAtTheEnds) {
  const DesignScale designed = DesignScale::ForDpi(96);
  const struct {
    int percent, font, text;
  } zooms[] = {{100, 11, 13}, {125, 14, 16}, {150, 17, 20}, {200, 22, 26}, {250, 28, 33}, {300, 33, 39}};
  for (const auto& z : zooms) {
    const DesignScale s = designed.Zoomed(z.percent);
    EXPECT_EQ(s.font_pixel_height, z.font) << z.percent;
    EXPECT_EQ(s.text_height, z.text) << z.percent;
  }
  EXPECT_EQ(designed.Zoomed(200).Scale(QRect(88, 21, 121, 21)), QRect(176, 42, 242, 42));
  EXPECT_EQ(designed.Zoomed(300).Scale(QRect(88, 21, 121, 21)), QRect(264, 63, 363, 63));

  const struct {
    int from, direction, to;
  } steps[] = {{100, 1, 125}, {125, 1, 150}, {150, 1, 200}, {250, 1, 300}, {300, 1, 300},
               {300, -1, 250}, {125, -1, 100}, {100, -1, 100}, {250, 0, 100},
               {140, 1, 150}, {140, -1, 125}};  // between steps: the next one
  for (const auto& s : steps) EXPECT_EQ(NextZoom(s.from, s.direction), s.to) << s.from << " " << s.direction;
}

}  // namespace
}  // namespace tk
