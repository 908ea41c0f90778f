#include "toolkit/chart/chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "model/numeric/double_functions.h"

namespace tk {
namespace {

// Pixels beyond which a shape is certainly outside any widget; keeps
// coordinates of far-away points in the painter's safe range.
constexpr double kFarAway = 1e6;

QString TickLabel(double value) { return QString::fromLatin1(core::TickLabel(value)); }

// True when every corner of `rect` lies inside the circle inscribed in `bounds`.
bool CircleContains(const QRectF& bounds, const QRectF& rect) {
  const QPointF c = bounds.center();
  const double r = bounds.height() / 2;
  for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
    if (mars::numeric::Hypot(corner.x() - c.x(), corner.y() - c.y()) > r) return false;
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
  series_->OnChange = [this] {
    UpdateDescription();
    update();
  };
  UpdateDescription();
}

void TChart::SetPointsDescriber(PointsDescriber describe) {
  describe_points_ = std::move(describe);
  UpdateDescription();
}

void TChart::UpdateDescription() {
  QString text;
  if (describe_points_) {
    text = describe_points_(*series_);
  } else if (series_->Count() == 0) {
    text = QStringLiteral("No points");
  } else {
    QStringList xs;
    for (int i = 0; i < series_->Count(); ++i) xs << QString::number(series_->XValues().Value(i), 'g', 6);
    text = QStringLiteral("Points at ") + xs.join(QStringLiteral(", "));
  }
  setAccessibleDescription(text);
}

TChart::~TChart() = default;

void TChart::SetTitle(const QString& title) {
  title_ = title;
  setAccessibleName(title);
  InvalidateBackground();
  update();
}

void TChart::InvalidateBackground() {
  background_valid_ = false;
  layout_valid_ = false;
}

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
  PaintAxes(p);
  background_valid_ = true;
  return background_;
}

const TChart::ChartLayout& TChart::Layout() const {
  if (!layout_valid_) {
    layout_ = ComputeLayout();
    layout_valid_ = true;
  }
  return layout_;
}

// The left edge leaves room for the widest label of the left axis (at least
// that of "-00.00"), both edges for the bottom axis' labels that stick out
// beyond them (labels are centred on their ticks; at the right at least half
// of "00"). The bottom axis' ticks depend on the plot's width, so its labels
// are measured again until the room they need is there.
TChart::ChartLayout TChart::ComputeLayout() const {
  const QFontMetrics fm(font());
  const int title_height = title_.isEmpty() ? 0 : fm.height() + style_.margin;
  const double top = style_.margin + title_height;
  const double bottom =
      std::max(top + 1, double(height() - style_.margin - fm.height() - style_.tick_length - style_.label_gap));
  auto label_width = [&fm](const QString& label) { return double(fm.horizontalAdvance(label)); };

  ChartLayout layout;
  const int v_count = std::max(1, static_cast<int>(bottom - top) / (2 * fm.height()));
  double widest_v = label_width(QStringLiteral("-00.00"));
  for (double value : AxisTicks(left_.Minimum(), left_.Maximum(), v_count)) {
    layout.vertical.push_back({value, TickLabel(value), {}});
    widest_v = std::max(widest_v, label_width(layout.vertical.back().label));
  }

  // Room beyond the plot's ends for the bottom labels that stick out there.
  double left_room = 0;
  double right_room = label_width(QStringLiteral("00")) / 2;
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses; ++pass) {
    const double left =
        style_.margin + std::max(widest_v + style_.tick_length + style_.label_gap, left_room);
    const double right = std::max(left + 1, width() - style_.margin - right_room);
    layout.plot = QRectF(QPointF(left, top), QPointF(right, bottom));
    const AxisMapping h = AxisMapping::Horizontal(bottom_.Minimum(), bottom_.Maximum(), layout.plot);
    const int h_count = std::max(1, static_cast<int>(layout.plot.width()) / style_.min_tick_spacing);
    layout.horizontal.clear();
    double need_left = 0, need_right = 0;
    for (double value : AxisTicks(bottom_.Minimum(), bottom_.Maximum(), h_count)) {
      layout.horizontal.push_back({value, TickLabel(value), {}});
      const double half = label_width(layout.horizontal.back().label) / 2;
      const double x = h.ToPixel(value);
      need_left = std::max(need_left, half - (x - layout.plot.left()));
      need_right = std::max(need_right, half - (layout.plot.right() - x));
    }
    if (need_left <= left_room && need_right <= right_room) break;
    left_room = std::max(left_room, need_left);
    right_room = std::max(right_room, need_right);
  }

