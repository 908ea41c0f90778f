// The chart's layout as both front ends get it: the same table runs natively
// and, built for WebAssembly, under Node.js. Texts are measured with simple
// advances (a digit 7 pixels, "." 3, "-" 4, the others 7), so the places can
// be worked out by hand.
#include "core/chart/chart_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace core {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kFontHeight = 10;

// kLabelAlphabet: "0123456789.-+eainf".
const AlphabetWidths kWidths({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3, 4, 7, 7, 7, 7, 7, 7});

// The plot, then each axis' labels with the top left corner of each.
std::string Described(const ChartLayout& l) {
  std::ostringstream s;
  s << "plot " << l.plot.left << "," << l.plot.top << " " << l.plot.width << "x" << l.plot.height << " |";
  for (const ChartTick& t : l.horizontal) s << " " << t.label << "@" << t.label_rect.left << "," << t.label_rect.top;
  s << " |";
  for (const ChartTick& t : l.vertical) s << " " << t.label << "@" << t.label_rect.left << "," << t.label_rect.top;
  return s.str();
}

TEST(CoreChartLayoutTest, LayoutsOfWidgets) {
  struct Case {
    const char* why;
    double width, height;
    bool title;
    AxisRange bottom, left;
    const char* layout;
  };
  const Case cases[] = {
      // The plot from 6 + 35 ("-00.00") + 4 + 2 = 47 to 400 - 6 - 7 (half
      // of "00"), and from 6 + 10 + 6 (the title's line) down to 200 - 6 -
      // 10 - 4 - 2; 340 pixels take 8 ticks at most, 156 take 7. The first
      // bottom label sticks out by half its width: a second pass makes the
      // room, which the margin already gives.
      {"with a title", 400, 200, true, {0, 1}, {0, 10},
       "plot 47,22 340x156 | 0@43.5,184 0.2@106.5,184 0.4@174.5,184 0.6@242.5,184 0.8@310.5,184 1@383.5,184 |"
       " 0@34,173 2@34,141.8 4@34,110.6 6@34,79.4 8@34,48.2 10@27,17"},
      {"without a title the plot starts at the margin", 400, 200, false, {0, 1}, {0, 10},
       "plot 47,6 340x172 | 0@43.5,184 0.2@106.5,184 0.4@174.5,184 0.6@242.5,184 0.8@310.5,184 1@383.5,184 |"
       " 0@34,173 2@34,138.6 4@34,104.2 6@34,69.8 8@34,35.4 10@27,1"},
      // 102 pixels take 5 left ticks at most: a step of 2.
      {"the window's chart", 633, 146, true, {-14, 14}, {-5, 5},
       "plot 47,22 573x102 | -14@38,130 -12@78.9286,130 -10@119.857,130 -8@164.286,130 -6@205.214,130"
       " -4@246.143,130 -2@287.071,130 0@330,130 2@370.929,130 4@411.857,130 6@452.786,130 8@493.714,130"
       " 10@531.143,130 12@572.071,130 14@613,130 |"
       " -4@30,108.8 -2@30,88.4 0@34,68 2@34,47.6 4@34,27.2"},
      // "-1e+308" is 46 pixels wide, wider than "-00.00": the left edge
      // moves to 6 + 46 + 6; the bottom ends' labels need 23 and 21 pixels
      // beyond the plot, which a second pass makes at the right.
      {"labels of the largest doubles", 300, 120, false, {-1e308, 1e308}, {-kMax, kMax},
       "plot 58,6 215x92 | -1e+308@35,104 -5e+307@88.75,104 0@162,104 5e+307@198.25,104 1e+308@252,104 |"
       " -1e+308@6,72.5883 0@45,47 1e+308@10,21.4117"},
      // Labels of 101 pixels: the first pass's four ticks need 28 pixels
      // beyond each end; with that room the plot takes one tick only.
      {"long labels force a second pass", 240, 80, false, {1.000000001e20, 1.000000009e20}, {0, 1},
       "plot 47,6 159x52 | 1.000000005e+20@76,64 | 0@34,53 0.5@24,27 1@34,1"},
      {"three passes", 120, 80, false, {-3e-08, -2.9999999e-08}, {0, 1},
       "plot 47,6 23x52 | -2.9999999e-08@26,64 | 0@34,53 0.5@24,27 1@34,1"},
      {"the last pass", 120, 80, false, {1.23456789e-08, 1.53456789e-08}, {0, 1},
       "plot 47,6 52.0029x52 | 1.5e-08@72.0108,64 | 0@34,53 0.5@24,27 1@34,1"},
      {"a label wider than the widget stays inside it", 60, 60, false, {1.000000001e20, 1.000000009e20}, {0, 1},
       "plot 56.5,6 1x32 | 1.000000001e+20@0,44 | 0@43.5,33 1@43.5,1"},
      {"a widget of no size", 0, 0, false, {0, 1}, {0, 1},
       "plot 47,6 1x1 | 0@0,13 1@0,13 | 0@34,2 1@34,1"},
      {"a tiny widget with a title", 10, 5, true, {-5, 5}, {-1, 1},
       "plot 47,22 1x1 | 0@3,29 | 0@34,17.5"},
      {"sizes that are no number count as nothing", kNaN, -5, false, {0, 1}, {0, 1},
       "plot 47,6 1x1 | 0@0,13 1@0,13 | 0@34,2 1@34,1"},
      {"ranges beyond the doubles", 300, 100, false, {-kInf, kInf}, {kNaN, kNaN},
       "plot 47,6 240x72 | -inf@154.5,84 | nan@20,37"},
  };
  for (const Case& c : cases) {
    const ChartLayout layout = LayOutChart(c.width, c.height, kFontHeight, c.title, c.bottom, c.left, kWidths);
    EXPECT_EQ(Described(layout), c.layout) << c.why;
    const double width = c.width >= 0 ? c.width : 0;  // a size that is no number counts as 0
    EXPECT_EQ(layout.title, (TRect{0, 6, width, kFontHeight})) << c.why;
    for (const ChartTick& t : layout.horizontal) {
      if (std::isnan(t.label_rect.left)) continue;
      EXPECT_GE(t.label_rect.left, 0) << c.why << ": " << t.label;
      EXPECT_LE(t.label_rect.Right(), std::max(width, t.label_rect.width)) << c.why << ": " << t.label;
    }
  }
}

