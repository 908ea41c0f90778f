#pragma once
// The path of Mars on the sky over the slider's span, twice: the real Mars
// (longitude relative to its longitude on the date given, across; ecliptic
// latitude, up), whose loop or zigzag shows its inclined, eccentric orbit,
// and the circular model (its angle across; it stays on the ecliptic). The
// current moment is marked on both; degree scales on both axes, the first
// of each month and the stations marked on the real path with their dates,
// and how much latitude is stretched said when it is; the bright stars
// behind, the brightest named, and the constellation the real planet is
// in. Its context menu turns it as seen outdoors (core/sky_facing.h), which
// the caption and the description say. Painting never throws.

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sky_facing.h"
#include "core/sky_layout.h"
#include "core/sky_stars.h"
#include "sky/real_sky_beside.h"

class QMenu;

namespace mars {

struct TSkyPath {
  std::vector<QPointF> real, model;  // degrees
  std::vector<sky::TPathMark> marks;  // along the real path: months, stations
  std::optional<QPointF> real_now, model_now;
  QString planet = QStringLiteral("Mars");  // whose circular model the model's path is
  QString real_planet = QStringLiteral("Mars");  // whose real path the real one is
  // The bright stars of the view's date, longitude counted as the real
  // path's, brightest first; the constellation the real planet is in now.
  std::vector<TSkyStarIn> stars;
  std::string constellation;
  TSkyFacing facing = TSkyFacing::kMap;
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
  // The menu of the views at `global` (a right click's place, or the view's
  // middle for the keyboard's menu keys).
  void OpenMenu(QPoint global);
  // What the menu offers after the views (a separator between), if set.
  std::function<void(QMenu& menu)> MoreMenu;

 signals:
  // The view's context menu turned it (the path's facing is the owner's to
  // change; it calls PathChanged).
  void FacingChosen(mars::TSkyFacing facing);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: new words

 private:
  const TSkyPath* path_;
};

}  // namespace mars
