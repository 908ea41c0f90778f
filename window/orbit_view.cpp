#include "window/orbit_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/view_words.h"
#include "model/numeric/double_functions.h"
#include "window/orbit_legend.h"
#include "toolkit/natural_text.h"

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

QPointF Q(const TViewPoint& p) { return {p.x, p.y}; }
TViewRect ViewRect(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

void TOrbitState::Restart() {
  current.reset();
  trail.Clear();
}

void TOrbitState::Add(const TOrbitParams& params, const TApparentPosition& r, std::int64_t position) {
  r1 = params.r1;
  r2 = params.r2;
  tetax_0 = params.tetax_0;
  current = r;
  trail.Add({r.earth, r.mars, position});
}

TOrbitView::TOrbitView(QWidget* parent, const TOrbitState* state) : QWidget(parent), state_(state) {
  // East is a property of the sky: the drawing is never mirrored, in a
  // right-to-left language too (its place in the window is).
  setLayoutDirection(Qt::LeftToRight);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetNames();
  StateChanged();
}

void TOrbitView::SetNames() {
  //: a screen reader's name of the orbit view; no room limit
  setAccessibleName(tr("orbit view"));
}

void TOrbitView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  SetNames();
  layer_ = QPixmap();  // its words are drawn into the background
  StateChanged();
}

void TOrbitView::ToggleFrame() {
  frame_ = frame_ == TOrbitFrame::kSun ? TOrbitFrame::kEarth : TOrbitFrame::kSun;
  StateChanged();
  emit FrameChanged(frame_);
}

void TOrbitView::StateChanged() {
  setAccessibleDescription(Description());
  update();
}

QString TOrbitView::Description() const {
  using W = TOrbitWords;
  const std::string angle = state_->current ? AngleShown(*state_->current).toStdString() : std::string();
  const std::string seen = W::Words(frame_ == TOrbitFrame::kSun ? W::kSeenSun : W::kSeenEarth).toStdString();
  const std::string nothing_yet = W::Words(W::kNothingYet).toStdString();
  const int directions = static_cast<int>(std::min<std::size_t>(state_->trail.Samples().size(), INT_MAX));
  const std::string sight = W::Words(W::kSight, directions).toStdString();
  const std::string off_scale = W::Words(W::kOffScale).toStdString();
  return QString::fromStdString(OrbitDescription(
      {seen, nothing_yet, sight, off_scale, OrbitNotToScale().toStdString()}, state_->planet.toStdString(),
      state_->current ? std::optional<std::string_view>(angle) : std::nullopt, state_->trail.Samples().size()));
}

void TOrbitView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  Paint(p);
}

const QPixmap& TOrbitView::TrailLayer(const TOrbitMapping& m) {
  const TOrbitState& s = *state_;
  TrailCache& c = trail_px_;
  if (!BackgroundCurrent() || c.generation != s.trail.Generation()) {
    PaintBackground(m);
    c = TrailCache{s.trail.Generation(), 0, {}, {}, {}};
  }
  if (c.samples >= s.trail.Samples().size()) return layer_;
  QPainter p(&layer_);
  PaintTrail(p, c);
  return layer_;
}

