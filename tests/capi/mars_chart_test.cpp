// The chart's C interface gives the core's answers: the page's path to the
// rules is the desktop's.
#include "capi/mars_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/axis_mapping.h"
#include "core/chart/chart_axis.h"
#include "core/chart/chart_layout.h"
#include "core/chart/chart_zoom.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Chart = std::unique_ptr<MarsChart, decltype(&mars_chart_destroy)>;
Chart NewChart() { return {mars_chart_create(), &mars_chart_destroy}; }

const double kEnds[] = {-kMax, -1e308, -1e20, -14, -5, -1e-300, 0, 1e-300, 0.05, 0.1, 0.7, 1, 3, 14,
                        2147483647, 1e20, 1e20 + 1e5, 1e308, kMax, kInf, -kInf, kNaN};

TEST(ChartInterfaceTest, TicksAndLabelsAreTheCores) {
  const Chart chart = NewChart();
  for (const double minimum : kEnds) {
    for (const double maximum : kEnds) {
      for (const int max_ticks : {-1, 0, 1, 2, 5, 7, 10, 14, 100}) {
        const std::vector<double> expected = core::AxisTicks(minimum, maximum, max_ticks);
        const int32_t count = mars_chart_ticks(chart.get(), minimum, maximum, max_ticks);
        ASSERT_EQ(count, static_cast<int32_t>(expected.size())) << minimum << ".." << maximum << " / " << max_ticks;
        const double* values = mars_chart_tick_values(chart.get());
        for (int32_t i = 0; i < count; ++i) {
          const double e = expected[static_cast<std::size_t>(i)];
          EXPECT_TRUE(values[i] == e || (std::isnan(values[i]) && std::isnan(e)));
          EXPECT_EQ(mars_chart_tick_label(chart.get(), i), core::TickLabel(e));
        }
        EXPECT_EQ(mars_chart_tick_label(chart.get(), count), nullptr);
        EXPECT_EQ(mars_chart_tick_label(chart.get(), -1), nullptr);
      }
    }
  }
  // However many are asked for, no more than a screen could need.
  const int32_t most = mars_chart_ticks(chart.get(), 0, 1, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(most, static_cast<int32_t>(core::AxisTicks(0, 1, MARS_CHART_MAX_TICKS).size()));
  EXPECT_LE(most, MARS_CHART_MAX_TICKS + 2);
  for (const double v : {1e10, 1e-5, 0.00001, 1.23456789012e11, -0.0, 10000000005.0, kNaN, -kInf}) {
    EXPECT_EQ(mars_chart_label(chart.get(), v), core::TickLabel(v));
  }
}

TEST(ChartInterfaceTest, RefusalsAsTheErrorBoxShowsThem) {
  EXPECT_STREQ(mars_chart_minimum_refusal(20, 14), "Axis Minimum Value must be <= Maximum.");
  EXPECT_STREQ(mars_chart_minimum_refusal(14, 14), "");
  EXPECT_STREQ(mars_chart_minimum_refusal(kNaN, 14), "");
  EXPECT_STREQ(mars_chart_maximum_refusal(-15, -14), "Axis Maximum Value must be >= Minimum.");
  EXPECT_STREQ(mars_chart_maximum_refusal(-14, -14), "");
  EXPECT_STREQ(mars_chart_maximum_refusal(-kInf, -kMax), "Axis Maximum Value must be >= Minimum.");
}

TEST(ChartInterfaceTest, MappingIsTheCores) {
  const double pixels[] = {0, 7, 40, 100, 320, -3.5, kInf, kNaN};
  for (const double minimum : kEnds) {
    for (const double maximum : kEnds) {
      for (const auto& [start, end] : {std::pair{40.0, 320.0}, std::pair{100.0, 0.0}, std::pair{7.0, 7.0}}) {
        const core::AxisMapping m{minimum, maximum, start, end};
        for (const double x : kEnds) {
          const double got = mars_chart_to_pixel(minimum, maximum, start, end, x), want = m.ToPixel(x);
          EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << minimum << ".." << maximum << " " << x;
        }
        for (const double p : pixels) {
          const double got = mars_chart_to_value(minimum, maximum, start, end, p), want = m.ToValue(p);
          EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << minimum << ".." << maximum << " " << p;
        }
      }
    }
  }
}

// The same gestures on the interface's chart and on the core's zoom give
// the same ranges after every step.
TEST(ChartInterfaceTest, ZoomAndScrollAreTheCores) {
  const Chart chart = NewChart();
  const core::TRect plot{30, 10, 280, 100};
  mars_chart_set_plot(chart.get(), plot.left, plot.top, plot.width, plot.height);
  mars_chart_set_ranges(chart.get(), -14, 14, -5, 5);
  core::ChartRanges ranges{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}};
  core::ChartZoom zoom;
  enum Kind { kZoomBegin, kZoomMove, kZoomEnd, kScrollBegin, kScrollMove, kScrollEnd, kCancel };
  const struct {
    Kind kind;
    double x, y;
  } steps[] = {
      {kScrollBegin, 80, 60}, {kScrollMove, 100, 70}, {kScrollMove, 100, 70}, {kScrollMove, 400, 70},
      {kScrollMove, 310, 110}, {kScrollEnd, 0, 0}, {kScrollMove, 90, 60}, {kZoomBegin, 70, 30},
      {kZoomMove, 270, 80}, {kZoomEnd, 270, 80}, {kZoomBegin, 40, 40}, {kZoomEnd, 56, 80},
      {kZoomBegin, 270, 30}, {kZoomEnd, 70, 80}, {kZoomBegin, 270, 30}, {kZoomEnd, 70, 80},
      {kZoomBegin, 70, 90}, {kZoomMove, 71, 91}, {kCancel, 0, 0}, {kZoomEnd, 270, 30},
      {kZoomBegin, 50.25, 95.5}, {kZoomEnd, 301.75, 12.125},
  };
  int step = 0;
  for (const auto& s : steps) {
    ++step;
    std::optional<core::ChartRanges> changed;
    int32_t said = 0;
    switch (s.kind) {
      case kZoomBegin: zoom.BeginZoom({s.x, s.y}); mars_chart_zoom_begin(chart.get(), s.x, s.y); break;
      case kZoomMove: zoom.MoveZoom({s.x, s.y}); mars_chart_zoom_move(chart.get(), s.x, s.y); break;
      case kZoomEnd:
        changed = zoom.FinishZoom({s.x, s.y}, ranges, plot);
        said = mars_chart_zoom_end(chart.get(), s.x, s.y);
        break;
      case kScrollBegin: zoom.BeginScroll({s.x, s.y}); mars_chart_scroll_begin(chart.get(), s.x, s.y); break;
      case kScrollMove:
        changed = zoom.ScrollTo({s.x, s.y}, ranges, plot);
        said = mars_chart_scroll_move(chart.get(), s.x, s.y);
        break;
      case kScrollEnd: zoom.EndScroll(); mars_chart_scroll_end(chart.get()); break;
      case kCancel: zoom.Cancel(); mars_chart_cancel(chart.get()); break;
    }
    EXPECT_EQ(said, changed ? 1 : 0) << "step " << step;
    if (changed) ranges = *changed;
    const double* r = mars_chart_ranges(chart.get());
    EXPECT_EQ(r[MARS_CHART_BOTTOM_MINIMUM], ranges.bottom.minimum) << "step " << step;
    EXPECT_EQ(r[MARS_CHART_BOTTOM_MAXIMUM], ranges.bottom.maximum) << "step " << step;
    EXPECT_EQ(r[MARS_CHART_LEFT_MINIMUM], ranges.left.minimum) << "step " << step;
    EXPECT_EQ(r[MARS_CHART_LEFT_MAXIMUM], ranges.left.maximum) << "step " << step;
    const auto rect = zoom.DraggedRect();
    const double* dragged = mars_chart_dragged(chart.get());
    ASSERT_EQ(dragged != nullptr, rect.has_value()) << "step " << step;
    if (rect) {
      EXPECT_EQ((core::TRect{dragged[0], dragged[1], dragged[2], dragged[3]}), *rect) << "step " << step;
    }
  }
  EXPECT_NE(ranges, (core::ChartRanges{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}}));  // the steps did change them
}

