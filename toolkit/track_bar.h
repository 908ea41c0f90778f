#pragma once
// A horizontal track bar with integer Min, Max and Position.
//
// Rules:
//  - Position always lies in Min..Max; a value set by the program is clamped.
//  - When the program sets Position, Min or Max, the new values are stored
//    first and OnChange fires afterwards, directly (an error in it reaches
//    the code that set the value), and only if the position changed.
//  - Setting Max below Min (or Min above Max) is ignored. Setting Max below
//    the position moves the position to the new maximum.
//  - Every scroll notification caused by the user (dragging the thumb,
//    clicking the channel, keys, wheel) re-reads the position from the control
//    and fires OnChange, guarded, also when the position did not change.
//  - Arrow keys move 1, Page Up/Down and clicks in the channel move 2.
//  - Tick marks below the channel at every position, while Max - Min is at
//    most 10000; none above that. The thumb sits centred on the tick of its
//    position and always inside the control (see TrackBarGeometry). Ticks
//    are drawn once per size, range and pixel ratio into an image, never more
//    than one per device pixel column.

#include <QPixmap>
#include <QSlider>
#include <QStyleOptionSlider>
#include <cstdint>

#include "toolkit/notify_event.h"
#include "toolkit/track_bar_geometry.h"

namespace tk {

class TTrackBar : public QSlider {
  Q_OBJECT

 public:
  static constexpr std::int64_t kMaxTickedRange = 10000;

  explicit TTrackBar(QWidget* parent);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int value);
  void SetMax(int value);
  void SetPosition(int value);

  // The thumb's extent across the channel, pixels.
  int ThumbLength = 16;
  bool TicksAtEveryPosition() const { return tickPosition() != QSlider::NoTicks; }

  // Where the thumb and the ticks are drawn at the control's current size.
  TrackBarGeometry Geometry() const;
  // The thumb's rectangle at the current position (painted and hit by the
  // mouse alike).
  QRect ThumbRect() const;
  // The top of the tick marks.
  int TicksTop() const;

  TNotifyEvent OnChange;

  // Ends a drag or a held click in the channel (the application does this
  // before it reports an error, through CancelCaptureEvent()).
  void CancelDrag();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Channel, tick marks and thumb, drawn in the places the style gives for
  // mouse handling; ticks are positioned with 64-bit arithmetic.
  void paintEvent(QPaintEvent* event) override;

 private:
  void Apply(int min, int max, int position);
  void NotifyUserScroll();
  const QPixmap& Ticks();

  QPixmap ticks_;
  struct TicksKey {
    QSize size;
    int min = 0, max = -1;
    qreal ratio = 0;
    QRgb colour = 0;
    bool operator==(const TicksKey&) const = default;
  } ticks_key_;

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  bool pressed_ = false;
  bool cancelling_ = false;
};

}  // namespace tk
