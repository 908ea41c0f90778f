#include "toolkit/chart/chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace tk {
namespace {

// Pixels beyond which a shape is certainly outside any widget; keeps
// coordinates of far-away points in the painter's safe range.
constexpr double kFarAway = 1e6;

QString TickLabel(double value) { return QString::number(value, 'g', 10); }

// True when every corner of `rect` lies inside the circle inscribed in `bounds`.
bool CircleContains(const QRectF& bounds, const QRectF& rect) {
  const QPointF c = bounds.center();
  const double r = bounds.height() / 2;
  for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
    if (std::hypot(corner.x() - c.x(), corner.y() - c.y()) > r) return false;
  }
  return true;
}

}  // namespace

TChart::TChart(QWidget* parent) : QWidget(parent), series_(std::make_unique<TBubbleSeries>()) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto rescaled = [this] {
    InvalidateBackground();
    update();
  };
  for (TChartAxis* axis : {&left_, &right_, &top_, &bottom_}) axis->OnChange = rescaled;
  series_->OnChange = [this] { update(); };
}

TChart::~TChart() = default;

void TChart::SetTitle(const QString& title) {
  title_ = title;
  InvalidateBackground();
  update();
}

void TChart::InvalidateBackground() { background_valid_ = false; }

void TChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  InvalidateBackground();
}

void TChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
    InvalidateBackground();
  }
}

