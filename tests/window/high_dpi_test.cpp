// The window at any device pixel ratio: CTest runs these at ratio 1 and again
// with QT_SCALE_FACTOR=2. The layout keeps its designed places in
// device-independent pixels; the chart and the slider paint at full
// resolution, the slider's thumb on its tick.
#include <QScreen>
#include <cmath>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

using HighDpiTest = Form1Test;

TEST_F(HighDpiTest, TheRatioIsTheOneAsked) {
  const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                           : 1.0;
  EXPECT_EQ(f->devicePixelRatioF(), asked);
}

TEST_F(HighDpiTest, ControlsKeepTheirDesignedPlaces) {
  EXPECT_EQ(f->size(), QSize(641, 443));
  EXPECT_EQ(f->Edit16->geometry(), QRect(88, 21, 121, 21));
  EXPECT_EQ(f->Edit18->geometry(), QRect(200, 117, 249, 21));
  EXPECT_EQ(f->BitBtn2->geometry(), QRect(374, 40, 75, 25));
  EXPECT_EQ(f->TrackBar1->height(), 45);
  EXPECT_EQ(f->Chart1->height(), 146);
}

TEST_F(HighDpiTest, ChartAndSliderPaintAtFullResolution) {
  const qreal ratio = f->devicePixelRatioF();
  f->TrackBar1->SetPosition(200);
  for (QWidget* w : std::initializer_list<QWidget*>{f->Chart1, f->TrackBar1}) {
    const QImage image = w->grab().toImage();
    EXPECT_EQ(image.width(), std::lround(w->width() * ratio)) << w->objectName().toStdString();
  }
  // The thumb's top edge and the long end tick, in device pixels.
  const QImage image = f->TrackBar1->grab().toImage();
  const QRect thumb = f->TrackBar1->ThumbRect();
  const int edge_row = static_cast<int>(thumb.top() * ratio);
  int left = image.width(), right = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, edge_row)) < 128) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const int tick_row = static_cast<int>((f->TrackBar1->TicksTop() + 4) * ratio);
  int tick = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, tick_row)) < 128) tick = x;  // the last one
  }
  ASSERT_LE(left, right);
  ASSERT_GE(tick, 0);
  EXPECT_LE(std::abs((left + right + 1) / 2.0 - (tick + 0.5)), ratio) << "within a logical half pixel";
  EXPECT_LT(right, image.width() - 1) << "the thumb stays inside the control";
}

}  // namespace
}  // namespace mars::testing
