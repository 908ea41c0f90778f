#pragma once
// The path of Mars on the sky over the slider's span, twice: the real Mars
// (longitude relative to its longitude on the date given, across; ecliptic
// latitude, up), whose loop or zigzag shows its inclined, eccentric orbit,
// and the circular model (its angle across; it stays on the ecliptic). The
// current moment is marked on both; degree scales on both axes, the first
// of each month and the stations marked on the real path with their dates,
// and how much latitude is stretched said when it is. Painting never throws.

#include <QPointF>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/sky_layout.h"
#include "sky/real_sky_beside.h"

namespace mars {

struct TSkyPath {
  std::vector<QPointF> real, model;  // degrees
  std::vector<sky::TPathMark> marks;  // along the real path: months, stations
  std::optional<QPointF> real_now, model_now;
  QString planet = QStringLiteral("Mars");  // whose circular model the model's path is
  QString real_planet = QStringLiteral("Mars");  // whose real path the real one is
};

// How many times taller than wide a degree is drawn in `plot` showing
// `shown` (degrees): 1 when latitude is to scale.
double LatitudeExaggeration(const QRectF& shown, const QRectF& plot);

class TSkyPathView : public QWidget {
  Q_OBJECT

 public:
  TSkyPathView(QWidget* parent, const TSkyPath* path);

  // The data rectangle shown, degrees: every point of both paths with a
  // margin, at least a degree high.
  QRectF DataRect() const;
  void PathChanged();
  // The view as the screen shows it, onto `p` over (0, 0)-size().
  void PaintPicture(QPainter& p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: new words

 private:
  const TSkyPath* path_;
};

}  // namespace mars
