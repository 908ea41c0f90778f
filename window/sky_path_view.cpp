#include "window/sky_path_view.h"

#include "window/orbit_style.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/sky_path_rule.h"
#include "toolkit/chart/chart_axis.h"

namespace mars {
TSkyPathView::TSkyPathView(QWidget* parent, const TSkyPath* path) : QWidget(parent), path_(path) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromUtf8(TSkyWords::kName));
  setMinimumHeight(fontMetrics().height() * 8);
  PathChanged();
}

void TSkyPathView::PathChanged() {
  QString stations;
  for (const sky::TPathMark& mark : path_->marks) {
    if (mark.station) stations += QStringLiteral("; ") + QString::fromStdString(mark.text);
  }
  setAccessibleDescription(QString::fromUtf8(TSkyWords::kDescription)
                               .arg(path_->real.size())
                               .arg(path_->model.size())
                               .arg(stations) +
                           (path_->planet == QLatin1String("Mars")
                                ? QString()
                                : QString::fromUtf8(TSkyWords::kMarsOnly).arg(path_->planet)));
  update();
}

QRectF TSkyPathView::DataRect() const {
  TSkyExtent extent;
  for (const std::vector<QPointF>* points : {&path_->real, &path_->model}) {
    for (const QPointF& p : *points) extent.Add(p.x(), p.y());
  }
  const TSkyRect shown = extent.Shown();
  return QRectF(QPointF(shown.left, shown.bottom), QPointF(shown.right, shown.top));
}

double LatitudeExaggeration(const QRectF& shown, const QRectF& plot) {
  return LatitudeStretch({shown.left(), shown.right(), shown.top(), shown.bottom()}, plot.width(), plot.height());
}

void TSkyPathView::paintEvent(QPaintEvent*) {
  const TOrbitStyle style;  // the real path in the trail's colour, the model in Mars's
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), style.sky);
  const double em = fontMetrics().height();
  const QFontMetricsF fm(font());
  const QRectF shown = DataRect();
  // Room for the caption above, the longitudes below and the latitudes left.
  const double label_width = fm.horizontalAdvance(QStringLiteral("-00.0\u00B0")) + em / 2;
  const QRectF plot = QRectF(rect()).adjusted(label_width, 1.5 * em, -em, -1.5 * em);
  if (plot.width() < 2 || plot.height() < 2) return;
  // Longitude grows to the right, as the chart's angle does (east, the
  // direction of direct motion, to the right); latitude up.
  auto to_pixel = [&](const QPointF& d) {
    return QPointF(plot.left() + (d.x() - shown.left()) / shown.width() * plot.width(),
                   plot.bottom() - (d.y() - shown.top()) / shown.height() * plot.height());
  };
  // The degree scales: faint lines at round values, labelled.
  const auto degrees = [](double v) { return QString::number(v, 'g', 4) + QStringLiteral("\u00B0"); };
  QColor grid = style.ring;
  grid.setAlpha(70);
  const int across = std::max(2, static_cast<int>(plot.width() / (4 * em)));
  for (const double x : tk::AxisTicks(shown.left(), shown.right(), across)) {
    const QPointF at = to_pixel({x, shown.top()});
    p.setPen(QPen(grid, 1));
    p.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
    p.setPen(style.text);
    p.drawText(QRectF(at.x() - 3 * em, plot.bottom() + em / 8, 6 * em, em), Qt::AlignHCenter | Qt::AlignTop,
               degrees(x));
  }
  const int up = std::max(3, static_cast<int>(plot.height() / (1.5 * em)));
  for (const double y : tk::AxisTicks(shown.top(), shown.bottom(), up)) {
    const QPointF at = to_pixel({shown.left(), y});
    p.setPen(QPen(grid, 1));
    p.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
    p.setPen(style.text);
    p.drawText(QRectF(0, at.y() - em / 2, label_width - em / 4, em), Qt::AlignRight | Qt::AlignVCenter, degrees(y));
  }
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

  // The months and the stations along the real path; a label that would
  // cover one already written is left out (the stations go first).
  std::vector<QRectF> taken;
  for (const bool stations : {true, false}) {
    for (const sky::TPathMark& mark : path_->marks) {
      if (mark.station != stations || mark.index >= path_->real.size()) continue;
      const QPointF d = path_->real[mark.index];
      if (!std::isfinite(d.x()) || !std::isfinite(d.y())) continue;
      const QPointF at = to_pixel(d);
      const QString text = QString::fromStdString(mark.text);
      QRectF box = fm.boundingRect(text);
      // Above the point, or below it near the top.
      box.moveCenter(QPointF(at.x(), at.y() - em * 0.8));
      if (box.top() < plot.top()) box.moveCenter(QPointF(at.x(), at.y() + em * 0.8));
      box.moveLeft(std::clamp(box.left(), 0.0, width() - box.width()));
      p.setPen(stations ? QPen(style.reference, 1.5) : QPen(style.trail, 1));
      p.setBrush(Qt::NoBrush);
      const double r = stations ? 0.3 * em : 0.15 * em;
      p.drawEllipse(at, r, r);
      if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); })) continue;
      taken.push_back(box);
      p.setPen(stations ? style.reference : style.text);
      p.drawText(box, Qt::AlignCenter, text);
    }
  }

  p.setPen(Qt::NoPen);
  for (const auto& [now, colour] : {std::pair{path_->model_now, style.mars}, std::pair{path_->real_now, style.trail}}) {
    if (!now) continue;
    p.setBrush(colour);
    p.drawEllipse(to_pixel(*now), 0.3 * em, 0.3 * em);
  }
  p.setPen(style.text);
  const double stretch = LatitudeExaggeration(shown, plot);
  QString caption = path_->planet == QLatin1String("Mars")
                        ? QString::fromUtf8(TSkyWords::kCaption)
                        : QString::fromUtf8(TSkyWords::kCaptionMarsOnly).arg(path_->planet);
  if (const auto times = StretchText(stretch)) {
    caption += QString::fromUtf8(TSkyWords::kStretched).arg(QString::fromStdString(*times));
  }
  p.drawText(QRectF(rect()).adjusted(em / 2, em / 4, -em / 2, 0), Qt::AlignTop | Qt::AlignLeft,
             fm.elidedText(caption, Qt::ElideRight, width() - em));
}

}  // namespace mars
