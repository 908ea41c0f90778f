#pragma once
// Where everything of a chart goes in a widget: the title's line, the plotting
// area, the ticks of the bottom and the left axis and where each label goes.
// The left edge leaves room for the widest label of the left axis, both edges
// for the bottom labels that stick out beyond them; the texts are measured by
// the front end (TextWidths), in its own font.

#include <string>
#include <string_view>
#include <vector>

#include "core/chart/chart_zoom.h"
#include "core/geometry.h"

namespace core {

// The chart's sizes in pixels.
struct ChartMetrics {
  int tick_length = 4;        // outside the plotting area
  int label_gap = 2;          // between tick and label
  int margin = 6;             // around everything
  int min_tick_spacing = 40;  // pixels between horizontal ticks, at least
};

// The width in pixels of a text in the chart's font, as the front end
// draws it.
class TextWidths {
 public:
  virtual ~TextWidths() = default;
  virtual double Width(std::string_view text) const = 0;
};

// The widths of the texts a chart measures (its labels, "-00.00" and "00"),
// from the advances of their characters, kLabelAlphabet's in that order: a
// text is as wide as its characters' advances together, rounded to a whole
// pixel. A character outside the alphabet is as wide as the widest one; an
// advance that is not a number from 0 to kLargestAdvance counts as 0 or as
// kLargestAdvance.
class AlphabetWidths : public TextWidths {
 public:
  static constexpr std::string_view kLabelAlphabet = "0123456789.-+eainf";
  static constexpr double kLargestAdvance = 1000;

  // `advances` has one entry per character of the alphabet (missing ones
  // count as 0, extra ones are left out).
  explicit AlphabetWidths(const std::vector<double>& advances);
  double Width(std::string_view text) const override;

 private:
  double advances_[kLabelAlphabet.size()] = {};
  double widest_ = 0;
};

struct ChartTick {
  double value;
  std::string label;
  TRect label_rect;  // inside the widget
  bool operator==(const ChartTick&) const = default;
};

struct ChartLayout {
  TRect title;  // the title's line, the title centred in it
  TRect plot;
  std::vector<ChartTick> horizontal, vertical;  // bottom axis, left axis
};

// The chart's layout in a widget of `width` x `height` pixels (sizes
// beyond kLargestWidget count as that), with a title line above the plot
// when `has_title`, for the bottom and left axes' ranges. The left axis gets
// one tick per two lines of text of its height, the bottom one per
// min_tick_spacing pixels of its width; as the bottom axis' ticks depend on
// the plot's width, its labels are measured again until the room they need
// beyond the plot's ends is there (a few passes at most), and a label still
// wider is kept inside the widget.
inline constexpr double kLargestWidget = 100000;
ChartLayout LayOutChart(double width, double height, int font_height, bool has_title, const AxisRange& bottom,
                        const AxisRange& left, const TextWidths& widths, const ChartMetrics& metrics = {});

}  // namespace core
