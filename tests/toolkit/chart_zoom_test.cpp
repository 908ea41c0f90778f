#include "toolkit/chart/chart_zoom.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

const QRectF kPlot(0, 0, 280, 100);  // 10 px per degree, 10 px per unit
const ChartRanges kStart{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}};

TEST(ChartZoomTest, ZoomedRangesAreThoseOfTheRectangle) {
  const ChartRanges z = ZoomedRanges(kStart, kPlot, QRectF(QPointF(40, 20), QPointF(240, 70)));
  EXPECT_EQ(z.bottom, (AxisRange{-10, 10}));
  EXPECT_EQ(z.top, (AxisRange{-10, 10}));
  EXPECT_EQ(z.left, (AxisRange{-2, 3}));
  EXPECT_EQ(z.right, (AxisRange{-2, 3}));
}

TEST(ChartZoomTest, ScrollMovesTheRangesAgainstThePointer) {
  // Pointer 20 px right and 10 px down: the plot follows, showing values
  // further left and further up.
  const ChartRanges s = ScrolledRanges(kStart, kPlot, QPointF(20, 10));
  EXPECT_EQ(s.bottom, (AxisRange{-16, 12}));
  EXPECT_EQ(s.left, (AxisRange{-4, 6}));
}

// Drags and what they do.
TEST(ChartZoomTest, DragOutcomes) {
  struct Case {
    const char* why;
    QPointF from, to;
    ChartZoom::Outcome outcome;
  };
  const Case cases[] = {
      {"right and down, both over 16 px", {10, 10}, {30, 30}, ChartZoom::Outcome::kZoom},
      {"right and up", {10, 50}, {40, 20}, ChartZoom::Outcome::kZoom},
      {"exactly 16 px is too short", {10, 10}, {26, 40}, ChartZoom::Outcome::kNothing},
      {"vertical move too short", {10, 10}, {80, 20}, ChartZoom::Outcome::kNothing},
      {"to the left: restore", {80, 10}, {20, 60}, ChartZoom::Outcome::kRestore},
  };
  for (const Case& c : cases) {
    ChartZoom zoom;
    zoom.BeginZoom(c.from);
    zoom.MoveZoom(c.to);
    ASSERT_TRUE(zoom.DraggedRect().has_value());
    QRectF rect;
    EXPECT_EQ(zoom.EndZoom(c.to, &rect), c.outcome) << c.why;
    EXPECT_FALSE(zoom.Zooming());
    if (c.outcome == ChartZoom::Outcome::kZoom) {
      EXPECT_EQ(rect, QRectF(c.from, c.to).normalized());
    }
  }
}

TEST(ChartZoomTest, FirstZoomOrScrollSavesUntilRestored) {
  ChartZoom zoom;
  EXPECT_FALSE(zoom.TakeSaved().has_value());  // nothing to restore yet
  zoom.SaveOnce(kStart);
  ChartRanges later = kStart;
  later.bottom = {-1, 1};
  zoom.SaveOnce(later);  // a second zoom keeps the first ranges
  EXPECT_EQ(zoom.TakeSaved(), kStart);
  EXPECT_FALSE(zoom.HasSaved());
  zoom.SaveOnce(later);  // after a restore the next zoom saves again
  EXPECT_EQ(zoom.TakeSaved(), later);
}

TEST(ChartZoomTest, ScrollOnlyWhileInsideThePlot) {
  ChartZoom zoom;
  zoom.BeginScroll({50, 50});
  EXPECT_EQ(zoom.MoveScroll({60, 55}, kPlot), QPointF(10, 5));
  EXPECT_FALSE(zoom.MoveScroll({400, 55}, kPlot).has_value());  // outside
  EXPECT_EQ(zoom.MoveScroll({270, 55}, kPlot), QPointF(-130, 0));  // resumes from where it left
  zoom.EndScroll();
  EXPECT_FALSE(zoom.MoveScroll({10, 10}, kPlot).has_value());
}

}  // namespace
}  // namespace tk
