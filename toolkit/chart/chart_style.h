#pragma once
// Colours and sizes of the chart, in one place. Sizes in pixels at 96 dpi are
// derived from the font where they relate to text.

#include <QColor>

namespace tk {

struct ChartStyle {
  QColor background{0xFF, 0xFF, 0xFF};
  QColor panel{0xF0, 0xF0, 0xF0};
  QColor frame{0x80, 0x80, 0x80};
  QColor grid{0xD8, 0xD8, 0xD8};
  QColor axis{0x40, 0x40, 0x40};
  QColor text{0x00, 0x00, 0x00};
  QColor zoom_rect{0x00, 0x00, 0x00};
  QColor bubble_border{0x00, 0x00, 0x00, 0x60};
  int tick_length = 4;        // outside the plotting area
  int label_gap = 2;          // between tick and label
  int margin = 6;             // around everything
  int min_tick_spacing = 40;  // pixels between horizontal ticks, at least
};

}  // namespace tk
