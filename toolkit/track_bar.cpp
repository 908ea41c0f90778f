#include "toolkit/track_bar.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "toolkit/application.h"

namespace tk {

namespace {
constexpr int kLineSize = 1;
constexpr int kPageSize = 2;
}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSingleStep(kLineSize);
  setPageStep(kPageSize);
  setTracking(true);
  Apply(min_, max_, position_);
  // A user action adjusts the control first; the notification is handled
  // from the event loop afterwards and reads the control's position then.
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
    QMetaObject::invokeMethod(this, [this] { NotifyUserScroll(); }, Qt::QueuedConnection);
  });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (cancelling_) return;
    QMetaObject::invokeMethod(this, [this] { NotifyUserScroll(); }, Qt::QueuedConnection);
  });
}

void TTrackBar::SetMin(int value) {
  if (value > max_) return;
  Apply(value, max_, std::max(position_, value));
}

void TTrackBar::SetMax(int value) {
  if (value < min_) return;
  Apply(min_, value, std::min(position_, value));
}

void TTrackBar::SetPosition(int value) { Apply(min_, max_, std::clamp(value, min_, max_)); }

void TTrackBar::Apply(int min, int max, int position) {
  const bool moved = position != position_;
  const bool range_changed = min != min_ || max != max_;
  min_ = min;
  max_ = max;
  position_ = position;
  {
    const QSignalBlocker block(this);
    if (range_changed || minimum() != min || maximum() != max) {
      setRange(min, max);
      const bool ticks = static_cast<std::int64_t>(max) - min <= kMaxTickedRange;
      setTickPosition(ticks ? QSlider::TicksBelow : QSlider::NoTicks);
      setTickInterval(1);
    }
    setValue(position);
  }
  if (moved && OnChange) OnChange(this);
}

void TTrackBar::NotifyUserScroll() {
  Dispatch([this] {
    position_ = std::clamp(value(), min_, max_);
    if (OnChange) OnChange(this);
  });
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  QSlider::mousePressEvent(event);
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  QSlider::mouseReleaseEvent(event);
}

void TTrackBar::CancelDrag() {
  if (!pressed_) return;
  cancelling_ = true;
  const QPointF centre = rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  mouseReleaseEvent(&release);
  cancelling_ = false;
}

}  // namespace tk
