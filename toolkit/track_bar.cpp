#include "toolkit/track_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "core/controls/track_travel.h"
#include "toolkit/application.h"
#include "toolkit/cancel_capture.h"

namespace tk {

namespace {
constexpr int kLineSize = static_cast<int>(mars::TTrackTravel::kLineStep);
constexpr int kPageSize = static_cast<int>(mars::TTrackTravel::kPageStep);

// Sizes of the painted parts, in pixels.
struct TrackBarLook {
  static constexpr int kThumbWidth = 11;  // along the channel; odd, so it has a centre column
  static constexpr int kThumbTop = 4;
  static constexpr int kChannelThickness = 4;
  static constexpr int kTickGap = 3;         // between thumb and ticks
  static constexpr int kTickLength = 3;
  static constexpr int kEndTickLength = 6;  // first and last position
  static constexpr double kOutlineInset = 0.5;
};

// The application's style, with this track bar's geometry for the thumb and
// its travel, so the mouse hits the thumb where it is painted.
class TrackBarStyle : public QProxyStyle {
 public:
  explicit TrackBarStyle(const TTrackBar* owner) : owner_(owner) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (widget == owner_) {
      if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) return owner_->ThumbLength;
      if (metric == PM_SliderLength) return TrackBarLook::kThumbWidth;
      if (metric == PM_SliderTickmarkOffset) return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (widget == owner_ && control == CC_Slider) {
      const TrackBarGeometry g = owner_->Geometry();
      const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
      const int position = slider != nullptr ? slider->sliderPosition : owner_->Position();
      if (sub == SC_SliderHandle) {
        return {g.ThumbLeft(position), TrackBarLook::kThumbTop, g.thumb_width, owner_->ThumbLength};
      }
      if (sub == SC_SliderGroove) {
        return {g.TravelLeft(), TrackBarLook::kThumbTop, g.TravelWidth(), owner_->ThumbLength};
      }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }

 private:
  const TTrackBar* owner_;
};
}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  // Its ticks and thumb are placed by TrackBarGeometry from the left, and
  // its keys step as they do: the same in a right-to-left layout.
  setLayoutDirection(Qt::LeftToRight);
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

TrackBarGeometry TTrackBar::Geometry() const {
  return {width(), TrackBarLook::kThumbWidth, min_, max_};
}

QRect TTrackBar::ThumbRect() const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

int TTrackBar::TicksTop() const { return TrackBarLook::kThumbTop + ThumbLength + TrackBarLook::kTickGap; }

// One mark per position, the ends longer, in the column of each position;
// positions that share a device pixel column share one mark.
const QPixmap& TTrackBar::Ticks() {
  using Look = TrackBarLook;
  const qreal ratio = devicePixelRatioF();
  const QColor colour = palette().color(QPalette::WindowText);
  const TicksKey key{size(), min_, max_, ratio, colour.rgba()};
  if (key == ticks_key_ && !ticks_.isNull()) return ticks_;
  ticks_key_ = key;
  const QSize strip(width(), Look::kEndTickLength);
  ticks_ = QPixmap(strip * ratio);
  ticks_.setDevicePixelRatio(ratio);
  ticks_.fill(Qt::transparent);
  const TrackBarGeometry g = Geometry();
  const std::int64_t range = static_cast<std::int64_t>(max_) - min_;
  const int device_width = ticks_.width();
  std::vector<int> length(static_cast<std::size_t>(device_width), 0);  // per device column
  auto mark = [&](std::int64_t position, int tick_length) {
    const int column = static_cast<int>(g.CentreX(position) * ratio);
    if (column < 0 || column >= device_width) return;
    int& l = length[static_cast<std::size_t>(column)];
    l = std::max(l, tick_length);
  };
  for (std::int64_t i = 1; i < range; ++i) mark(min_ + i, Look::kTickLength);
  mark(min_, Look::kEndTickLength);
  mark(max_, Look::kEndTickLength);
  QPainter p(&ticks_);
  p.scale(1 / ratio, 1 / ratio);  // device pixels
  for (int column = 0; column < device_width; ++column) {
    const int l = length[static_cast<std::size_t>(column)];
    if (l > 0) p.fillRect(QRectF(column, 0, 1, l * ratio), colour);
  }
  return ticks_;
}

void TTrackBar::paintEvent(QPaintEvent*) {
  using Look = TrackBarLook;
  const TrackBarGeometry g = Geometry();
  const QRect handle = ThumbRect();
  const QPalette& pal = palette();
  QPainter p(this);

  // The channel: a sunken strip from the first to the last column, through
  // the middle of the thumb's body.
  const int half = Look::kChannelThickness / 2;
  const int body_middle = handle.top() + (handle.height() - handle.width() / 2) / 2;
  const QRect channel(g.FirstColumn() - half, body_middle - half,
                      g.LastColumn() - g.FirstColumn() + Look::kChannelThickness,
                      Look::kChannelThickness);
  p.setPen(pal.color(QPalette::Dark));
  p.setBrush(pal.color(QPalette::Base));
  p.drawRect(channel.adjusted(0, 0, -1, -1));

  if (TicksAtEveryPosition()) p.drawPixmap(0, TicksTop(), Ticks());

  // The thumb: a raised body with a point towards the ticks, centred on the
  // column of its position.
  const QRectF body = QRectF(handle).adjusted(Look::kOutlineInset, Look::kOutlineInset,
                                              -Look::kOutlineInset, -Look::kOutlineInset);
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
    // A dotted frame round the control, as track bars show the focus (the
    // style's filled focus rectangle would cost a blend of the whole
    // control on every step).
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

bool TTrackBar::event(QEvent* event) {
  if (event->type() == CancelCaptureEvent()) {
    CancelDrag();
    return true;
  }
  return QSlider::event(event);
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
