#include "window/orbit_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <exception>

namespace mars {
namespace {

// The angle as the "Angle=" field shows it, or nothing when that raises.
QString AngleShown(const TApparentPosition& r) {
  try {
    return QString::fromStdString(AngleText(r));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void TOrbitState::Restart() {
  current.reset();
  trail.Clear();
}

void TOrbitState::Add(const TOrbitParams& params, const TApparentPosition& r) {
  r1 = params.r1;
  r2 = params.r2;
  tetax_0 = params.tetax_0;
  current = r;
  trail.Add({r.earth, r.mars});
}

TOrbitView::TOrbitView(QWidget* parent, const TOrbitState* state) : QWidget(parent), state_(state) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("orbit view"));
  StateChanged();
}

void TOrbitView::ToggleFrame() {
  frame_ = frame_ == TOrbitFrame::kSun ? TOrbitFrame::kEarth : TOrbitFrame::kSun;
  StateChanged();
}

void TOrbitView::StateChanged() {
  setAccessibleDescription(Description());
  update();
}

QString TOrbitView::Description() const {
  const QString frame = frame_ == TOrbitFrame::kSun ? QStringLiteral("Seen from above the Sun")
                                                    : QStringLiteral("Seen from Earth");
  if (!state_->current) return frame + QStringLiteral(": the orbits of Earth and Mars.");
  const QString angle = AngleShown(*state_->current);
  return frame + QStringLiteral(": the line of sight from Earth through Mars points at %1 degrees; %2 "
                                "earlier directions marked on the ring of stars.")
                     .arg(angle.isEmpty() ? QStringLiteral("an angle off the scale") : angle)
                     .arg(state_->trail.Samples().size());
}

void TOrbitView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  Paint(p);
}

void TOrbitView::Paint(QPainter& p) const {
  const QRectF view = rect();
  p.fillRect(view, palette().color(QPalette::Window));
  p.setPen(Qt::NoPen);
  p.setBrush(style_.sky);
  const double corner = fontMetrics().height() / 2.0;
  p.drawRoundedRect(view.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);

  const TOrbitState& s = *state_;
  const TPlanePoint earth = s.current ? s.current->earth : TPlanePoint{0, s.r1};
  const TOrbitMapping m = TOrbitMapping::For(view, s.r1, s.r2, frame_, earth);
  const double em = fontMetrics().height();

  // The ring of stars, and the direction of angle 0 on it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style_.ring, 1, Qt::DotLine));
  p.drawEllipse(m.centre, m.ring, m.ring);
  p.setPen(QPen(style_.reference, 1.5));
  const QPointF zero = RingPoint(m, -s.tetax_0);
  p.drawLine(zero, m.centre + (zero - m.centre) * 1.08);

  // The trail on the ring (and, seen from Earth, Mars's loop round Earth).
  p.setPen(QPen(style_.trail, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const std::vector<QPointF> ring_trail = RingTrail(s.trail, view, s.r1, s.r2, frame_);
  if (!ring_trail.empty()) p.drawPolyline(ring_trail.data(), static_cast<int>(ring_trail.size()));
  if (frame_ == TOrbitFrame::kEarth) {
    p.setPen(QPen(style_.mars_orbit, 1));
    const std::vector<QPointF> loop = LoopTrail(s.trail, view, s.r1, s.r2);
    if (!loop.empty()) p.drawPolyline(loop.data(), static_cast<int>(loop.size()));
  }

  // The orbits round the Sun.
  const QPointF sun = m.ToPixel({0, 0});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style_.earth_orbit, 1));
  p.drawEllipse(sun, std::fabs(s.r1) * m.scale, std::fabs(s.r1) * m.scale);
  p.setPen(QPen(style_.mars_orbit, 1));
  p.drawEllipse(sun, std::fabs(s.r2) * m.scale, std::fabs(s.r2) * m.scale);

  p.setPen(Qt::NoPen);
  p.setBrush(style_.sun);
  p.drawEllipse(sun, style_.sun_em * em, style_.sun_em * em);
  if (s.current) {
    const QPointF e = m.ToPixel(s.current->earth);
    const QPointF mars = m.ToPixel(s.current->mars);
    if (const auto sight = SightOnRing(m, s.current->earth, s.current->mars)) {
      p.setPen(QPen(style_.sight, 1));
      p.drawLine(e, *sight);
      p.setPen(Qt::NoPen);
    }
    p.setBrush(style_.earth);
    p.drawEllipse(e, style_.planet_em * em, style_.planet_em * em);
    p.setBrush(style_.mars);
    p.drawEllipse(mars, style_.planet_em * em, style_.planet_em * em);
    const QString angle = AngleShown(*s.current);
    if (!angle.isEmpty()) {
      p.setPen(style_.text);
      p.drawText(view.adjusted(corner, 0, -corner, -corner / 2), Qt::AlignBottom | Qt::AlignRight,
                 angle + QStringLiteral("\u00B0"));
    }
  }
  p.setPen(style_.text);
  p.drawText(view.adjusted(corner, corner / 2, -corner, 0), Qt::AlignTop | Qt::AlignLeft,
             frame_ == TOrbitFrame::kSun ? QStringLiteral("Sun") : QStringLiteral("Earth"));
}

void TOrbitView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (double_click_) {
    double_click_ = false;
    return;
  }
  if (rect().contains(event->position().toPoint())) ToggleFrame();
}

void TOrbitView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  double_click_ = true;
  ToggleFrame();  // back: the double click's first click switched it
  emit OpenRequested();
}

}  // namespace mars