const QPixmap& TChart::Background() {
  const qreal ratio = devicePixelRatioF();
  if (background_valid_ && background_.size() == size() * ratio) return background_;
  background_ = QPixmap(size() * ratio);
  background_.setDevicePixelRatio(ratio);
  QPainter p(&background_);
  p.fillRect(rect(), style_.panel);
  const QRectF plot = PlotRect();
  p.fillRect(plot, style_.background);
  if (!title_.isEmpty()) {
    p.setPen(style_.text);
    p.setFont(font());
    const QFontMetrics fm(font());
    p.drawText(QRectF(0, style_.margin, width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, title_);
  }
  p.setFont(font());
  PaintAxes(p, plot);
  background_valid_ = true;
  return background_;
}

QRectF TChart::PlotRect() const {
  const QFontMetrics fm(font());
  const int title_height = title_.isEmpty() ? 0 : fm.height() + style_.margin;
  const double left = style_.margin + fm.horizontalAdvance(QStringLiteral("-00.00")) +
                      style_.tick_length + style_.label_gap;
  const double top = style_.margin + title_height;
  const double bottom = height() - style_.margin - fm.height() - style_.tick_length - style_.label_gap;
  const double right = width() - style_.margin - fm.horizontalAdvance(QStringLiteral("00")) / 2.0;
  return QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
}

AxisMapping TChart::HorizontalMapping() const {
  const QRectF plot = PlotRect();
  return {bottom_.Minimum(), bottom_.Maximum(), plot.left(), plot.right()};
}

AxisMapping TChart::VerticalMapping() const {
  const QRectF plot = PlotRect();
  return {left_.Minimum(), left_.Maximum(), plot.bottom(), plot.top()};
}

ChartRanges TChart::Ranges() const {
  auto range = [](const TChartAxis& a) { return AxisRange{a.Minimum(), a.Maximum()}; };
  return {range(left_), range(right_), range(top_), range(bottom_)};
}

void TChart::SetRanges(const ChartRanges& r) {
  left_.SetMinMax(r.left.minimum, r.left.maximum);
  right_.SetMinMax(r.right.minimum, r.right.maximum);
  top_.SetMinMax(r.top.minimum, r.top.maximum);
  bottom_.SetMinMax(r.bottom.minimum, r.bottom.maximum);
}

void TChart::paintEvent(QPaintEvent*) {
  const QPixmap& background = Background();
  QPainter p(this);
  p.drawPixmap(0, 0, background);
  const QRectF plot = PlotRect();
  PaintSeries(p, plot);

  p.setPen(style_.frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(plot.adjusted(0, 0, -1, -1));

  if (const auto dragged = zoom_.DraggedRect()) {
    p.setPen(QPen(style_.zoom_rect, 1, Qt::DashLine));
    p.drawRect(*dragged);
  }
}

// The bottom and left axes, which the series uses: grid, ticks and labels.
void TChart::PaintAxes(QPainter& p, const QRectF& plot) const {
  const QFontMetrics fm(font());
  const AxisMapping h{bottom_.Minimum(), bottom_.Maximum(), plot.left(), plot.right()};
  const AxisMapping v{left_.Minimum(), left_.Maximum(), plot.bottom(), plot.top()};

  const int h_ticks = std::max(1, static_cast<int>(plot.width()) / style_.min_tick_spacing);
  for (double value : AxisTicks(h.minimum, h.maximum, h_ticks)) {
    const double x = h.ToPixel(value);
    p.setPen(style_.grid);
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setPen(style_.axis);
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + style_.tick_length));
    const QString label = TickLabel(value);
    const double w = fm.horizontalAdvance(label);
    p.drawText(QPointF(x - w / 2, plot.bottom() + style_.tick_length + style_.label_gap + fm.ascent()),
               label);
  }
  const int v_ticks = std::max(1, static_cast<int>(plot.height()) / (2 * fm.height()));
  for (double value : AxisTicks(v.minimum, v.maximum, v_ticks)) {
    const double y = v.ToPixel(value);
    p.setPen(style_.grid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(style_.axis);
    p.drawLine(QPointF(plot.left() - style_.tick_length, y), QPointF(plot.left(), y));
    const QString label = TickLabel(value);
    const double w = fm.horizontalAdvance(label);
    p.drawText(QPointF(plot.left() - style_.tick_length - style_.label_gap - w,
                       y + (fm.ascent() - fm.descent()) / 2.0),
               label);
  }
  p.setPen(style_.axis);
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
}

void TChart::PaintSeries(QPainter& p, const QRectF& plot) const {
  const AxisMapping h{bottom_.Minimum(), bottom_.Maximum(), plot.left(), plot.right()};
  const AxisMapping v{left_.Minimum(), left_.Maximum(), plot.bottom(), plot.top()};
  p.save();
  p.setClipRect(plot);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(style_.bubble_border);
  for (int i = 0; i < series_->Count(); ++i) {
    const QRectF circle = series_->BubbleRect(i, h, v);
    if (!circle.isValid() || !circle.intersects(plot)) continue;
    if (std::fabs(circle.left()) > kFarAway || std::fabs(circle.top()) > kFarAway ||
        circle.width() > kFarAway || circle.height() > kFarAway) {
      // Beyond the painter's safe range: such a circle is seen only where it
      // covers the whole plot area (a part of its edge would be a straight
      // line at this scale, and is left out).
      if (CircleContains(circle, plot)) p.fillRect(plot, series_->Color(i));
      continue;
    }
    p.setBrush(series_->Color(i));
    p.drawEllipse(circle);
  }
  p.restore();
}

void TChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    zoom_.BeginZoom(event->position());
  } else if (event->button() == Qt::RightButton) {
    zoom_.BeginScroll(event->position());
  }
  event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
  if (zoom_.Zooming()) {
    zoom_.MoveZoom(event->position());
    update();
  }
  if (zoom_.Scrolling()) {
    const QRectF plot = PlotRect();
    if (const auto delta = zoom_.MoveScroll(event->position(), plot)) {
      zoom_.SaveOnce(Ranges());
      SetRanges(ScrolledRanges(Ranges(), plot, *delta));
    }
  }
  event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && zoom_.Zooming()) {
    QRectF rect;
    switch (zoom_.EndZoom(event->position(), &rect)) {
      case ChartZoom::Outcome::kZoom:
        zoom_.SaveOnce(Ranges());
        SetRanges(ZoomedRanges(Ranges(), PlotRect(), rect));
        break;
      case ChartZoom::Outcome::kRestore:
        if (const auto saved = zoom_.TakeSaved()) SetRanges(*saved);
        break;
      case ChartZoom::Outcome::kNothing:
        break;
    }
    update();
  } else if (event->button() == Qt::RightButton) {
    zoom_.EndScroll();
  }
  event->accept();
}

void TChart::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tk
