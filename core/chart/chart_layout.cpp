#include "core/chart/chart_layout.h"

#include <algorithm>
#include <cmath>

#include "core/chart/axis_mapping.h"
#include "core/chart/chart_axis.h"

namespace core {
namespace {

// A size in pixels as the layout takes it: a number from 0 to kLargestWidget.
double Size(double pixels) { return pixels >= 0 ? std::min(pixels, kLargestWidget) : 0; }

// How many steps of `step` pixels fit into `pixels` (whole pixels), at least 1.
int Fitting(double pixels, int step) {
  const int whole = static_cast<int>(Size(pixels));
  return std::max(1, whole / std::max(1, step));
}

}  // namespace

AlphabetWidths::AlphabetWidths(const std::vector<double>& advances) {
  for (std::size_t i = 0; i < kLabelAlphabet.size() && i < advances.size(); ++i) {
    const double a = advances[i];
    advances_[i] = a >= 0 ? std::min(a, kLargestAdvance) : 0;  // NaN and negatives: 0
    widest_ = std::max(widest_, advances_[i]);
  }
}

double AlphabetWidths::Width(std::string_view text) const {
  double sum = 0;
  for (const char c : text) {
    const std::size_t at = kLabelAlphabet.find(c);
    sum += at == std::string_view::npos ? widest_ : advances_[at];
  }
  return std::round(sum);
}

ChartLayout LayOutChart(double width, double height, int font_height, bool has_title, const AxisRange& bottom_range,
                        const AxisRange& left_range, const TextWidths& widths, const ChartMetrics& m) {
  width = Size(width);
  height = Size(height);
  const int fh = std::max(1, font_height);
  const int title_height = has_title ? fh + m.margin : 0;
  const double top = m.margin + title_height;
  const double bottom = std::max(top + 1, height - m.margin - fh - m.tick_length - m.label_gap);

  ChartLayout layout;
  layout.title = {0, double(m.margin), width, double(fh)};
  const int v_count = Fitting(bottom - top, 2 * fh);
  double widest_v = widths.Width("-00.00");
  for (double value : AxisTicks(left_range.minimum, left_range.maximum, v_count)) {
    layout.vertical.push_back({value, TickLabel(value), {}});
    widest_v = std::max(widest_v, widths.Width(layout.vertical.back().label));
  }

  // Room beyond the plot's ends for the bottom labels that stick out there
  // (labels are centred on their ticks; at the right at least half of "00").
  double left_room = 0;
  double right_room = widths.Width("00") / 2;
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses; ++pass) {
    const double left = m.margin + std::max(widest_v + m.tick_length + m.label_gap, left_room);
    const double right = std::max(left + 1, width - m.margin - right_room);
    layout.plot = TRect::FromCorners({left, top}, {right, bottom});
    const AxisMapping h = AxisMapping::Horizontal(bottom_range.minimum, bottom_range.maximum, layout.plot);
    const int h_count = Fitting(layout.plot.width, m.min_tick_spacing);
    layout.horizontal.clear();
    double need_left = 0, need_right = 0;
    for (double value : AxisTicks(bottom_range.minimum, bottom_range.maximum, h_count)) {
      layout.horizontal.push_back({value, TickLabel(value), {}});
      const double half = widths.Width(layout.horizontal.back().label) / 2;
      const double x = h.ToPixel(value);
      need_left = std::max(need_left, half - (x - layout.plot.left));
      need_right = std::max(need_right, half - (layout.plot.Right() - x));
    }
    if (need_left <= left_room && need_right <= right_room) break;
    left_room = std::max(left_room, need_left);
    right_room = std::max(right_room, need_right);
  }

  const TRect& plot = layout.plot;
  const AxisMapping h = AxisMapping::Horizontal(bottom_range.minimum, bottom_range.maximum, plot);
  const AxisMapping v = AxisMapping::Vertical(left_range.minimum, left_range.maximum, plot);
  const double label_top = plot.Bottom() + m.tick_length + m.label_gap;
  for (ChartTick& tick : layout.horizontal) {
    const double w = widths.Width(tick.label);
    // Centred on the tick, and kept inside the widget should the passes not
    // have made room (a label wider than half the widget).
    const double x = std::clamp(h.ToPixel(tick.value) - w / 2, 0.0, std::max(0.0, width - w));
    tick.label_rect = {x, label_top, w, double(fh)};
  }
  for (ChartTick& tick : layout.vertical) {
    const double w = widths.Width(tick.label);
    const double y = v.ToPixel(tick.value) - fh / 2.0;
    tick.label_rect = {plot.left - m.tick_length - m.label_gap - w, y, w, double(fh)};
  }
  return layout;
}

}  // namespace core
