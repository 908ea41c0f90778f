#include "toolkit/chart/chart.h"

#include <QTest>
#include <gtest/gtest.h>

#include "tests/qt_test_support.h"

namespace tk {
namespace {

class ChartWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart_.resize(633, 146);
    chart_.SetTitle("Title");
    chart_.SetRanges({{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}});
    chart_.Series().AddBubble(0, 0, 0.5, {}, Qt::red);
    chart_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
    plot_ = chart_.PlotRect();
    start_ = chart_.Ranges();
  }
  void LeftDrag(QPointF from, QPointF to) {
    QTest::mousePress(&chart_, Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(&chart_, to.toPoint());
    QTest::mouseRelease(&chart_, Qt::LeftButton, {}, to.toPoint());
  }
  TChart chart_{nullptr};
  QRectF plot_;
  ChartRanges start_;
};

TEST_F(ChartWidgetTest, LeftDragZoomsAndADragLeftwardsRestores) {
  const QPointF a = plot_.topLeft() + QPointF(50, 20);
  const QPointF b = a + QPointF(100, 40);
  LeftDrag(a, a + QPointF(16, 40));  // too short horizontally
  EXPECT_EQ(chart_.Ranges(), start_);
  LeftDrag(a, b);
  const ChartRanges zoomed = chart_.Ranges();
  EXPECT_EQ(zoomed, ZoomedRanges(start_, plot_, QRectF(a, b)));
  EXPECT_LT(zoomed.bottom.maximum - zoomed.bottom.minimum, 28);
  EXPECT_EQ(zoomed.top, zoomed.bottom);
  LeftDrag(b, a);  // ends to the left of its start
  EXPECT_EQ(chart_.Ranges(), start_);
  LeftDrag(b, a);  // nothing saved any more
  EXPECT_EQ(chart_.Ranges(), start_);
}

TEST_F(ChartWidgetTest, RightDragScrollsAndTheFirstScrollIsUndone) {
  const QPoint c = plot_.center().toPoint();
  QTest::mousePress(&chart_, Qt::RightButton, {}, c);
  QTest::mouseMove(&chart_, c + QPoint(40, 0));
  QTest::mouseRelease(&chart_, Qt::RightButton, {}, c + QPoint(40, 0));
  EXPECT_LT(chart_.BottomAxis().Minimum(), -14);
  EXPECT_EQ(chart_.LeftAxis().Minimum(), -5);
  LeftDrag(plot_.center() + QPointF(40, 20), plot_.center() - QPointF(40, 20));
  EXPECT_EQ(chart_.Ranges(), start_);
}

TEST_F(ChartWidgetTest, NeverTakesFocusAndIgnoresTheWheel) {
  EXPECT_EQ(chart_.focusPolicy(), Qt::NoFocus);
  QWheelEvent wheel(plot_.center(), chart_.mapToGlobal(plot_.center()), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&chart_, &wheel);
  EXPECT_FALSE(wheel.isAccepted());
  EXPECT_EQ(chart_.Ranges(), start_);
}

// The bubble is drawn in red at its place and clipped to the plotting area.
TEST_F(ChartWidgetTest, PaintsTheBubbleClippedToThePlot) {
  const QImage image = chart_.grab().toImage();
  const QPoint centre = QPointF(chart_.HorizontalMapping().ToPixel(0), chart_.VerticalMapping().ToPixel(0)).toPoint();
  EXPECT_EQ(image.pixelColor(centre), QColor(Qt::red));
  chart_.Series().Clear();
  chart_.Series().AddBubble(14, 0, 2, {}, Qt::red);  // half outside on the right
  const QImage clipped = chart_.grab().toImage();
  const int right = static_cast<int>(plot_.right());
  const int y = centre.y();
  EXPECT_EQ(clipped.pixelColor(right - 3, y), QColor(Qt::red));
  EXPECT_NE(clipped.pixelColor(right + 3, y), QColor(Qt::red));
}

// A tiny vertical range makes the bubble enormous: it covers the plot when
// its centre is inside, and draws nothing when it is far away.
TEST_F(ChartWidgetTest, EnormousBubblesStayWithinThePainterRange) {
  chart_.LeftAxis().SetMinMax(-1e-12, 1e-12);
  const QPoint inside = plot_.center().toPoint();
  EXPECT_EQ(chart_.grab().toImage().pixelColor(inside), QColor(Qt::red));
  chart_.Series().Clear();
  chart_.Series().AddBubble(0, 1, 0.5, {}, Qt::red);  // centre two radii above the plot
  EXPECT_NE(chart_.grab().toImage().pixelColor(inside), QColor(Qt::red));
}

// Every tick label lies wholly inside the chart, bottom labels centred on
// their ticks, for ranges whose labels are long.
TEST_F(ChartWidgetTest, NoTickLabelIsCut) {
  const AxisRange ranges[] = {{-14, 14},          {0, 5e-324},   {0.1234567, 0.1234568},
                              {-1e300, 1e300},    {1e15, 1e15 + 1000}, {-123456.789, -123456.7}};
  for (const AxisRange& r : ranges) {
    chart_.SetRanges({r, r, r, r});
    const QRectF widget = chart_.rect();
    const AxisMapping h = chart_.HorizontalMapping();
    ASSERT_FALSE(chart_.HorizontalTicks().empty());
    ASSERT_FALSE(chart_.VerticalTicks().empty());
    for (const auto& tick : chart_.HorizontalTicks()) {
      EXPECT_TRUE(widget.contains(tick.label_rect)) << tick.label.toStdString();
      EXPECT_NEAR(tick.label_rect.center().x(), h.ToPixel(tick.value), 0.5) << tick.label.toStdString();
      EXPECT_GE(tick.label_rect.width(), chart_.fontMetrics().horizontalAdvance(tick.label));
    }
    for (const auto& tick : chart_.VerticalTicks()) {
      EXPECT_GE(tick.label_rect.left(), 0) << tick.label.toStdString();
      EXPECT_LE(tick.label_rect.right(), chart_.PlotRect().left()) << tick.label.toStdString();
    }
  }
}

}  // namespace
}  // namespace tk
