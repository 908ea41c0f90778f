#include "model/orbit/orbit_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/numeric/double_functions.h"

namespace mars {
namespace {

// Half the distance the frame must show (halves: both radii of 1e308 added
// stay finite), never 0.
double HalfReach(double r1, double r2, TOrbitFrame frame) {
  const double a = std::fabs(r1) / 2, b = std::fabs(r2) / 2;
  const double half = frame == TOrbitFrame::kSun ? std::max(a, b) : a + b;
  return half > 0 ? half : 1;
}

}  // namespace

TOrbitMapping TOrbitMapping::For(const TViewRect& view, double r1, double r2, TOrbitFrame frame,
                                 const TPlanePoint& earth) {
  TOrbitMapping m;
  m.centre = view.Centre();
  m.ring = std::max(1.0, kRingFill * std::min(view.width, view.height) / 2);
  m.half_reach = HalfReach(r1, r2, frame);
  m.origin = frame == TOrbitFrame::kEarth ? earth : TPlanePoint{};
  return m;
}

TViewPoint TOrbitMapping::ToPixel(const TPlanePoint& world) const {
  return {centre.x + Pixels(world.x) - Pixels(origin.x), centre.y + Pixels(world.y) - Pixels(origin.y)};
}

std::optional<TViewPoint> SightOnRing(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars) {
  // In pixels, where every point of the frame lies within the ring.
  const TViewPoint e = m.ToPixel(earth), to = m.ToPixel(mars);
  const double dx = to.x - e.x, dy = to.y - e.y;
  const double length = numeric::Hypot(dx, dy);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  const double ux = dx / length, uy = dy / length;
  // |e - c + s u| = ring, s > 0: the ray from inside the ring meets it once.
  const double px = e.x - m.centre.x, py = e.y - m.centre.y;
  const double b = px * ux + py * uy;
  const double c = px * px + py * py - m.ring * m.ring;
  const double s = -b + std::sqrt(std::max(0.0, b * b - c));
  return TViewPoint{e.x + s * ux, e.y + s * uy};
}

TViewPoint RingPoint(const TOrbitMapping& m, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  if (!std::isfinite(a)) return {m.centre.x, m.centre.y + m.ring};
  return {m.centre.x + m.ring * numeric::Sin(a), m.centre.y + m.ring * numeric::Cos(a)};
}

std::optional<double> SightDirection(const TPlanePoint& earth, const TPlanePoint& mars) {
  // Halves, so two coordinates of opposite sign near the double range do
  // not overflow their difference.
  const double dx = mars.x / 2 - earth.x / 2, dy = mars.y / 2 - earth.y / 2;
  if ((dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  return numeric::ArcTan2(dx, dy) * 180 / std::numbers::pi;
}

double ZeroDirection(double tetax_0, const TPlanePoint& earth, const TPlanePoint& mars) {
  return mars.y / 2 - earth.y / 2 < 0 ? 180 - tetax_0 : -tetax_0;
}

std::optional<TViewPoint> StarMark(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars) {
  const auto direction = SightDirection(earth, mars);
  if (!direction) return std::nullopt;
  return RingPoint(m, *direction);
}

TEastLabel EastLabel(const TOrbitMapping& m, const TViewRect& view, double tetax_0, const TPlanePoint& earth,
                     const TPlanePoint& mars, double text_width, double text_height) {
  const double degrees = SightDirection(earth, mars).value_or(ZeroDirection(tetax_0, earth, mars));
  // The unit vectors out from the centre and along the ring (RingPoint's
  // derivative): the mark moves along `t` as the direction grows.
  const TViewPoint on_ring = RingPoint(m, degrees);
  const double ux = (on_ring.x - m.centre.x) / m.ring, uy = (on_ring.y - m.centre.y) / m.ring;
  const double tx = uy, ty = -ux;
  const double w = std::isfinite(text_width) ? std::max(0.0, text_width) : 0;
  const double h = std::isfinite(text_height) ? std::max(0.0, text_height) : 0;
  // Beyond Mars's mark (1.08 of the ring's radius), the arrow as long as
  // the word is high and a half; the word after its head.
  const double out = 1.08 * m.ring + 0.5 * h, half = 0.8 * h;
  const TViewPoint at{m.centre.x + out * ux, m.centre.y + out * uy};
  TEastLabel label;
  label.tail = {at.x - half * tx, at.y - half * ty};
  label.head = {at.x + half * tx, at.y + half * ty};
  const double after = 0.3 * h + std::fabs(tx) * w / 2 + std::fabs(ty) * h / 2;
  label.text = {label.head.x + after * tx, label.head.y + after * ty};
  // All of it within the view: the box round arrow and word, moved in.
  const double left = std::min({label.tail.x, label.head.x, label.text.x - w / 2});
  const double right = std::max({label.tail.x, label.head.x, label.text.x + w / 2});
  const double top = std::min({label.tail.y, label.head.y, label.text.y - h / 2});
  const double bottom = std::max({label.tail.y, label.head.y, label.text.y + h / 2});
  const auto shift = [](double low, double high, double from, double to) {
    if (!(high - low <= to - from)) return (from + to) / 2 - (low + high) / 2;  // larger than the view: centred
    return low < from ? from - low : high > to ? to - high : 0.0;
  };
  const double dx = shift(left, right, view.left, view.left + view.width);
  const double dy = shift(top, bottom, view.top, view.top + view.height);
  for (TViewPoint* p : {&label.tail, &label.head, &label.text}) {
    p->x += dx;
    p->y += dy;
  }
  return label;
}

bool Joined(const TOrbitSample& before, const TOrbitSample& after) {
  const std::int64_t step = after.position - before.position;
  return step == 1 || step == -1 || step == 0;
}

void TOrbitTrail::Add(const TOrbitSample& sample) {
  if (samples_.size() >= kLimit) {
    samples_.erase(samples_.begin(), samples_.begin() + kLimit / 2);
    ++generation_;
  }
  samples_.push_back(sample);
}

void TOrbitTrail::Clear() {
  samples_.clear();
  ++generation_;
}

}  // namespace mars
