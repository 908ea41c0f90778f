#include "toolkit/design_scale.h"

#include <cmath>

namespace tk {

namespace {
constexpr int kDesignedFontHeight = 11;
constexpr int kDesignedTextHeight = 13;
constexpr double kDesignedDpi = 96.0;
}  // namespace

DesignScale DesignScale::ForDpi(double dpi) {
  if (!(dpi > 0)) dpi = kDesignedDpi;
  DesignScale s;
  s.font_pixel_height = static_cast<int>(std::lround(kDesignedFontHeight * dpi / kDesignedDpi));
  // The designed font's line height keeps its 13 : 11 ratio to its size.
  s.text_height = static_cast<int>(
      std::lround(s.font_pixel_height * static_cast<double>(kDesignedTextHeight) / kDesignedFontHeight));
  return s;
}

int DesignScale::Scale(int designed) const {
  // Integer arithmetic as the layout has it: value * text height / 13.
  return static_cast<int>(static_cast<long long>(designed) * text_height / kDesignedTextHeight);
}

QRect DesignScale::Scale(const QRect& designed) const {
  return {Scale(designed.left()), Scale(designed.top()), Scale(designed.width()),
          Scale(designed.height())};
}

}  // namespace tk
