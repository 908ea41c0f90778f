#include "core/chart/chart_zoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace core {

void PrintTo(const ChartRanges& r, std::ostream* os) {
  *os << "left " << r.left.minimum << ".." << r.left.maximum << ", bottom " << r.bottom.minimum << ".."
      << r.bottom.maximum << ", right " << r.right.minimum << ".." << r.right.maximum << ", top " << r.top.minimum
      << ".." << r.top.maximum;
}

namespace {

const TRect kPlot{0, 0, 280, 100};  // 10 px per degree, 10 px per unit
const ChartRanges kStart{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}};

ChartRanges Both(AxisRange vertical, AxisRange horizontal) { return {vertical, vertical, horizontal, horizontal}; }

// The pointer's events one after the other, and the ranges after each:
// what both front ends do with the same gestures.
TEST(CoreChartZoomTest, ASequenceOfGestures) {
  enum Kind { kZoomBegin, kZoomMove, kZoomEnd, kScrollBegin, kScrollMove, kScrollEnd, kCancel };
  struct Step {
    const char* why;
    Kind kind;
    TPoint at;
    std::optional<ChartRanges> ranges;  // after the step; nothing: unchanged
  };
  const Step steps[] = {
      {"a scroll starts", kScrollBegin, {50, 50}, std::nullopt},
      {"20 px right, 10 down", kScrollMove, {70, 60}, Both({-4, 6}, {-16, 12})},
      {"no move", kScrollMove, {70, 60}, std::nullopt},
      {"outside the plot", kScrollMove, {400, 60}, std::nullopt},
      {"on the edge counts as inside", kScrollMove, {280, 60}, Both({-4, 6}, {-4, 24})},
      {"the scroll ends", kScrollEnd, {}, std::nullopt},
      {"moves after it do nothing", kScrollMove, {100, 60}, std::nullopt},
      {"a drag starts", kZoomBegin, {40, 20}, std::nullopt},
      {"and moves", kZoomMove, {240, 70}, std::nullopt},
      {"ends right and down: zoom", kZoomEnd, {240, 70}, Both({-1, 4}, {0, 20})},
      {"a drag of 16 px", kZoomBegin, {10, 10}, std::nullopt},
      {"is too short", kZoomEnd, {26, 40}, std::nullopt},
      {"a drag", kZoomBegin, {240, 20}, std::nullopt},
      {"to the left: the ranges saved at the first scroll", kZoomEnd, {40, 70}, kStart},
      {"again", kZoomBegin, {240, 20}, std::nullopt},
      {"nothing saved now", kZoomEnd, {40, 70}, std::nullopt},
      {"a drag", kZoomBegin, {40, 80}, std::nullopt},
      {"right and up: zoom", kZoomEnd, {240, 30}, Both({-3, 2}, {-10, 10})},
      {"a drag", kZoomBegin, {40, 80}, std::nullopt},
      {"taken away", kCancel, {}, std::nullopt},
      {"its end does nothing", kZoomEnd, {240, 30}, std::nullopt},
      {"to the left", kZoomBegin, {240, 20}, std::nullopt},
      {"restores the start (saved at the first zoom since)", kZoomEnd, {40, 70}, kStart},
  };
  ChartZoom zoom;
  ChartRanges ranges = kStart;
  for (const Step& s : steps) {
    std::optional<ChartRanges> changed;
    switch (s.kind) {
      case kZoomBegin: zoom.BeginZoom(s.at); break;
      case kZoomMove: zoom.MoveZoom(s.at); break;
      case kZoomEnd: changed = zoom.FinishZoom(s.at, ranges, kPlot); break;
      case kScrollBegin: zoom.BeginScroll(s.at); break;
      case kScrollMove: changed = zoom.ScrollTo(s.at, ranges, kPlot); break;
      case kScrollEnd: zoom.EndScroll(); break;
      case kCancel: zoom.Cancel(); break;
    }
    EXPECT_EQ(changed, s.ranges) << s.why;
    if (changed) ranges = *changed;
  }
}

TEST(CoreChartZoomTest, DraggedRectangleIsNormalized) {
  ChartZoom zoom;
  EXPECT_FALSE(zoom.DraggedRect().has_value());
  zoom.BeginZoom({240, 70});
  zoom.MoveZoom({40, 20});
  EXPECT_EQ(zoom.DraggedRect(), (TRect{40, 20, 200, 50}));
  zoom.Cancel();
  EXPECT_FALSE(zoom.Zooming());
  EXPECT_FALSE(zoom.DraggedRect().has_value());
}

// The rectangle behaves as the toolkit's: edges from the corner and the
// size, an empty one holds no point.
TEST(CoreGeometryTest, RectangleEdges) {
  EXPECT_EQ(TRect::FromCorners({10, 50}, {4, 20}).Normalized(), (TRect{4, 20, 6, 30}));
  EXPECT_TRUE((TRect{0, 0, 280, 100}.Contains({280, 100})));
  EXPECT_FALSE((TRect{0, 0, 280, 100}.Contains({280.5, 50})));
  EXPECT_TRUE((TRect{10, 10, -10, -10}.Contains({0, 0})));
  EXPECT_FALSE((TRect{0, 0, 0, 100}.Contains({0, 50})));
}

}  // namespace
}  // namespace core
