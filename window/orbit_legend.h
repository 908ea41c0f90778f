#pragma once
// The legend of the orbit view: what each colour and line stands for, and
// what is not to scale. A plain list the view's window paints beside the
// view and screen readers read as one text.

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "model/orbit/orbit_geometry.h"
#include "core/enum_names.h"
#include "window/orbit_style.h"

class QPainter;

namespace mars {

// How an entry's sample is drawn: as the view draws the thing it names.
enum class TLegendSwatch {
  kDisc,    // a filled disc (Sun, planets)
  kCircle,  // a thin circle (an orbit)
  kDotted,  // a dotted arc (the star ring)
  kArrow,   // a line with an arrow head (the line of sight)
  kDashed,  // a dashed line (the sight's direction from the ring's centre)
  kTick,    // a short radial stroke on the ring (a mark among the stars)
  kLine,    // a solid line (a trail)
};
inline constexpr core::TEnumName<TLegendSwatch> kLegendSwatchNames[] = {
    {TLegendSwatch::kDisc, "disc"},     {TLegendSwatch::kCircle, "circle"}, {TLegendSwatch::kDotted, "dotted"},
    {TLegendSwatch::kArrow, "arrow"},   {TLegendSwatch::kDashed, "dashed"}, {TLegendSwatch::kTick, "tick"},
    {TLegendSwatch::kLine, "line"}};
static_assert(core::InEnumOrder(kLegendSwatchNames, TLegendSwatch::kLine));

struct TLegendEntry {
  TLegendSwatch swatch;
  QColor colour;
  QString text;
  double size = 0;  // a disc's radius in font heights, a tick's width in pixels
};

// The entries for what the view shows in `frame`, in the order a reader
// meets them: the bodies, the orbits, the sight, the stars; the outer (or
// inner) planet named `planet`. As templates (%1 for the planet's name)
// without one, for front ends that fill the name in themselves.
std::vector<TLegendEntry> OrbitLegend(const TOrbitStyle& style, TOrbitFrame frame,
                                      const QString& planet = QStringLiteral("Mars"));
std::vector<TLegendEntry> OrbitLegendTemplates(const TOrbitStyle& style, TOrbitFrame frame);

// What the drawing does not show to scale.
QString OrbitNotToScale();

// The legend as one text, an entry per line, the scale note last.
QString OrbitLegendText(TOrbitFrame frame, const QString& planet = QStringLiteral("Mars"));

class TOrbitLegendView : public QWidget {
  Q_OBJECT

 public:
  explicit TOrbitLegendView(QWidget* parent);
  void SetFrame(TOrbitFrame frame);
  TOrbitFrame Frame() const { return frame_; }
  void SetPlanet(const QString& planet);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // The legend as the screen shows it, laid out for the box's width, onto `p` filling
  // `box` (a picture puts it beside the view).
  void PaintPicture(QPainter& p, const QRectF& box) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: new words

 private:
  TOrbitFrame frame_ = TOrbitFrame::kSun;
  QString planet_ = QStringLiteral("Mars");
  TOrbitStyle style_;
};

}  // namespace mars
