#include "window/orbit_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mars {
namespace {

// The distance the frame must show, never 0 nor infinite.
double Reach(double r1, double r2, TOrbitFrame frame) {
  const double a = std::fabs(r1), b = std::fabs(r2);
  double reach = frame == TOrbitFrame::kSun ? std::max(a, b) : a / 2 + b / 2;  // halves: no overflow
  if (frame == TOrbitFrame::kEarth) reach *= 2;
  if (!std::isfinite(reach)) reach = std::numeric_limits<double>::max();
  return reach > 0 ? reach : 1;
}

TPlanePoint Minus(const TPlanePoint& a, const TPlanePoint& b) {
  // Halves first: two radii of 1e308 stay finite.
  return {(a.x / 2 - b.x / 2) * 2, (a.y / 2 - b.y / 2) * 2};
}

}  // namespace

TOrbitMapping TOrbitMapping::For(const QRectF& view, double r1, double r2, TOrbitFrame frame,
                                 const TPlanePoint& earth) {
  TOrbitMapping m;
  m.centre = view.center();
  m.ring = std::max(1.0, kRingFill * std::min(view.width(), view.height()) / 2);
  m.scale = kOrbitFill * m.ring / Reach(r1, r2, frame);
  m.origin = frame == TOrbitFrame::kEarth ? earth : TPlanePoint{};
  return m;
}

QPointF TOrbitMapping::ToPixel(const TPlanePoint& world) const {
  const TPlanePoint d = Minus(world, origin);
  return {centre.x() + d.x * scale, centre.y() - d.y * scale};
}

std::optional<QPointF> SightOnRing(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars) {
  // In pixels, where every point of the frame lies within the ring.
  const QPointF e = m.ToPixel(earth);
  const QPointF d = m.ToPixel(mars) - e;
  const double length = std::hypot(d.x(), d.y());
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  const QPointF u = d / length;
  // |e - c + s u| = ring, s > 0: the ray from inside the ring meets it once.
  const QPointF p = e - m.centre;
  const double b = QPointF::dotProduct(p, u);
  const double c = QPointF::dotProduct(p, p) - m.ring * m.ring;
  const double s = -b + std::sqrt(std::max(0.0, b * b - c));
  return e + s * u;
}

QPointF RingPoint(const TOrbitMapping& m, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  if (!std::isfinite(a)) return m.centre + QPointF(0, -m.ring);
  return m.centre + QPointF(m.ring * std::sin(a), -m.ring * std::cos(a));
}

void TOrbitTrail::Add(const TOrbitSample& sample) {
  if (samples_.size() >= kLimit) samples_.erase(samples_.begin(), samples_.begin() + kLimit / 2);
  samples_.push_back(sample);
}

std::vector<QPointF> RingTrail(const TOrbitTrail& trail, const QRectF& view, double r1, double r2,
                               TOrbitFrame frame) {
  std::vector<QPointF> points;
  points.reserve(trail.Samples().size());
  for (const TOrbitSample& s : trail.Samples()) {
    const TOrbitMapping m = TOrbitMapping::For(view, r1, r2, frame, s.earth);
    if (const auto p = SightOnRing(m, s.earth, s.mars)) points.push_back(*p);
  }
  return points;
}

std::vector<QPointF> LoopTrail(const TOrbitTrail& trail, const QRectF& view, double r1, double r2) {
  std::vector<QPointF> points;
  points.reserve(trail.Samples().size());
  for (const TOrbitSample& s : trail.Samples()) {
    points.push_back(TOrbitMapping::For(view, r1, r2, TOrbitFrame::kEarth, s.earth).ToPixel(s.mars));
  }
  return points;
}

}  // namespace mars
