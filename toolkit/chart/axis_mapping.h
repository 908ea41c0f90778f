#pragma once
// The one mapping between an axis' values and pixels, on the toolkit's
// rectangles: the core's (core/chart/axis_mapping.h).

#include <QRectF>

#include "core/chart/axis_mapping.h"

namespace tk {

struct AxisMapping {
  // A horizontal axis along the plot's width (minimum at the left edge), or
  // a vertical one along its height (minimum at the bottom edge).
  static AxisMapping Horizontal(double minimum, double maximum, const QRectF& plot) {
    return {minimum, maximum, plot.left(), plot.right()};
  }
  static AxisMapping Vertical(double minimum, double maximum, const QRectF& plot) {
    return {minimum, maximum, plot.bottom(), plot.top()};
  }

  double minimum = 0;      // value at pixel_start
  double maximum = 1;      // value at pixel_end
  double pixel_start = 0;  // left edge (horizontal) or bottom edge (vertical)
  double pixel_end = 1;    // right edge (horizontal) or top edge (vertical)

  // Pixel of a value, computed in extended precision so no finite range
  // overflows; an empty range maps everything to the middle.
  double ToPixel(double value) const { return Core().ToPixel(value); }
  // Value at a pixel; an empty range gives its minimum.
  double ToValue(double pixel) const { return Core().ToValue(pixel); }
  // Pixels per value unit (0 for an empty range).
  double PixelsPerUnit() const { return Core().PixelsPerUnit(); }

  core::AxisMapping Core() const { return {minimum, maximum, pixel_start, pixel_end}; }
};

}  // namespace tk
