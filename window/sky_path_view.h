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

#include "sky/real_sky_beside.h"

namespace mars {

// What the view writes and says (%1, %2, %3 filled in order).
struct TSkyWords {
  static constexpr const char* kName = "path of Mars on the sky";
  // The description: real and model positions, then "; " and each station.
  static constexpr const char* kDescription =
      "The real path of Mars on the sky, longitude across and latitude up, beside the circular model's path on "
      "the ecliptic; %1 real and %2 model positions%3.";
  static constexpr const char* kCaption = "On the sky: real (orange) and circular model (red); east, direct motion, \u2192";
  // Added to the caption when latitude is drawn stretched (%1: how many times).
  static constexpr const char* kStretched = "; latitude at %1\u00D7 the longitude scale";
  // When the model is another planet's (%1): the caption instead, and added
  // to the description. The real path stays Mars's.
  static constexpr const char* kCaptionMarsOnly =
      "On the sky: Mars's real path (orange; the real sky covers Mars only) and %1's circular model (red); "
      "east \u2192";
  static constexpr const char* kMarsOnly = " The real sky covers Mars only: the real path is Mars's, not %1's.";
};

struct TSkyPath {
  std::vector<QPointF> real, model;  // degrees
  std::vector<sky::TPathMark> marks;  // along the real path: months, stations
  std::optional<QPointF> real_now, model_now;
  QString planet = QStringLiteral("Mars");  // whose circular model the model's path is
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TSkyPath* path_;
};

}  // namespace mars
