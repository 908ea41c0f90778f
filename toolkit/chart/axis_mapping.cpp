#include "toolkit/chart/axis_mapping.h"

namespace tk {

double AxisMapping::ToPixel(double value) const {
  const long double span = static_cast<long double>(maximum) - minimum;
  if (!(span > 0)) return (pixel_start + pixel_end) / 2;
  const long double pixels = static_cast<long double>(pixel_end) - pixel_start;
  return static_cast<double>(pixel_start + (value - static_cast<long double>(minimum)) / span * pixels);
}

double AxisMapping::ToValue(double pixel) const {
  const long double span = static_cast<long double>(maximum) - minimum;
  const long double pixels = static_cast<long double>(pixel_end) - pixel_start;
  if (!(span > 0) || pixels == 0) return minimum;
  return static_cast<double>(minimum + (pixel - static_cast<long double>(pixel_start)) / pixels * span);
}

double AxisMapping::PixelsPerUnit() const {
  const long double span = static_cast<long double>(maximum) - minimum;
  if (!(span > 0)) return 0;
  const long double pixels = static_cast<long double>(pixel_end) - pixel_start;
  return static_cast<double>((pixels < 0 ? -pixels : pixels) / span);
}

}  // namespace tk