TEST(CoreChartLayoutTest, TicksFollowTheSizeAndTheFont) {
  // One left tick per two lines of text, one bottom tick per 40 pixels of
  // the plot's width, at least one of each.
  struct Case {
    double width, height;
    int font_height;
    std::size_t horizontal, vertical;
  };
  const Case cases[] = {
      {400, 200, 10, 6, 6},   // at most 8 and 7 ticks: steps of 0.2 and 2
      {400, 200, 20, 6, 3},   // at most 4 left ticks: a step of 5
      {400, 200, 0, 6, 51},   // a font of no height counts as one pixel high: 86 at most
      {1000, 1000, 10, 21, 21},  // 23 and 48 at most: steps of 0.05 and 0.5
      {90, 60, 10, 2, 2},     // 37 pixels: one tick at most
  };
  for (const Case& c : cases) {
    const ChartLayout layout = LayOutChart(c.width, c.height, c.font_height, false, {0, 1}, {0, 10}, kWidths);
    EXPECT_EQ(layout.horizontal.size(), c.horizontal) << c.width << "x" << c.height << " / " << c.font_height;
    EXPECT_EQ(layout.vertical.size(), c.vertical) << c.width << "x" << c.height << " / " << c.font_height;
  }
}

TEST(CoreChartLayoutTest, AlphabetWidths) {
  EXPECT_EQ(kWidths.Width("-00.00"), 35);
  EXPECT_EQ(kWidths.Width(""), 0);
  EXPECT_EQ(kWidths.Width("x"), 7);  // outside the alphabet: the widest
  // Whole pixels; advances that are no width count as 0 or the largest.
  const AlphabetWidths odd({0.4, 0.4, -3, kNaN, kInf});
  EXPECT_EQ(odd.Width("0"), 0);
  EXPECT_EQ(odd.Width("01"), 1);
  EXPECT_EQ(odd.Width("23"), 0);
  EXPECT_EQ(odd.Width("4"), AlphabetWidths::kLargestAdvance);
  EXPECT_EQ(odd.Width("e"), 0);  // no advance given
  EXPECT_EQ(AlphabetWidths({}).Width("-1e+308"), 0);
}

}  // namespace
}  // namespace core