TEST(ChartInterfaceTest, ANullChartAnswers) {
  EXPECT_EQ(mars_chart_ticks(nullptr, 0, 1, 5), 0);
  EXPECT_EQ(mars_chart_tick_values(nullptr), nullptr);
  EXPECT_EQ(mars_chart_tick_label(nullptr, 0), nullptr);
  EXPECT_EQ(mars_chart_label(nullptr, 1), nullptr);
  EXPECT_EQ(mars_chart_ranges(nullptr), nullptr);
  EXPECT_EQ(mars_chart_dragged(nullptr), nullptr);
  EXPECT_EQ(mars_chart_zoom_end(nullptr, 1, 1), 0);
  EXPECT_EQ(mars_chart_scroll_move(nullptr, 1, 1), 0);
  mars_chart_set_ranges(nullptr, 0, 1, 0, 1);
  mars_chart_set_plot(nullptr, 0, 0, 1, 1);
  mars_chart_zoom_begin(nullptr, 0, 0);
  mars_chart_zoom_move(nullptr, 0, 0);
  mars_chart_scroll_begin(nullptr, 0, 0);
  mars_chart_scroll_end(nullptr);
  mars_chart_cancel(nullptr);
  mars_chart_destroy(nullptr);
  // A new chart: both axes 0..1.
  const Chart chart = NewChart();
  const double* r = mars_chart_ranges(chart.get());
  EXPECT_EQ((std::vector<double>(r, r + MARS_CHART_RANGE_COUNT)), (std::vector<double>{0, 1, 0, 1}));
}

}  // namespace

