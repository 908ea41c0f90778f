#include "core/sky_path_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mars {

void TSkyExtent::Add(double longitude, double latitude) {
  if (!std::isfinite(longitude) || !std::isfinite(latitude)) return;
  if (!any_) left_ = right_ = longitude;
  any_ = true;
  left_ = std::min(left_, longitude);
  right_ = std::max(right_, longitude);
  top_ = std::max(top_, std::fabs(latitude));
}

TSkyRect TSkyExtent::Shown() const {
  const double top = top_ * 1.15;
  const double margin = std::max(0.5, (right_ - left_) * 0.05);
  return {left_ - margin, right_ + margin, -top, top};
}

double LatitudeStretch(const TSkyRect& shown, double plot_width, double plot_height) {
  if (!(shown.Width() > 0) || !(shown.Height() > 0) || !(plot_width > 0) || !(plot_height > 0)) return 1;
  return (plot_height / shown.Height()) / (plot_width / shown.Width());
}

std::optional<std::string> StretchText(double stretch) {
  if (!(std::fabs(stretch - 1) > 0.05)) return std::nullopt;
  char text[32];
  std::snprintf(text, sizeof text, "%.2g", stretch);
  return text;
}

}  // namespace mars
