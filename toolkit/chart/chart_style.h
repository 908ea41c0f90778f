#pragma once
// Colours and sizes of the chart, in one place. The sizes in pixels are the
// core's layout's (core::ChartMetrics).

#include <QColor>

#include "core/chart/chart_layout.h"

namespace tk {

struct ChartStyle : core::ChartMetrics {
  QColor background{0xFF, 0xFF, 0xFF};
  QColor panel{0xF0, 0xF0, 0xF0};
  QColor frame{0x80, 0x80, 0x80};
  QColor grid{0xD8, 0xD8, 0xD8};
  QColor axis{0x40, 0x40, 0x40};
  QColor text{0x00, 0x00, 0x00};
  QColor zoom_rect{0x00, 0x00, 0x00};
  QColor bubble_border{0x00, 0x00, 0x00, 0x60};
};

}  // namespace tk