// The layout through the C interface is the core's, measured with the
// advances given, for the chart's ranges; hostile sizes and fonts are taken
// as the header says.
TEST(ChartInterfaceTest, LayoutIsTheCores) {
  const Chart chart = NewChart();
  ASSERT_EQ(std::string_view(MARS_CHART_LABEL_ALPHABET).size(), std::size_t{MARS_CHART_LABEL_ALPHABET_LENGTH});
  ASSERT_EQ(core::AlphabetWidths::kLabelAlphabet, MARS_CHART_LABEL_ALPHABET);
  ASSERT_STREQ(mars_chart_label_alphabet(), MARS_CHART_LABEL_ALPHABET);
  const std::vector<double> advances{7.25, 6.5, 7, 7, 7, 7, 7, 7, 7, 7, 3, 4, 7, 7, 7, 7, 7, 7};
  struct Case {
    double line_height;
    const double* advances;
    int32_t count;
    int font_height;  // as the core takes them
    std::vector<double> core_advances;
    double width, height;
    int32_t has_title;
    double bottom_minimum, bottom_maximum, left_minimum, left_maximum;
  };
  const Case cases[] = {
      {13, advances.data(), 18, 13, advances, 633, 146, 1, -14, 14, -5, 5},
      {13.9, advances.data(), 18, 13, advances, 400, 300, 0, 0, 1, -1e308, 1e308},
      {13, advances.data(), 3, 13, {7.25, 6.5, 7}, 240, 80, 1, 1.000000001e20, 1.000000009e20, 0, 1},
      {13, advances.data(), -4, 13, {}, 240, 80, 1, -kMax, kMax, -kInf, kInf},
      {13, nullptr, 18, 13, {}, 240, 80, 1, 0, 1, 0, 1},
      {kNaN, advances.data(), 18, 1, advances, kNaN, -1, 1, 0, 1, 0, 1},
      {-3, advances.data(), 18, 1, advances, 1e300, kInf, 0, 0, 1, 0, 1},
      {kInf, advances.data(), 18, 1000, advances, 500, 3000, 1, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    mars_chart_set_font(chart.get(), c.line_height, c.advances, c.count);
    mars_chart_set_ranges(chart.get(), c.bottom_minimum, c.bottom_maximum, c.left_minimum, c.left_maximum);
    mars_chart_lay_out(chart.get(), c.width, c.height, c.has_title);
    const core::ChartLayout expected =
        core::LayOutChart(c.width, c.height, c.font_height, c.has_title != 0, {c.bottom_minimum, c.bottom_maximum},
                          {c.left_minimum, c.left_maximum}, core::AlphabetWidths(c.core_advances));
    const double* rects = mars_chart_layout_rects(chart.get());
    const std::string why = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ((core::TRect{rects[0], rects[1], rects[2], rects[3]}), expected.title) << why;
    EXPECT_EQ((core::TRect{rects[4], rects[5], rects[6], rects[7]}), expected.plot) << why;
    const std::vector<core::ChartTick>* axes[] = {&expected.horizontal, &expected.vertical};
    for (const int32_t axis : {MARS_CHART_AXIS_BOTTOM, MARS_CHART_AXIS_LEFT}) {
      const std::vector<core::ChartTick>& ticks = *axes[axis];
      ASSERT_EQ(mars_chart_layout_tick_count(chart.get(), axis), static_cast<int32_t>(ticks.size())) << why;
      const double* entries = mars_chart_layout_ticks(chart.get(), axis);
      for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double* e = entries + i * MARS_CHART_TICK_ENTRIES;
        const core::TRect label{e[MARS_CHART_TICK_LABEL_LEFT], e[MARS_CHART_TICK_LABEL_TOP],
                                e[MARS_CHART_TICK_LABEL_WIDTH], e[MARS_CHART_TICK_LABEL_HEIGHT]};
        const core::ChartTick& t = ticks[i];
        auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        EXPECT_TRUE(same(e[MARS_CHART_TICK_VALUE], t.value)) << why << " " << t.label;
        EXPECT_TRUE(same(label.left, t.label_rect.left) && same(label.top, t.label_rect.top) &&
                    label.width == t.label_rect.width && label.height == t.label_rect.height)
            << why << " " << t.label;
        EXPECT_EQ(mars_chart_layout_label(chart.get(), axis, static_cast<int32_t>(i)), t.label) << why;
      }
      EXPECT_EQ(mars_chart_layout_label(chart.get(), axis, static_cast<int32_t>(ticks.size())), nullptr);
      EXPECT_EQ(mars_chart_layout_label(chart.get(), axis, -1), nullptr);
    }
  }
  // Another axis has no ticks; a NULL chart answers nothing.
  EXPECT_EQ(mars_chart_layout_tick_count(chart.get(), 2), 0);
  EXPECT_EQ(mars_chart_layout_ticks(chart.get(), -1), nullptr);
  EXPECT_EQ(mars_chart_layout_label(chart.get(), 2, 0), nullptr);
  EXPECT_EQ(mars_chart_layout_rects(nullptr), nullptr);
  EXPECT_EQ(mars_chart_layout_tick_count(nullptr, MARS_CHART_AXIS_BOTTOM), 0);
  EXPECT_EQ(mars_chart_layout_ticks(nullptr, MARS_CHART_AXIS_BOTTOM), nullptr);
  EXPECT_EQ(mars_chart_layout_label(nullptr, MARS_CHART_AXIS_BOTTOM, 0), nullptr);
  mars_chart_set_font(nullptr, 13, advances.data(), 18);
  mars_chart_lay_out(nullptr, 100, 100, 1);
}

// Before any font, every text is 0 pixels wide and a line 1 pixel high.
TEST(ChartInterfaceTest, LayoutBeforeAFont) {
  const Chart chart = NewChart();
  mars_chart_lay_out(chart.get(), 200, 100, 0);
  const core::ChartLayout expected =
      core::LayOutChart(200, 100, 1, false, {0, 1}, {0, 1}, core::AlphabetWidths({}));
  const double* rects = mars_chart_layout_rects(chart.get());
  EXPECT_EQ((core::TRect{rects[4], rects[5], rects[6], rects[7]}), expected.plot);
  EXPECT_EQ(mars_chart_layout_tick_count(chart.get(), MARS_CHART_AXIS_LEFT),
            static_cast<int32_t>(expected.vertical.size()));
}
