#include "toolkit/track_bar_geometry.h"

#include <QWidget>
#include <algorithm>
#include <cassert>

namespace tk {

int TrackBarGeometry::FirstColumn() const { return kEdgeGap + thumb_width / 2; }

int TrackBarGeometry::LastColumn() const {
  return std::max(FirstColumn(), width - 1 - kEdgeGap - thumb_width / 2);
}

int TrackBarGeometry::Column(std::int64_t position) const {
  const std::int64_t range = static_cast<std::int64_t>(max) - min;
  if (range <= 0) return FirstColumn();
  const std::int64_t offset = std::clamp<std::int64_t>(position, min, max) - min;
  assert(width <= QWIDGETSIZE_MAX);
  const std::int64_t span = LastColumn() - FirstColumn();
  // offset < 2^32, and span < 2^24 (Qt's largest widget): 2 * offset * span
  // stays below 2^57.
  return FirstColumn() + static_cast<int>((2 * offset * span + range) / (2 * range));
}

}  // namespace tk
