#pragma once
// The orbit view: why the loop happens. Both orbits seen from above the Sun
// (or from Earth), the planets where the model puts them at the moment the
// slider shows, the line of sight from Earth through Mars carried on to a
// ring of fixed stars, the angle-0 direction marked on the ring, and the
// trail of the line of sight since the last "Animate" or parameter change.
//
// A click switches between the view from above the Sun and the view from
// Earth; a double click asks for the view in a window of its own. The view
// never takes the focus; painting never throws.

#include <QBasicTimer>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_geometry.h"
#include "window/orbit_style.h"

class QPainter;

namespace mars {

// The words the view writes on itself and says to screen readers, for
// every front end that draws it; %1, %2 are filled in order. In English;
// Words(...) gives one in the language of the moment.
struct TOrbitWords {
  // Top left: which frame, from which side.
  //: top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun
  static constexpr const char* kFrameSun = QT_TRANSLATE_NOOP("TOrbitWords", "Sun\nfrom the north");
  //: top left of the orbit view: two short lines, the view centred on Earth
  static constexpr const char* kFrameEarth = QT_TRANSLATE_NOOP("TOrbitWords", "Earth\nfrom the north");
  // Top right, where there is room beside that.
  //: top right of the orbit view, where there is room (the large window): two short lines
  static constexpr const char* kScale = QT_TRANSLATE_NOOP("TOrbitWords", "orbits to scale;\nsizes and stars not");
  // Beside the arrow where the line of sight meets the ring: which way
  // direct motion runs.
  //: one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is
  //: NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right
  static constexpr const char* kEast = QT_TRANSLATE_NOOP("TOrbitWords", "east");
  // The description, with no position shown yet (%1: the planet's name),
  // or with one (%1: the angle field's text, %2: the number of directions
  // on the trail, %3: the planet's name); the note on what is not to scale
  // follows.
  //: a screen reader's description of the orbit view begins so (seen from above the Sun); the next part follows
  static constexpr const char* kSeenSun = QT_TRANSLATE_NOOP("TOrbitWords", "Seen from above the Sun");
  //: a screen reader's description of the orbit view begins so (seen from Earth); the next part follows
  static constexpr const char* kSeenEarth = QT_TRANSLATE_NOOP("TOrbitWords", "Seen from Earth");
  //: follows "Seen from ..." in the orbit view's description when no position is shown (%1: the planet's name)
  static constexpr const char* kNothingYet = QT_TRANSLATE_NOOP("TOrbitWords", ": the orbits of Earth and %1.");
  // (A counted text: its forms follow the number of directions.)
  //: follows "Seen from ..." in the orbit view's description (%1: the angle as its field shows it, %2: how many earlier
  //: directions (the form follows it), %3: the planet's name)
  static constexpr const char* kSight = QT_TRANSLATE_N_NOOP(
      "TOrbitWords",
      ": the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on "
      "the ring of stars.");
  //: stands for the angle in the orbit view's description when the angle field cannot show it
  static constexpr const char* kOffScale = QT_TRANSLATE_NOOP("TOrbitWords", "an angle off the scale");

  // One of the words above in the language of the moment.
  // `n`: the number a counted text counts.
  static QString Words(const char* english, int n = -1) {
    return QCoreApplication::translate("TOrbitWords", english, nullptr, n);
  }
};

// What the views show: the parameters of the samples, the last sample and
// the trail. The main window fills it; every view reads the same one.
struct TOrbitState {
  double r1 = 0, r2 = 0;  // radii of the samples
  double tetax_0 = 0;     // offset of their angles
  QString planet = QStringLiteral("Mars");  // the planet the parameters were applied for
  std::optional<TApparentPosition> current;
  TOrbitTrail trail;

  void Restart();
  // The sample of slider position `position`.
  void Add(const TOrbitParams& params, const TApparentPosition& r, std::int64_t position);
};

class TOrbitView : public QWidget {
  Q_OBJECT

 public:
  TOrbitView(QWidget* parent, const TOrbitState* state);

  TOrbitFrame Frame() const { return frame_; }
  const TOrbitState& State() const { return *state_; }
  void ToggleFrame();
  // The state changed: repaint and say so to screen readers.
  void StateChanged();
  // The view as the screen shows it, drawn afresh (trail and all) onto `p`
  // over (0, 0)-size(): for pictures.
  void PaintPicture(QPainter& p) const;

 signals:
  void OpenRequested();
  void FrameChanged(TOrbitFrame frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: new words

 private:
  QString Description() const;
  void SetNames();
  void Paint(QPainter& p);
  TOrbitMapping Mapping() const;
  // What is drawn over the background and the trail: the moving Sun and
  // orbits (seen from Earth), the angle-0 mark, "east", the line of sight
  // and the planets.
  void PaintTop(QPainter& p, const TOrbitMapping& m) const;
  // The background with the trail drawn on it, extended by the samples
  // added since the last paint (points closer than a pixel to the one before
  // are left out), drawn anew when the background or the trail's start
  // changed.
  const QPixmap& TrailLayer(const TOrbitMapping& m);
  // Sky, star ring and, seen from above the Sun, the orbits and the Sun,
  // into the layer: drawn again when the size, the frame, the radii or the
  // trail's start changed.
  bool BackgroundCurrent() const;
  void PaintBackground(const TOrbitMapping& m);
  void PaintBackgroundOn(QPainter& p, const TOrbitMapping& m) const;
  void PaintOrbits(QPainter& p, const TOrbitMapping& m) const;

  const TOrbitState* state_;
  TOrbitFrame frame_ = TOrbitFrame::kSun;
  QBasicTimer click_;  // a single click waits for the double-click interval
  TOrbitStyle style_;

  struct TrailCache {
    std::uint64_t generation = 0;
    std::size_t samples = 0;
    std::optional<TOrbitSample> last;   // the sample drawn last
    std::optional<QPointF> ring, loop;  // the last point of each line
  } trail_px_;
  // The samples from c.samples on, extending c's lines.
  void PaintTrail(QPainter& p, TrailCache& c) const;
  QPixmap layer_;  // the background with the trail on it
  struct {
    QSize size;
    qreal ratio = 0;
    TOrbitFrame frame = TOrbitFrame::kSun;
    double r1 = 0, r2 = 0, tetax_0 = 0;
  } background_key_;
};

}  // namespace mars
