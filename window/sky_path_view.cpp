#include "window/sky_path_view.h"

#include "window/orbit_style.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

#include <QEvent>
#include <QPainter>
#include <string_view>
#include <utility>
#include <vector>

#include "core/sky_path_rule.h"
#include "core/view_words.h"
#include "model/text/translate.h"
#include "toolkit/chart/core_geometry.h"
#include "window/orbit_style.h"
#include "toolkit/natural_text.h"

namespace mars {
TSkyPathView::TSkyPathView(QWidget* parent, const TSkyPath* path) : QWidget(parent), path_(path) {
  // East is a property of the sky: never mirrored, in a right-to-left
  // language too.
  setLayoutDirection(Qt::LeftToRight);
  setFocusPolicy(Qt::NoFocus);
  setMinimumHeight(fontMetrics().height() * 8);
  PathChanged();
}

void TSkyPathView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) PathChanged();
}

void TSkyPathView::PathChanged() {
  std::vector<std::string_view> stations;
  for (const sky::TPathMark& mark : path_->marks) {
    if (mark.station) stations.push_back(mark.text);
  }
  if (path_->real_planet == QLatin1String("Mars")) {
    setAccessibleName(QString::fromStdString(Translate("TSkyWords", TSkyWords::kName)));
  } else {
    //: The sky view's accessible name, for a planet other than Mars (%1).
    setAccessibleName(tr("path of %1 on the sky").arg(path_->real_planet));
  }
  const std::string real_planet = path_->real_planet.toStdString();
  setAccessibleDescription(QString::fromStdString(
      SkyDescription(path_->planet.toStdString(), path_->real.size(), path_->model.size(), stations, real_planet,
                     SkyConstellationDescription(real_planet, path_->constellation) + SkyFacingDescription(path_->facing))));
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

namespace {

// Widths of texts in the view's font, as it draws them.
class TFontWidths : public core::TextWidths {
 public:
  explicit TFontWidths(const QFontMetricsF& fm) : fm_(fm) {}
  double Width(std::string_view text) const override {
    return fm_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  const QFontMetricsF& fm_;
};

}  // namespace

void TSkyPathView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintPicture(p);
}

void TSkyPathView::PaintPicture(QPainter& p) const {
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  const TOrbitStyle style;  // the real path in the trail's colour, the model in Mars's
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), style.sky);
  const QFontMetricsF fm(font());
  TSkyScene scene;
  const QRectF shown = DataRect();
  scene.shown = {shown.left(), shown.right(), shown.top(), shown.bottom()};
  for (const auto& [points, degrees] : {std::pair{&path_->real, &scene.real}, std::pair{&path_->model, &scene.model}}) {
    degrees->reserve(points->size());
    for (const QPointF& d : *points) degrees->push_back({d.x(), d.y()});
  }
  std::vector<QString> texts;
  for (const sky::TPathMark& mark : path_->marks) {
    texts.push_back(QString::fromStdString(mark.text));
    const QRectF box = fm.boundingRect(texts.back());
    scene.marks.push_back({mark.index, mark.station, box.width(), box.height()});
  }
  for (const auto& [now, degrees] : {std::pair{&path_->real_now, &scene.real_now},
                                     std::pair{&path_->model_now, &scene.model_now}}) {
    if (*now) *degrees = TSkyDegrees{(*now)->x(), (*now)->y()};
  }
  scene.planet = path_->planet.toStdString();
  scene.real_planet = path_->real_planet.toStdString();
  scene.facing = path_->facing;
  scene.stars = path_->stars;
  scene.constellation = path_->constellation;
  const TSkyLayout layout = LayOutSky(width(), height(), fontMetrics().height(), TFontWidths(fm), scene);
  if (!layout.drawn) return;
  const QRectF plot = tk::FromCore(layout.plot);

  // The degree scales: faint lines at round values, labelled.
  QColor grid = style.ring;
  grid.setAlpha(70);
  for (const TSkyGridLine& line : layout.across) {
    p.setPen(QPen(grid, 1));
    p.drawLine(QPointF(line.at, plot.top()), QPointF(line.at, plot.bottom()));
    p.setPen(style.text);
    tk::DrawNaturalText(p, tk::FromCore(line.label_rect), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(line.label));
  }
  for (const TSkyGridLine& line : layout.up) {
    p.setPen(QPen(grid, 1));
    p.drawLine(QPointF(plot.left(), line.at), QPointF(plot.right(), line.at));
    p.setPen(style.text);
    tk::DrawNaturalText(p, tk::FromCore(line.label_rect), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(line.label));
  }
  // The stars behind the paths, the brightest named; the constellation.
  p.setPen(Qt::NoPen);
  p.setBrush(style.text);
  for (const TSkyStarOut& star : layout.stars) p.drawEllipse(tk::FromCore(star.at), star.radius, star.radius);
  QColor faint = style.text;
  faint.setAlpha(170);
  p.setPen(faint);
  for (const TSkyStarOut& star : layout.stars) {
    if (!star.label) continue;
    const std::string_view name = path_->stars[star.star].name;
    tk::DrawNaturalText(p, tk::FromCore(*star.label), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  if (!layout.constellation.empty()) {
    tk::DrawNaturalText(p, tk::FromCore(layout.constellation_rect), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(layout.constellation));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.ring, 1, Qt::DotLine));
  p.drawLine(tk::FromCore(layout.ecliptic_from), tk::FromCore(layout.ecliptic_to));  // the ecliptic
  auto trace = [&](const std::vector<core::TPoint>& points, const QColor& colour, double width) {
    std::vector<QPointF> pixels;
    pixels.reserve(points.size());
    for (const core::TPoint& at : points) pixels.push_back(tk::FromCore(at));
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!pixels.empty()) p.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
  };
  trace(layout.model, style.mars, 1.5);
  trace(layout.real, style.trail, 1.5);

  // The months and the stations along the real path.
  for (const TSkyMarkOut& mark : layout.marks) {
    p.setPen(mark.station ? QPen(style.reference, 1.5) : QPen(style.trail, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(tk::FromCore(mark.at), mark.radius, mark.radius);
    if (!mark.label) continue;
    p.setPen(mark.station ? style.reference : style.text);
    tk::DrawNaturalText(p, tk::FromCore(*mark.label), Qt::AlignCenter, texts[mark.mark]);
  }

  p.setPen(Qt::NoPen);
  for (const auto& [now, colour] : {std::pair{layout.model_now, style.mars}, std::pair{layout.real_now, style.trail}}) {
    if (!now) continue;
    p.setBrush(colour);
    p.drawEllipse(tk::FromCore(*now), layout.now_radius, layout.now_radius);
  }
  p.setPen(style.text);
  const QRectF caption = tk::FromCore(layout.caption_rect);
  tk::DrawNaturalText(p, caption, Qt::AlignTop | Qt::AlignLeft,
             fm.elidedText(QString::fromStdString(layout.caption), Qt::ElideRight, caption.width()));
}

void TSkyPathView::contextMenuEvent(QContextMenuEvent* event) { OpenMenu(event->globalPos()); }

void TSkyPathView::OpenMenu(QPoint global) {
  QMenu menu(this);
  auto* group = new QActionGroup(&menu);
  for (const TSkyFacing facing : kSkyFacings) {
    QAction* action = menu.addAction(QString::fromStdString(SkyFacingChoice(facing)));
    action->setCheckable(true);
    action->setChecked(facing == path_->facing);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, facing] { emit FacingChosen(facing); });
  }
  if (MoreMenu) {
    menu.addSeparator();
    MoreMenu(menu);
  }
  menu.exec(global);
}

}  // namespace mars