void TOrbitView::PaintTrail(QPainter& p, TrailCache& c) const {
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  const TOrbitState& s = *state_;
  const std::vector<TOrbitSample>& samples = s.trail.Samples();
  p.setRenderHint(QPainter::Antialiasing);
  const QPen ring_pen(style_.trail, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPen loop_pen(style_.mars_orbit, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // A segment from the line's last point, unless the new one is within a
  // pixel of it; the first point of a line is a dot.
  auto extend = [&p](std::optional<QPointF>& last, const QPointF& point, const QPen& pen) {
    p.setPen(pen);
    if (!last) {
      p.drawPoint(point);
    } else {
      const QPointF d = point - *last;
      if (d.x() * d.x() + d.y() * d.y() < 1) return;
      p.drawLine(*last, point);
    }
    last = point;
  };
  const TViewRect view = ViewRect(rect());
  for (; c.samples < samples.size(); ++c.samples) {
    const TOrbitSample& sample = samples[c.samples];
    if (c.last && !Joined(*c.last, sample)) c.ring.reset(), c.loop.reset();  // a jump: a new line
    c.last = sample;
    const TOrbitMapping sm = TOrbitMapping::For(view, s.r1, s.r2, frame_, sample.earth);
    if (const auto star = StarMark(sm, sample.earth, sample.mars)) extend(c.ring, Q(*star), ring_pen);
    if (frame_ == TOrbitFrame::kEarth) extend(c.loop, Q(sm.ToPixel(sample.mars)), loop_pen);
  }
}

bool TOrbitView::BackgroundCurrent() const {
  const TOrbitState& s = *state_;
  return !layer_.isNull() && background_key_.size == size() && background_key_.ratio == devicePixelRatioF() &&
         background_key_.frame == frame_ && background_key_.r1 == s.r1 && background_key_.r2 == s.r2 &&
         background_key_.tetax_0 == s.tetax_0;
}

void TOrbitView::PaintBackground(const TOrbitMapping& m) {
  const TOrbitState& s = *state_;
  const qreal ratio = devicePixelRatioF();
  background_key_ = {size(), ratio, frame_, s.r1, s.r2, s.tetax_0};
  layer_ = QPixmap(size() * ratio);
  layer_.setDevicePixelRatio(ratio);
  QPainter p(&layer_);
  PaintBackgroundOn(p, m);
}

void TOrbitView::PaintBackgroundOn(QPainter& p, const TOrbitMapping& m) const {
  p.setLayoutDirection(layoutDirection());  // an image's painter would take the application's
  p.setFont(font());  // ... and the application's font, not the view's
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF view = rect();
  p.fillRect(view, palette().color(QPalette::Window));
  p.setPen(Qt::NoPen);
  p.setBrush(style_.sky);
  const double corner = fontMetrics().height() / 2.0;
  p.drawRoundedRect(view.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);

  // The ring of stars.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style_.ring, 1, Qt::DotLine));
  p.drawEllipse(Q(m.centre), m.ring, m.ring);
  // Which frame, from which side.
  p.setPen(style_.text);
  const QRectF top = view.adjusted(corner, corner / 2, -corner, 0);
  const QString frame_text =
      TOrbitWords::Words(frame_ == TOrbitFrame::kSun ? TOrbitWords::kFrameSun : TOrbitWords::kFrameEarth);
  tk::DrawNaturalText(p, top, Qt::AlignTop | Qt::AlignLeft | Qt::TextDontClip, frame_text);
  // Where there is room beside that, the scale: the orbits are to scale,
  // the discs and the stars' distance are not (the legend and the
  // description say so where there is no room).
  const QString scale = TOrbitWords::Words(TOrbitWords::kScale);
  const QFontMetricsF fm(font());
  if (fm.boundingRect(top, Qt::AlignTop | Qt::AlignLeft, frame_text).width() +
          fm.boundingRect(top, Qt::AlignTop | Qt::AlignRight, scale).width() + 2 * corner <
      top.width()) {
    tk::DrawNaturalText(p, top, Qt::AlignTop | Qt::AlignRight | Qt::TextDontClip, scale);
  }
  if (frame_ == TOrbitFrame::kSun) PaintOrbits(p, m);
}

// The orbits round the Sun, and the Sun.
void TOrbitView::PaintOrbits(QPainter& p, const TOrbitMapping& m) const {
  const TOrbitState& s = *state_;
  const QPointF sun = Q(m.ToPixel({0, 0}));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style_.earth_orbit, 1));
  p.drawEllipse(sun, m.Pixels(std::fabs(s.r1)), m.Pixels(std::fabs(s.r1)));
  p.setPen(QPen(style_.mars_orbit, 1));
  p.drawEllipse(sun, m.Pixels(std::fabs(s.r2)), m.Pixels(std::fabs(s.r2)));
  const double em = fontMetrics().height();
  p.setPen(Qt::NoPen);
  p.setBrush(style_.sun);
  p.drawEllipse(sun, style_.sun_em * em, style_.sun_em * em);
}

void TOrbitView::Paint(QPainter& p) {
  const TOrbitMapping m = Mapping();
  // The background with the trail on the ring (and, seen from Earth,
  // Mars's loop round Earth).
  p.drawPixmap(0, 0, TrailLayer(m));
  PaintTop(p, m);
}

void TOrbitView::PaintPicture(QPainter& p) const {
  const TOrbitMapping m = Mapping();
  p.save();
  // The layer's painter has the application's font, not the view's: so
  // has the picture's background.
  p.setFont(QFont());
  PaintBackgroundOn(p, m);
  TrailCache trail;
  PaintTrail(p, trail);
  p.restore();
  PaintTop(p, m);
}

TOrbitMapping TOrbitView::Mapping() const {
  const TOrbitState& s = *state_;
  const TPlanePoint earth = s.current ? s.current->earth : TPlanePoint{0, s.r1};
  return TOrbitMapping::For(ViewRect(rect()), s.r1, s.r2, frame_, earth);
}

