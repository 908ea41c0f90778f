/*
 * Keeps x, y, radius and colour in parallel lists, which AddBubble and Clear change together so
 * that one index names one point. Both end in OnChange, and BubbleRect turns a point into pixels
 * through the two axis mappings.
 */
#include "toolkit/chart/bubble_series.h"

#include <algorithm>
#include <cmath>

namespace tk {

TBubbleSeries::TBubbleSeries() = default;

void TBubbleSeries::Clear() {
  x_.values_.clear();
  y_.values_.clear();
  radius_.values_.clear();
  colors_.clear();
  Changed();
}

int TBubbleSeries::AddBubble(double x, double y, double radius, const QString& /*label*/,
                             const QColor& color) {
  auto& xs = x_.values_;
  std::size_t at = xs.size();
  // The binary search relies on the values already being in this order; SetOrder does not sort
  // them. An equal x goes after those present: adding 2 to 1, 2, 3 returns index 2.
  if (x_.order_ == TChartListOrder::loAscending) {
    at = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
  } else if (x_.order_ == TChartListOrder::loDescending) {
    at = static_cast<std::size_t>(
        std::upper_bound(xs.begin(), xs.end(), x, std::greater<>()) - xs.begin());
  }
  const auto offset = static_cast<std::ptrdiff_t>(at);
  xs.insert(xs.begin() + offset, x);
  y_.values_.insert(y_.values_.begin() + offset, y);
  radius_.values_.insert(radius_.values_.begin() + offset, radius);
  colors_.insert(colors_.begin() + offset, color);
  Changed();
  return static_cast<int>(at);
}

QRectF TBubbleSeries::BubbleRect(int index, const AxisMapping& horizontal,
                                 const AxisMapping& vertical) const {
  const double cx = horizontal.ToPixel(x_.Value(index));
  const double cy = vertical.ToPixel(y_.Value(index));
  const double r = std::fabs(radius_.Value(index)) * vertical.PixelsPerUnit();
  // Radius 2 at 10 vertical and 5 horizontal pixels per unit gives 40 by 40 when Squared,
  // otherwise 20 by 40.
  const double rx = Squared ? r : std::fabs(radius_.Value(index)) * horizontal.PixelsPerUnit();
  return {cx - rx, cy - r, 2 * rx, 2 * r};
}

void TBubbleSeries::Changed() {
  if (OnChange) OnChange();
}

}  // namespace tk