  const QRectF& plot = layout.plot;
  const AxisMapping h = AxisMapping::Horizontal(bottom_.Minimum(), bottom_.Maximum(), plot);
  const AxisMapping v = AxisMapping::Vertical(left_.Minimum(), left_.Maximum(), plot);
  const double label_top = plot.bottom() + style_.tick_length + style_.label_gap;
  for (Tick& tick : layout.horizontal) {
    const double w = label_width(tick.label);
    // Centred on the tick, and kept inside the widget should the passes not
    // have made room (a label wider than half the widget).
    const double x = std::clamp(h.ToPixel(tick.value) - w / 2, 0.0, std::max(0.0, width() - w));
    tick.label_rect = QRectF(x, label_top, w, fm.height());
  }
  for (Tick& tick : layout.vertical) {
    const double w = label_width(tick.label);
    const double y = v.ToPixel(tick.value) - fm.height() / 2.0;
    tick.label_rect = QRectF(plot.left() - style_.tick_length - style_.label_gap - w, y, w, fm.height());
  }
  return layout;
}

QRectF TChart::PlotRect() const { return Layout().plot; }

AxisMapping TChart::HorizontalMapping() const {
  return AxisMapping::Horizontal(bottom_.Minimum(), bottom_.Maximum(), PlotRect());
}

AxisMapping TChart::VerticalMapping() const {
  return AxisMapping::Vertical(left_.Minimum(), left_.Maximum(), PlotRect());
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
  PaintSeries(p);

  p.setPen(style_.frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(PlotRect().adjusted(0, 0, -1, -1));

  if (const auto dragged = zoom_.DraggedRect()) {
    p.setPen(QPen(style_.zoom_rect, 1, Qt::DashLine));
    p.drawRect(*dragged);
  }
}

// The bottom and left axes, which the series uses: grid, ticks and labels.
void TChart::PaintAxes(QPainter& p) const {
  const QFontMetrics fm(font());
  const ChartLayout& layout = Layout();
  const QRectF& plot = layout.plot;
  const AxisMapping h = HorizontalMapping();
  const AxisMapping v = VerticalMapping();
  for (const Tick& tick : layout.horizontal) {
    const double x = h.ToPixel(tick.value);
    p.setPen(style_.grid);
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setPen(style_.axis);
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + style_.tick_length));
    p.drawText(QPointF(tick.label_rect.left(), tick.label_rect.top() + fm.ascent()), tick.label);
  }
  for (const Tick& tick : layout.vertical) {
    const double y = v.ToPixel(tick.value);
    p.setPen(style_.grid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(style_.axis);
    p.drawLine(QPointF(plot.left() - style_.tick_length, y), QPointF(plot.left(), y));
    p.drawText(QPointF(tick.label_rect.left(), y + (fm.ascent() - fm.descent()) / 2.0), tick.label);
  }
  p.setPen(style_.axis);
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
}

void TChart::PaintSeries(QPainter& p) const {
  const QRectF plot = PlotRect();
  const AxisMapping h = HorizontalMapping();
  const AxisMapping v = VerticalMapping();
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
    if (const auto ranges = zoom_.ScrollTo(event->position(), Ranges(), PlotRect())) SetRanges(*ranges);
  }
  event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && zoom_.Zooming()) {
    if (const auto ranges = zoom_.FinishZoom(event->position(), Ranges(), PlotRect())) SetRanges(*ranges);
    update();
  } else if (event->button() == Qt::RightButton) {
    zoom_.EndScroll();
  }
  event->accept();
}

void TChart::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tk
