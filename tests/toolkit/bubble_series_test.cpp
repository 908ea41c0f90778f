/*
 * Checks that bubbles stay sorted by x with their other values moving along, that edits are
 * announced through OnChange, and that the radius is scaled by the vertical mapping in both
 * directions.
 */
#include "toolkit/chart/bubble_series.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(BubbleSeriesTest, ValueListsAndOrdering) {
  TBubbleSeries s;
  EXPECT_EQ(s.XValues().Order(), TChartListOrder::loAscending);

  int changes = 0;
  s.OnChange = [&] { ++changes; };
  s.AddBubble(3, 0, 0.5, {}, Qt::red);
  s.AddBubble(-1, 1, 0.25, {}, Qt::blue);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.XValues().Value(0), -1);  // kept ascending
  EXPECT_EQ(s.YValues().Value(0), 1);
  EXPECT_EQ(s.Color(0), QColor(Qt::blue));
  EXPECT_EQ(s.RadiusValues().Value(1), 0.5);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(changes, 3);
}

TEST(BubbleSeriesTest, RadiusIsMeasuredInVerticalUnitsBothWays) {
  TBubbleSeries s;
  s.AddBubble(0, 0, 0.5, {}, Qt::red);
  const AxisMapping h{-14, 14, 0, 280};   // 10 px per degree
  const AxisMapping v{-5, 5, 100, 0};     // 10 px per unit
  const AxisMapping v2{-5, 5, 200, 0};    // 20 px per unit
  EXPECT_EQ(s.BubbleRect(0, h, v), QRectF(135, 45, 10, 10));
  // The radius doubles to 10 px in width too, although h is unchanged: 140 - 10 = 130 and 100 - 10
  // = 90.
  EXPECT_EQ(s.BubbleRect(0, h, v2), QRectF(130, 90, 20, 20));
}

}  // namespace
}  // namespace tk
