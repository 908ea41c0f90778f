#pragma once
// The one mapping between an axis' values and pixels.

#include "core/geometry.h"

namespace core {

struct AxisMapping {
  // A horizontal axis along the plot's width (minimum at the left edge), or
  // a vertical one along its height (minimum at the bottom edge).
  static AxisMapping Horizontal(double minimum, double maximum, const TRect& plot) {
    return {minimum, maximum, plot.left, plot.Right()};
  }
  static AxisMapping Vertical(double minimum, double maximum, const TRect& plot) {
    return {minimum, maximum, plot.Bottom(), plot.top};
  }

  double minimum = 0;      // value at pixel_start
  double maximum = 1;      // value at pixel_end
  double pixel_start = 0;  // left edge (horizontal) or bottom edge (vertical)
  double pixel_end = 1;    // right edge (horizontal) or top edge (vertical)

  // Pixel of a value, computed in extended precision so no finite range
  // overflows; an empty range maps everything to the middle.
  double ToPixel(double value) const;
  // Value at a pixel; an empty range gives its minimum.
  double ToValue(double pixel) const;
  // Pixels per value unit (0 for an empty range).
  double PixelsPerUnit() const;
};

}  // namespace core
