#pragma once
// Layout units: positions and sizes are designed at 96 dots per inch with a
// font whose text height is 13 pixels. At load the font height is scaled from
// 96 dpi to the screen's, then every position and size by the resulting text
// height divided by 13.

#include <QRect>

namespace tk {

struct DesignScale {
  int font_pixel_height = 11;  // designed -11 (8 points at 96 dpi)
  int text_height = 13;        // line height of that font

  // The scale for a screen of `dpi` logical dots per inch.
  static DesignScale ForDpi(double dpi);

  // The same layout at `percent` per cent of this scale (a view zoom): the
  // font's size and the text height both times percent / 100, rounded; 100
  // gives this scale itself.
  DesignScale Zoomed(int percent) const;

  int Scale(int designed) const;
  QRect Scale(const QRect& designed) const;
  QSize Scale(const QSize& designed) const { return {Scale(designed.width()), Scale(designed.height())}; }
};

// The view zooms offered, in per cent, smallest first; 100 is the designed
// window.
inline constexpr int kZoomSteps[] = {100, 125, 150, 200, 250, 300};
// The next step above (`direction` > 0) or below (< 0) `percent`, or
// `percent` itself at either end; 0 gives 100.
int NextZoom(int percent, int direction);

}  // namespace tk
