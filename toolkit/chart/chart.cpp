#include "toolkit/chart/chart.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/numeric/double_functions.h"
#include "toolkit/chart/core_geometry.h"
#include "toolkit/natural_text.h"

namespace tk {
namespace {

// Pixels beyond which a shape is certainly outside any widget; keeps
// coordinates of far-away points in the painter's safe range.
constexpr double kFarAway = 1e6;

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
  // Its axes run as their numbers do, in a right-to-left layout too.
  setLayoutDirection(Qt::LeftToRight);
  setFocusPolicy(Qt::NoFocus);
  // The right button scrolls; a right click that does not move asks for
  // the context menu on its release (customContextMenuRequested).
  setContextMenuPolicy(Qt::PreventContextMenu);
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
    //: a screen reader's description of a chart without points; no room limit
    text = tr("No points");
  } else {
    QStringList xs;
    for (int i = 0; i < series_->Count(); ++i) xs << QString::number(series_->XValues().Value(i), 'g', 6);
    //: a screen reader's description of a chart's points (%1: their values, separated by commas); no room limit
    text = tr("Points at %1").arg(xs.join(QStringLiteral(", ")));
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
  PaintBackground(p);
  background_valid_ = true;
  return background_;
}

void TChart::PaintBackground(QPainter& p) const {
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  p.fillRect(rect(), style_.panel);
  const QRectF plot = PlotRect();
  p.fillRect(plot, style_.background);
  if (!title_.isEmpty()) {
    p.setPen(style_.text);
    p.setFont(font());
    // (Unclipped: a fallback font's glyphs, CJK's, may stand taller than the
    // window font's line.)
    DrawNaturalText(p, Layout().title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, title_);
  }
  p.setFont(font());
  PaintAxes(p);
}

const TChart::ChartLayout& TChart::Layout() const {
  if (!layout_valid_) {
    layout_ = ComputeLayout();
    layout_valid_ = true;
  }
  return layout_;
}

// The core's layout (core/chart/chart_layout.h), its texts measured in the
// widget's font.
TChart::ChartLayout TChart::ComputeLayout() const {
  class FontWidths : public core::TextWidths {
   public:
    explicit FontWidths(const QFont& font) : fm_(font) {}
    double Width(std::string_view text) const override {
      return fm_.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

   private:
    QFontMetrics fm_;
  };
  const FontWidths widths(font());
  const core::ChartLayout laid_out =
      core::LayOutChart(width(), height(), QFontMetrics(font()).height(), !title_.isEmpty(),
                        {bottom_.Minimum(), bottom_.Maximum()}, {left_.Minimum(), left_.Maximum()}, widths, style_);
  auto ticks = [](const std::vector<core::ChartTick>& from) {
    std::vector<Tick> to;
    to.reserve(from.size());
    for (const core::ChartTick& t : from) to.push_back({t.value, QString::fromLatin1(t.label), FromCore(t.label_rect)});
    return to;
  };
  return {FromCore(laid_out.title), FromCore(laid_out.plot), ticks(laid_out.horizontal), ticks(laid_out.vertical)};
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
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  p.drawPixmap(0, 0, background);
  PaintForeground(p);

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

void TChart::PaintForeground(QPainter& p) const {
  if (!trace_bubbles_.empty() || !trace_marks_.empty()) PaintTrace(p);
  PaintSeries(p);
  p.setPen(style_.frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(PlotRect().adjusted(0, 0, -1, -1));
}

void TChart::PaintPicture(QPainter& p) const {
  p.save();
  PaintBackground(p);
  p.restore();
  PaintForeground(p);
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

void TChart::SetTrace(std::vector<TraceBubble> bubbles, std::vector<TraceMark> marks) {
  trace_bubbles_ = std::move(bubbles);
  trace_marks_ = std::move(marks);
  update();
}

QRectF TChart::MarkLabelRect(const TraceMark& mark) const {
  const QFontMetricsF fm(font());
  const QRectF plot = PlotRect();
  const double cx = HorizontalMapping().ToPixel(mark.x);
  const double cy = VerticalMapping().ToPixel(mark.y);
  const double r = std::fabs(mark.radius) * VerticalMapping().PixelsPerUnit();
  QRectF label(0, 0, fm.horizontalAdvance(mark.label), fm.height());
  label.moveCenter(QPointF(cx, cy - r - 2 - fm.height() / 2));
  // Inside the plotting area across.
  if (label.right() > plot.right()) label.moveRight(plot.right());
  if (label.left() < plot.left()) label.moveLeft(plot.left());
  if (label.top() < plot.top()) label.moveTop(plot.top());
  return label;
}

void TChart::PaintTrace(QPainter& p) const {
  const QRectF plot = PlotRect();
  const AxisMapping h = HorizontalMapping();
  const AxisMapping v = VerticalMapping();
  p.save();
  p.setClipRect(plot);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const auto circle = [&](double x, double y, double radius) {
    const double r = std::fabs(radius) * v.PixelsPerUnit();
    return QRectF(h.ToPixel(x) - r, v.ToPixel(y) - r, 2 * r, 2 * r);
  };
  for (const TraceBubble& b : trace_bubbles_) {
    const QRectF c = circle(b.x, b.y, b.radius);
    if (!c.isValid() || !c.intersects(plot) || c.width() > kFarAway || std::fabs(c.left()) > kFarAway ||
        std::fabs(c.top()) > kFarAway) {
      continue;
    }
    p.setBrush(b.color);
    p.drawEllipse(c);
  }
  p.setBrush(Qt::NoBrush);
  p.setFont(font());
  for (const TraceMark& m : trace_marks_) {
    const QRectF c = circle(m.x, m.y, m.radius);
    if (!c.isValid() || c.width() > kFarAway || std::fabs(c.left()) > kFarAway || std::fabs(c.top()) > kFarAway) {
      continue;
    }
    p.setPen(QPen(style_.text, 1));
    p.drawEllipse(c.adjusted(-2, -2, 2, 2));
    DrawNaturalText(p, MarkLabelRect(m), Qt::AlignCenter, m.label);
  }
  p.restore();
}

void TChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    zoom_.BeginZoom(event->position());
  } else if (event->button() == Qt::RightButton) {
    zoom_.BeginScroll(event->position());
    right_press_ = event->position();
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
    // A click that does not move the view: its menu (the chart's own
    // actions, in a custom menu when one is bound).
    if ((event->position() - right_press_).manhattanLength() < 1) {
      if (isSignalConnected(QMetaMethod::fromSignal(&QWidget::customContextMenuRequested))) {
        emit customContextMenuRequested(event->position().toPoint());
      } else if (!actions().isEmpty()) {
        QMenu::exec(actions(), event->globalPosition().toPoint(), nullptr, this);
      }
    }
  }
  event->accept();
}

void TChart::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tk
