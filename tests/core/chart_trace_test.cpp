// The trace's rule: the newest bubble strongest, the oldest faintest; a long
// animation thinned in its older half; marks once passed; the loop's marks
// at their slider positions.
#include "core/chart_trace.h"

#include <gtest/gtest.h>

#include "model/orbit/apparent_position.h"

namespace mars {
namespace {

TEST(ChartTraceTest, FadesFromTheNewestAndKeepsAtMostItsShare) {
  TChartTrace trace;
  EXPECT_TRUE(trace.Bubbles().empty());
  trace.Add(0, 1, 0, 0.1);
  ASSERT_EQ(trace.Bubbles().size(), 1u);
  EXPECT_EQ(trace.Bubbles()[0].opacity, TChartTrace::kStrongest);
  trace.Add(0, 1, 0, 0.1);  // the same position again: not a new bubble
  trace.Add(1, 2, 0, 0.1);
  trace.Add(2, 3, 0, 0.1);
  const auto three = trace.Bubbles();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].opacity, TChartTrace::kFaintest);
  EXPECT_DOUBLE_EQ(three[1].opacity, (TChartTrace::kFaintest + TChartTrace::kStrongest) / 2);
  EXPECT_EQ(three[2].opacity, TChartTrace::kStrongest);
  EXPECT_EQ(three[2].x, 3);

  for (std::int64_t p = 3; p < 100000; ++p) trace.Add(p, static_cast<double>(p), 0, 0.1);
  const auto many = trace.Bubbles();
  EXPECT_LE(many.size(), TChartTrace::kMostBubbles);
  EXPECT_GT(many.size(), TChartTrace::kMostBubbles / 2);
  EXPECT_EQ(many.front().x, 1) << "the start stays";
  EXPECT_EQ(many.back().x, 99999) << "the newest stays";
  for (std::size_t i = 1; i < many.size(); ++i) ASSERT_LT(many[i - 1].x, many[i].x) << "in order";
}

TEST(ChartTraceTest, MarksOnceThePositionsArePassed) {
  TChartTrace trace;
  trace.SetMarks({{0, 0, 64, "a"}, {0, 0, 100, "b"}, {0, 0, 136, "c"}});
  EXPECT_TRUE(trace.PassedMarks().empty());
  for (std::int64_t p = 0; p <= 100; ++p) trace.Add(p, 0, 0, 0.1);
  ASSERT_EQ(trace.PassedMarks().size(), 2u);
  EXPECT_EQ(trace.PassedMarks()[1].label, "b");
  trace.Clear();
  EXPECT_TRUE(trace.PassedMarks().empty());
}

TEST(ChartTraceTest, TheLoopsMarksAtTheirPositionsWithinTheSlider) {
  TOrbitParams p;
  ResetToDefaults(p);
  const double times[3] = {63.65, 100, 136.35};
  const auto marks = LoopMarks(p, times, [&p](double, std::int64_t position) { return TraceDay(p, position); });
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].label, "station, day 64");
  EXPECT_EQ(marks[1].label, "opposition, day 100");
  EXPECT_EQ(marks[2].label, "station, day 136");
  EXPECT_EQ(marks[0].x, EvaluatePosition(p, 64).bubble.x);
  // Off the slider's span: left out; a degenerate span: none.
  const double outside[3] = {-50, 100, 250};
  EXPECT_EQ(LoopMarks(p, outside, [](double, std::int64_t) { return std::string("x"); }).size(), 1u);
  p.t_Max = p.t_min;
  EXPECT_TRUE(LoopMarks(p, times, [](double, std::int64_t) { return std::string("x"); }).empty());
}

}  // namespace
}  // namespace mars
