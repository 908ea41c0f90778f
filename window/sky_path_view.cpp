#include "window/sky_path_view.h"

#include "window/orbit_style.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mars {
TSkyPathView::TSkyPathView(QWidget* parent, const TSkyPath* path) : QWidget(parent), path_(path) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QStringLiteral("path of Mars on the sky"));
  setMinimumHeight(fontMetrics().height() * 8);
  PathChanged();
}

void TSkyPathView::PathChanged() {
  setAccessibleDescription(QStringLiteral(
      "The real path of Mars on the sky, longitude across and latitude up, beside the circular "
      "model's path on the ecliptic; %1 real and %2 model positions.")
                               .arg(path_->real.size())
                               .arg(path_->model.size()));
  update();
}

QRectF TSkyPathView::DataRect() const {
  double left = 0, right = 0, top = 0.5, bottom = -0.5;
  bool any = false;
  for (const std::vector<QPointF>* points : {&path_->real, &path_->model}) {
    for (const QPointF& p : *points) {
      if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
      if (!any) left = right = p.x();
      any = true;
      left = std::min(left, p.x());
      right = std::max(right, p.x());
      top = std::max(top, std::fabs(p.y()));
    }
  }
  top = std::max(top, -bottom) * 1.15;
  const double margin = std::max(0.5, (right - left) * 0.05);
  return QRectF(QPointF(left - margin, -top), QPointF(right + margin, top));
}

void TSkyPathView::paintEvent(QPaintEvent*) {
  const TOrbitStyle style;  // the real path in the trail's colour, the model in Mars's
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), style.sky);
  const double em = fontMetrics().height();
  const QRectF plot = QRectF(rect()).adjusted(em, 1.5 * em, -em, -1.5 * em);
  if (plot.width() < 2 || plot.height() < 2) return;
  const QRectF shown = DataRect();
  // Longitude grows to the right, as the chart's angle does (east, the
  // direction of direct motion, to the right); latitude up.
  auto to_pixel = [&](const QPointF& d) {
    return QPointF(plot.left() + (d.x() - shown.left()) / shown.width() * plot.width(),
                   plot.bottom() - (d.y() - shown.top()) / shown.height() * plot.height());
  };
  p.setPen(QPen(style.ring, 1, Qt::DotLine));
  p.drawLine(to_pixel({shown.left(), 0}), to_pixel({shown.right(), 0}));  // the ecliptic
  auto trace = [&](const std::vector<QPointF>& points, const QColor& colour, double width) {
    std::vector<QPointF> pixels;
    pixels.reserve(points.size());
    for (const QPointF& d : points) {
      if (std::isfinite(d.x()) && std::isfinite(d.y())) pixels.push_back(to_pixel(d));
    }
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!pixels.empty()) p.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
  };
  trace(path_->model, style.mars, 1.5);
  trace(path_->real, style.trail, 1.5);
  p.setPen(Qt::NoPen);
  for (const auto& [now, colour] : {std::pair{path_->model_now, style.mars}, std::pair{path_->real_now, style.trail}}) {
    if (!now) continue;
    p.setBrush(colour);
    p.drawEllipse(to_pixel(*now), 0.3 * em, 0.3 * em);
  }
  p.setPen(style.text);
  p.drawText(QRectF(rect()).adjusted(em / 2, em / 4, -em / 2, 0), Qt::AlignTop | Qt::AlignLeft,
             QStringLiteral("On the sky: real (orange) and circular model (red); east, direct motion, \u2192"));
  p.drawText(QRectF(rect()).adjusted(em / 2, 0, -em / 2, -em / 4), Qt::AlignBottom | Qt::AlignRight,
             QStringLiteral("%1\u00B0 wide, %2\u00B0 high").arg(shown.width(), 0, 'f', 1).arg(shown.height(), 0, 'f', 1));
}

}  // namespace mars
