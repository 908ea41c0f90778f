#include "capi/mars_chart.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/chart/axis_mapping.h"
#include "core/chart/chart_axis.h"
#include "core/chart/chart_layout.h"
#include "core/chart/chart_zoom.h"
#include "model/errors.h"

struct MarsChart {
  std::vector<double> ticks;
  std::vector<std::string> labels;
  std::string label;
  // The bottom axis' range is the top's too, the left's the right's.
  core::ChartRanges ranges{{0, 1}, {0, 1}, {0, 1}, {0, 1}};
  std::array<double, MARS_CHART_RANGE_COUNT> range_entries{0, 1, 0, 1};  // as the caller reads them
  core::TRect plot;
  core::ChartZoom zoom;
  std::array<double, 4> dragged{};
  // The layout: the font it measures with, and the last one worked out.
  int line_height = 1;
  core::AlphabetWidths widths{{}};
  std::array<double, MARS_CHART_LAYOUT_RECT_ENTRIES> layout_rects{};
  std::array<std::vector<double>, 2> layout_ticks;  // bottom, left; MARS_CHART_TICK_ENTRIES a tick
  std::array<std::vector<std::string>, 2> layout_labels;
};

namespace {

void Set(MarsChart& chart, const core::ChartRanges& ranges) {
  chart.ranges = ranges;
  chart.ranges.top = ranges.bottom;
  chart.ranges.right = ranges.left;
  chart.range_entries = {ranges.bottom.minimum, ranges.bottom.maximum, ranges.left.minimum, ranges.left.maximum};
}

// The refusal as the error box shows it, or "".
const char* Shown(const std::optional<std::string_view>& refusal) {
  if (!refusal) return "";
  static const std::string minimum = mars::ShownMessage(core::kMinimumAboveMaximum);
  static const std::string maximum = mars::ShownMessage(core::kMaximumBelowMinimum);
  return *refusal == core::kMinimumAboveMaximum ? minimum.c_str() : maximum.c_str();
}

// The layout's entries of an axis, or nothing.
bool IsLayoutAxis(const MarsChart* chart, int32_t axis) {
  return chart != nullptr && (axis == MARS_CHART_AXIS_BOTTOM || axis == MARS_CHART_AXIS_LEFT);
}

}  // namespace

