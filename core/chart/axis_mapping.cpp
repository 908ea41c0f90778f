#include "core/chart/axis_mapping.h"

#include <cmath>

#include "model/numeric/extended.h"

namespace core {
namespace {

using mars::Extended;

// The arithmetic below is our own 80-bit arithmetic, the same bits on every
// processor. With finite operands none of its steps can fail: no difference
// or quotient of doubles leaves the 80-bit range.

// A range with room in it: finite ends, the maximum above the minimum.
bool HasSpan(double minimum, double maximum) {
  return std::isfinite(minimum) && std::isfinite(maximum) && maximum > minimum;
}

}  // namespace

double AxisMapping::ToPixel(double value) const {
  if (!HasSpan(minimum, maximum)) return (pixel_start + pixel_end) / 2;
  if (!std::isfinite(value) || !std::isfinite(pixel_start) || !std::isfinite(pixel_end)) return value;
  const Extended span = Extended(maximum) - minimum;
  const Extended pixels = Extended(pixel_end) - pixel_start;
  return mars::ToRealUnchecked(Extended(pixel_start) + (Extended(value) - minimum) / span * pixels);
}

double AxisMapping::ToValue(double pixel) const {
  if (!HasSpan(minimum, maximum) || pixel_end == pixel_start) return minimum;
  if (!std::isfinite(pixel) || !std::isfinite(pixel_start) || !std::isfinite(pixel_end)) return pixel;
  const Extended span = Extended(maximum) - minimum;
  const Extended pixels = Extended(pixel_end) - pixel_start;
  return mars::ToRealUnchecked(Extended(minimum) + (Extended(pixel) - pixel_start) / pixels * span);
}

double AxisMapping::PixelsPerUnit() const {
  if (!HasSpan(minimum, maximum) || !std::isfinite(pixel_start) || !std::isfinite(pixel_end)) return 0;
  const Extended span = Extended(maximum) - minimum;
  const Extended pixels = pixel_end > pixel_start ? Extended(pixel_end) - pixel_start
                                                  : Extended(pixel_start) - pixel_end;
  return mars::ToRealUnchecked(pixels / span);
}

}  // namespace core
