#include "toolkit/track_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "toolkit/application.h"

namespace tk {

namespace {
constexpr int kLineSize = 1;
constexpr int kPageSize = 2;
constexpr int kThumbWidth = 11;  // along the channel

// Sizes of the painted parts, in pixels.
struct TrackBarLook {
  static constexpr int kChannelThickness = 4;
  static constexpr int kTickGap = 3;         // between thumb and ticks
  static constexpr int kTickLength = 3;
  static constexpr int kEndTickLength = 6;  // first and last position
  static constexpr double kThumbInset = 1.5;
};

// The application's style, with the thumb's size of this track bar.
class TrackBarStyle : public QProxyStyle {
 public:
  explicit TrackBarStyle(const TTrackBar* owner) : owner_(owner) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (widget == owner_) {
      if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) return owner_->ThumbLength;
      if (metric == PM_SliderLength) return kThumbWidth;
      if (metric == PM_SliderTickmarkOffset) return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  const TTrackBar* owner_;
};
}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  auto* thumb_style = new TrackBarStyle(this);
  thumb_style->setParent(this);
  setStyle(thumb_style);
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
  min_ = min;
  max_ = max;
  position_ = position;
  {
    const QSignalBlocker block(this);
    if (minimum() != min || maximum() != max) {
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

void TTrackBar::paintEvent(QPaintEvent*) {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
  const QPalette& pal = palette();
  QPainter p(this);

  // The channel: a sunken strip through the middle of the handle's travel.
  using Look = TrackBarLook;
  const int half = Look::kChannelThickness / 2;
  const QRect channel(groove.left() + handle.width() / 2 - half, handle.center().y() - half,
                      groove.width() - handle.width() + Look::kChannelThickness,
                      Look::kChannelThickness);
  p.setPen(pal.color(QPalette::Dark));
  p.setBrush(pal.color(QPalette::Base));
  p.drawRect(channel.adjusted(0, 0, -1, -1));

  // Tick marks below the channel: one per position, the ends longer.
  if (TicksAtEveryPosition() && max_ > min_) {
    const std::int64_t range = static_cast<std::int64_t>(max_) - min_;
    const int span = groove.width() - handle.width();
    const double left = groove.left() + handle.width() / 2.0;
    const int top = handle.bottom() + Look::kTickGap;
    std::vector<QLineF> ticks;
    ticks.reserve(static_cast<std::size_t>(range) + 1);
    for (std::int64_t i = 0; i <= range; ++i) {
      const double x = left + static_cast<double>(i) * span / static_cast<double>(range);
      const int length = (i == 0 || i == range) ? Look::kEndTickLength : Look::kTickLength;
      ticks.emplace_back(x, top, x, top + length);
    }
    p.setPen(pal.color(QPalette::WindowText));
    p.drawLines(ticks.data(), static_cast<int>(ticks.size()));
  }

  // The thumb: a raised body with a point towards the ticks.
  const QRectF body = QRectF(handle).adjusted(Look::kThumbInset, 0.5, -Look::kThumbInset, -0.5);
  const double tip = body.bottom();
  const double shoulder = tip - body.width() / 2;
  const QPointF outline[] = {{body.left(), body.top()},     {body.right(), body.top()},
                             {body.right(), shoulder},      {body.center().x(), tip},
                             {body.left(), shoulder}};
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(pal.color(QPalette::Shadow));
  p.setBrush(isSliderDown() ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
  p.drawPolygon(outline, 5);
  if (hasFocus()) {
    p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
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
