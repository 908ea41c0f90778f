#include "toolkit/track_bar_geometry.h"

#include <QWidget>
#include <algorithm>
#include <cassert>

#include "core/controls/track_travel.h"

namespace tk {

int TrackBarGeometry::FirstColumn() const { return kEdgeGap + thumb_width / 2; }

int TrackBarGeometry::LastColumn() const {
  return std::max(FirstColumn(), width - 1 - kEdgeGap - thumb_width / 2);
}

int TrackBarGeometry::Column(std::int64_t position) const {
  // The travel is below 2^24 pixels (Qt's largest widget).
  assert(width <= QWIDGETSIZE_MAX);
  const mars::TTrackTravel travel{min, max};
  return FirstColumn() + static_cast<int>(travel.Offset(position, LastColumn() - FirstColumn()));
}

}  // namespace tk
