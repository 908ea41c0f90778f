#include "core/controls/track_travel.h"

#include <algorithm>
#include <cmath>

namespace mars {

std::int64_t TTrackTravel::Clamp(std::int64_t position) const { return std::clamp(position, min, std::max(min, max)); }

std::int64_t TTrackTravel::Offset(std::int64_t position, std::int64_t length) const {
  const std::int64_t range = std::max(min, max) - min;
  if (range <= 0 || length <= 0) return 0;
  // offset < 2^32 and length <= 2^24: 2 * offset * length stays below 2^57.
  const std::int64_t offset = Clamp(position) - min;
  return (2 * offset * std::min<std::int64_t>(length, std::int64_t{1} << 24) + range) / (2 * range);
}

std::int64_t TTrackTravel::PositionAt(double offset, double length) const {
  const std::int64_t range = std::max(min, max) - min;
  if (!(length > 0) || !(offset > 0) || range == 0) return min;
  if (offset >= length) return Clamp(max);
  // offset * range first: for whole pixels the quotient is then correctly
  // rounded, so a position exactly half way rounds up as in integers.
  const double steps = std::floor(offset * static_cast<double>(range) / length + 0.5);
  return Clamp(min + static_cast<std::int64_t>(std::min(steps, static_cast<double>(range))));
}

std::int64_t TTrackTravel::PageStepTowards(std::int64_t position, double offset, double length) const {
  const std::int64_t at = Clamp(position);
  const std::int64_t target = PositionAt(offset, length);
  if (target > at) return Clamp(at + kPageStep);
  if (target < at) return Clamp(at - kPageStep);
  return at;
}

}  // namespace mars
