// The trace on the chart: off (the default, and a plain start has no menu
// for it) the chart is the one bubble as always; on, the last animation's
// bubbles stay, fading, with the stations and the opposition marked with
// their days, or their dates beside the real sky.
#include <QAction>

#include "sky/calendar.h"
#include "tests/qstring_printer.h"
#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

using ChartTraceTest = Form1Test;

QStringList Labels(const tk::TChart* chart) {
  QStringList labels;
  for (const tk::TChart::TraceMark& m : chart->TraceMarks()) labels << m.label;
  return labels;
}

// Pixels of the chart's red, however faint, left of `right` (widget x).
int ReddishLeftOf(const QImage& image, int right) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < std::min(right, image.width()); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    }
  }
  return count;
}

TEST_F(ChartTraceTest, OffTheChartIsTheOneBubbleAsAlways) {
  EXPECT_TRUE(f->Chart1->actions().isEmpty()) << "a plain start has no chart menu";
  EXPECT_FALSE(f->TraceShown());
  f->BitBtn2->click();
  TickUntilStopped();
  f->TrackBar1->SetPosition(150);
  const QImage plain = f->Chart1->grab().toImage();
  // Supervisor mode's menu item, on and off again: the same pixels.
  f->ShowSupervisorPage();
  QAction* trace = f->Chart1->findChild<QAction*>(QStringLiteral("TraceAction"));
  ASSERT_NE(trace, nullptr);
  EXPECT_FALSE(trace->isChecked());
  EXPECT_EQ(trace->text(), QStringLiteral("Keep the trace of the animation"));
  trace->setChecked(true);
  f->BitBtn2->click();
  TickUntilStopped();
  f->TrackBar1->SetPosition(150);
  EXPECT_NE(f->Chart1->grab().toImage(), plain);
  trace->setChecked(false);
  EXPECT_EQ(f->Chart1->grab().toImage(), plain);
  f->BitBtn2->click();
  TickUntilStopped();
  f->TrackBar1->SetPosition(150);
  EXPECT_EQ(f->Chart1->grab().toImage(), plain);
}

TEST_F(ChartTraceTest, OnTheAnimationsBubblesStayWithTheLoopMarked) {
  f->ShowTrace(true);
  f->TrackBar1->SetPosition(100);
  EXPECT_TRUE(f->Chart1->TraceMarks().empty()) << "nothing before an animation";
  f->BitBtn2->click();
  for (int i = 0; i < 70; ++i) f->Timer1->Tick();
  EXPECT_EQ(Labels(f->Chart1), QStringList{QStringLiteral("station, day 64")}) << "only those passed";
  TickUntilStopped();
  EXPECT_EQ(Labels(f->Chart1), (QStringList{QStringLiteral("station, day 64"), QStringLiteral("opposition, day 100"),
                                            QStringLiteral("station, day 136")}));
  // The slider at its end: the bubble is far right; the trace's bubbles are
  // left of it, and each label is drawn.
  const QImage image = f->Chart1->grab().toImage();
  const double end_x = f->Chart1->HorizontalMapping().ToPixel(f->Series1->XValues().Value(0));
  EXPECT_GT(ReddishLeftOf(image, static_cast<int>(end_x) - 20), 100);
  f->ShowTrace(false);
  const QImage off = f->Chart1->grab().toImage();
  EXPECT_EQ(ReddishLeftOf(off, static_cast<int>(end_x) - 20), 0);
  f->ShowTrace(true);
  f->BitBtn2->click();
  TickUntilStopped();
  const QImage on = f->Chart1->grab().toImage();
  for (const tk::TChart::TraceMark& m : f->Chart1->TraceMarks()) {
    const QRect label = f->Chart1->MarkLabelRect(m).toAlignedRect();
    EXPECT_NE(on.copy(label), off.copy(label)) << m.label.toStdString();
  }
  // Change: the trace was of the parameters before.
  f->ShowSupervisorPage();
  PressChange();
  EXPECT_TRUE(f->Chart1->TraceMarks().empty());
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(ChartTraceTest, BesideTheRealSkyTheMarksHaveDates) {
  const double opposition = sky::JulianDay({2025, 1, 16});
  f->ShowRealSky(opposition);
  f->ShowTrace(true);
  f->BitBtn2->click();
  TickUntilStopped();
  const QStringList labels = Labels(f->Chart1);
  ASSERT_EQ(labels.size(), 3);
  EXPECT_EQ(labels[1], QStringLiteral("opposition, 2025-01-16"));
  EXPECT_TRUE(labels[0].startsWith(QStringLiteral("station, 2024-12-"))) << labels[0].toStdString();
  EXPECT_TRUE(labels[2].startsWith(QStringLiteral("station, 2025-02-"))) << labels[2].toStdString();
}

}  // namespace
}  // namespace mars::testing
