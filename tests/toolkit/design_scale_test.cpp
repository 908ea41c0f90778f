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

}  // namespace
}  // namespace tk