void TOrbitView::PaintTop(QPainter& p, const TOrbitMapping& m) const {
  const TOrbitState& s = *state_;
  const QRectF view = rect();
  const TPlanePoint earth = s.current ? s.current->earth : TPlanePoint{0, s.r1};
  const QPointF centre = Q(m.centre);
  p.setRenderHint(QPainter::Antialiasing);
  if (frame_ == TOrbitFrame::kEarth) PaintOrbits(p, m);  // the Sun and the orbits move round Earth

  // The direction of the chart's angle 0 on the ring (it turns half round
  // when the line of sight points to the other side, as for an inner planet).
  const QPointF zero = Q(s.current ? RingPoint(m, ZeroDirection(s.tetax_0, s.current->earth, s.current->mars))
                                   : RingPoint(m, -s.tetax_0));
  p.setPen(QPen(style_.reference, 1.5));
  p.drawLine(zero, centre + (zero - centre) * 1.08);

  // Which way direct motion runs, where the line of sight meets the ring.
  const double em = fontMetrics().height();
  {
    const QString word = TOrbitWords::Words(TOrbitWords::kEast);
    const QFontMetricsF fm(font());
    const TPlanePoint mars_at = s.current ? s.current->mars : TPlanePoint{0, s.r2};
    const TEastLabel east =
        EastLabel(m, ViewRect(view), s.tetax_0, earth, mars_at, fm.horizontalAdvance(word), fm.height());
    p.setPen(QPen(style_.text, 1));
    const QPointF tail = Q(east.tail), head = Q(east.head), d = head - tail;
    p.drawLine(tail, head);
    const QPointF n(-d.y() * 0.3, d.x() * 0.3);
    p.drawLine(head, head - d * 0.35 + n);
    p.drawLine(head, head - d * 0.35 - n);
    // (Unclipped: a script's marks above or below the line, Devanagari's,
    // stand beyond the window font's line.)
    QRectF box(0, 0, fm.horizontalAdvance(word), fm.height());
    box.moveCenter(Q(east.text));
    tk::DrawNaturalText(p, box, Qt::AlignCenter | Qt::TextDontClip, word);
  }

  if (!s.current) return;
  const QPointF e = Q(m.ToPixel(s.current->earth));
  const QPointF mars = Q(m.ToPixel(s.current->mars));
  if (const auto mark = StarMark(m, s.current->earth, s.current->mars)) {
    // The line of sight from Earth through Mars, an arrow towards the
    // stars; and, seen from above the Sun, the same direction taken from
    // the ring's centre, dashed, ending at Mars's mark among the stars (the
    // two lines are parallel: the stars are too far for the step from the
    // Sun to Earth to matter). Seen from Earth the arrow points at the mark.
    const QPointF star = Q(*mark);
    if (const auto sight = SightOnRing(m, s.current->earth, s.current->mars)) {
      const QPointF tip = frame_ == TOrbitFrame::kSun ? mars + (Q(*sight) - mars) * 0.5 : Q(*sight);
      p.setPen(QPen(style_.sight, 1));
      p.drawLine(e, tip);
      const QPointF d = tip - e;
      const double length = numeric::Hypot(d.x(), d.y());
      if (length > 0) {
        const QPointF u = d / length, n(-u.y(), u.x());
        const double head = 0.35 * em;
        p.drawLine(tip, tip - head * u + 0.6 * head * n);
        p.drawLine(tip, tip - head * u - 0.6 * head * n);
      }
    }
    if (frame_ == TOrbitFrame::kSun) {
      // From the Sun's rim, so the Sun stays whole.
      const double rim = std::min(0.9, (style_.sun_em * em + 1) / m.ring);
      p.setPen(QPen(style_.sight, 1, Qt::DashLine));
      p.drawLine(centre + (star - centre) * rim, star);
    }
    p.setPen(QPen(style_.mars, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + (star - centre) * 0.95, centre + (star - centre) * 1.08);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(style_.earth);
  p.drawEllipse(e, style_.planet_em * em, style_.planet_em * em);
  p.setBrush(style_.mars);
  p.drawEllipse(mars, style_.planet_em * em, style_.planet_em * em);
  const QString angle = AngleShown(*s.current);
  if (!angle.isEmpty()) {
    const double corner = em / 2;
    p.setPen(style_.text);
    tk::DrawNaturalText(p, view.adjusted(corner, 0, -corner, -corner / 2), Qt::AlignBottom | Qt::AlignRight,
               angle + QStringLiteral("\u00B0"));
  }
}

void TOrbitView::mouseReleaseEvent(QMouseEvent* event) {
  // A click switches once it is clear that no second click makes it a
  // double click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    click_.start(QApplication::doubleClickInterval(), this);
  }
}

void TOrbitView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  click_.stop();
  emit OpenRequested();
}

void TOrbitView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != click_.timerId()) return;
  click_.stop();
  ToggleFrame();
}

}  // namespace mars