extern "C" {

MarsChart* mars_chart_create(void) { return new (std::nothrow) MarsChart; }

void mars_chart_destroy(MarsChart* chart) { delete chart; }

int32_t mars_chart_ticks(MarsChart* chart, double minimum, double maximum, int32_t max_ticks) {
  if (chart == nullptr) return 0;
  try {
    chart->ticks = core::AxisTicks(minimum, maximum, std::min<int32_t>(max_ticks, MARS_CHART_MAX_TICKS));
    chart->labels.clear();
    for (const double t : chart->ticks) chart->labels.push_back(core::TickLabel(t));
  } catch (const std::bad_alloc&) {
    chart->ticks.clear();
    chart->labels.clear();
  }
  return static_cast<int32_t>(chart->ticks.size());
}

const double* mars_chart_tick_values(const MarsChart* chart) {
  return chart == nullptr ? nullptr : chart->ticks.data();
}

const char* mars_chart_tick_label(const MarsChart* chart, int32_t index) {
  if (chart == nullptr || index < 0 || static_cast<std::size_t>(index) >= chart->labels.size()) return nullptr;
  return chart->labels[static_cast<std::size_t>(index)].c_str();
}

const char* mars_chart_label(MarsChart* chart, double value) {
  if (chart == nullptr) return nullptr;
  chart->label = core::TickLabel(value);
  return chart->label.c_str();
}

const char* mars_chart_minimum_refusal(double value, double maximum) {
  return Shown(core::MinimumRefusal(value, maximum));
}

const char* mars_chart_maximum_refusal(double value, double minimum) {
  return Shown(core::MaximumRefusal(value, minimum));
}

double mars_chart_to_pixel(double minimum, double maximum, double pixel_start, double pixel_end, double value) {
  return core::AxisMapping{minimum, maximum, pixel_start, pixel_end}.ToPixel(value);
}

double mars_chart_to_value(double minimum, double maximum, double pixel_start, double pixel_end, double pixel) {
  return core::AxisMapping{minimum, maximum, pixel_start, pixel_end}.ToValue(pixel);
}

void mars_chart_set_ranges(MarsChart* chart, double bottom_minimum, double bottom_maximum, double left_minimum,
                           double left_maximum) {
  if (chart == nullptr) return;
  core::ChartRanges ranges;
  ranges.bottom = {bottom_minimum, bottom_maximum};
  ranges.left = {left_minimum, left_maximum};
  Set(*chart, ranges);
}

const double* mars_chart_ranges(const MarsChart* chart) {
  return chart == nullptr ? nullptr : chart->range_entries.data();
}

void mars_chart_set_plot(MarsChart* chart, double left, double top, double width, double height) {
  if (chart != nullptr) chart->plot = {left, top, width, height};
}

void mars_chart_zoom_begin(MarsChart* chart, double x, double y) {
  if (chart != nullptr) chart->zoom.BeginZoom({x, y});
}

void mars_chart_zoom_move(MarsChart* chart, double x, double y) {
  if (chart != nullptr) chart->zoom.MoveZoom({x, y});
}

int32_t mars_chart_zoom_end(MarsChart* chart, double x, double y) {
  if (chart == nullptr) return 0;
  const auto ranges = chart->zoom.FinishZoom({x, y}, chart->ranges, chart->plot);
  if (!ranges) return 0;
  Set(*chart, *ranges);
  return 1;
}

const double* mars_chart_dragged(MarsChart* chart) {
  if (chart == nullptr) return nullptr;
  const auto rect = chart->zoom.DraggedRect();
  if (!rect) return nullptr;
  chart->dragged = {rect->left, rect->top, rect->width, rect->height};
  return chart->dragged.data();
}

void mars_chart_scroll_begin(MarsChart* chart, double x, double y) {
  if (chart != nullptr) chart->zoom.BeginScroll({x, y});
}

int32_t mars_chart_scroll_move(MarsChart* chart, double x, double y) {
  if (chart == nullptr) return 0;
  const auto ranges = chart->zoom.ScrollTo({x, y}, chart->ranges, chart->plot);
  if (!ranges) return 0;
  Set(*chart, *ranges);
  return 1;
}

void mars_chart_scroll_end(MarsChart* chart) {
  if (chart != nullptr) chart->zoom.EndScroll();
}

void mars_chart_cancel(MarsChart* chart) {
  if (chart != nullptr) chart->zoom.Cancel();
}

// ---- The chart's layout ----

const char* mars_chart_label_alphabet(void) { return MARS_CHART_LABEL_ALPHABET; }

void mars_chart_set_font(MarsChart* chart, double line_height, const double* advances, int32_t count) {
  if (chart == nullptr) return;
  // A whole number of pixels from 1 to 1000.
  chart->line_height = line_height >= 1 ? static_cast<int>(std::min(line_height, 1000.0)) : 1;
  try {
    std::vector<double> given;
    if (advances != nullptr && count > 0) {
      given.assign(advances, advances + std::min<int32_t>(count, MARS_CHART_LABEL_ALPHABET_LENGTH));
    }
    chart->widths = core::AlphabetWidths(given);
  } catch (const std::bad_alloc&) {
    chart->widths = core::AlphabetWidths({});
  }
}

void mars_chart_lay_out(MarsChart* chart, double width, double height, int32_t has_title) {
  if (chart == nullptr) return;
  for (auto& ticks : chart->layout_ticks) ticks.clear();
  for (auto& labels : chart->layout_labels) labels.clear();
  try {
    const core::ChartLayout layout = core::LayOutChart(width, height, chart->line_height, has_title != 0,
                                                       chart->ranges.bottom, chart->ranges.left, chart->widths);
    const core::TRect& t = layout.title;
    const core::TRect& p = layout.plot;
    chart->layout_rects = {t.left, t.top, t.width, t.height, p.left, p.top, p.width, p.height};
    const std::vector<core::ChartTick>* axes[] = {&layout.horizontal, &layout.vertical};
    for (std::size_t axis = 0; axis < 2; ++axis) {
      for (const core::ChartTick& tick : *axes[axis]) {
        const core::TRect& r = tick.label_rect;
        chart->layout_ticks[axis].insert(chart->layout_ticks[axis].end(),
                                         {tick.value, r.left, r.top, r.width, r.height});
        chart->layout_labels[axis].push_back(tick.label);
      }
    }
  } catch (const std::bad_alloc&) {
    for (auto& ticks : chart->layout_ticks) ticks.clear();
    for (auto& labels : chart->layout_labels) labels.clear();
  }
}

const double* mars_chart_layout_rects(const MarsChart* chart) {
  return chart == nullptr ? nullptr : chart->layout_rects.data();
}

int32_t mars_chart_layout_tick_count(const MarsChart* chart, int32_t axis) {
  if (!IsLayoutAxis(chart, axis)) return 0;
  return static_cast<int32_t>(chart->layout_labels[static_cast<std::size_t>(axis)].size());
}

const double* mars_chart_layout_ticks(const MarsChart* chart, int32_t axis) {
  if (!IsLayoutAxis(chart, axis)) return nullptr;
  return chart->layout_ticks[static_cast<std::size_t>(axis)].data();
}

const char* mars_chart_layout_label(const MarsChart* chart, int32_t axis, int32_t index) {
  if (!IsLayoutAxis(chart, axis) || index < 0) return nullptr;
  const std::vector<std::string>& labels = chart->layout_labels[static_cast<std::size_t>(axis)];
  if (static_cast<std::size_t>(index) >= labels.size()) return nullptr;
  return labels[static_cast<std::size_t>(index)].c_str();
}

}  // extern "C"
