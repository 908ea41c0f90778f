#include "toolkit/design_scale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

DesignScale DesignScale::Zoomed(int percent) const {
  DesignScale s;
  s.font_pixel_height = static_cast<int>(std::lround(font_pixel_height * percent / 100.0));
  s.text_height = static_cast<int>(std::lround(text_height * percent / 100.0));
  return s;
}

int NextZoom(int percent, int direction) {
  if (direction == 0) return 100;
  if (direction > 0) {
    for (const int step : kZoomSteps) {
      if (step > percent) return step;
    }
    return std::max(percent, kZoomSteps[std::size(kZoomSteps) - 1]);
  }
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
    if (*it < percent) return *it;
  }
  return std::min(percent, kZoomSteps[0]);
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
