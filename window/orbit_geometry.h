#pragma once
// The geometry of the orbit view, as plain functions of the model's planet
// places: no painting here.
//
// Two frames: seen from above the Sun (the Sun at the centre, both orbits
// round it), or from Earth (Earth at the centre; the Sun and Mars move round
// it, and Mars traces its loop). Around either a ring of "fixed stars": the
// line of sight from Earth through Mars is carried on to it. World units are
// the model's lengths; the second axis points up, the first to the right.

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

#include "model/apparent_position.h"

namespace mars {

enum class TOrbitFrame { kSun, kEarth };

// World -> pixels: the centre of the frame at the centre of `view`; the
// largest distance the frame can show (the larger orbit, or both radii added
// seen from Earth) fills `kOrbitFill` of the star ring's radius, and the ring
// `kRingFill` of the half of the view's smaller side. Any radii (0, negative,
// equal, 1e300) give a finite, non-zero scale.
struct TOrbitMapping {
  static constexpr double kRingFill = 0.88;
  static constexpr double kOrbitFill = 0.8;

  QPointF centre;      // pixels
  double scale = 1;    // pixels per world unit
  double ring = 1;     // radius of the star ring, pixels
  TPlanePoint origin;  // the world point at the centre (the Sun, or Earth)

  static TOrbitMapping For(const QRectF& view, double r1, double r2, TOrbitFrame frame,
                           const TPlanePoint& earth);
  QPointF ToPixel(const TPlanePoint& world) const;
};

// Where the line of sight from `earth` through `mars` meets the star ring,
// in pixels; nothing when Earth and Mars coincide.
std::optional<QPointF> SightOnRing(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars);

// The point of the ring in the direction `degrees` from the centre (0 up,
// growing towards the first axis, as the angle does).
QPointF RingPoint(const TOrbitMapping& m, double degrees);

// One position the slider showed.
struct TOrbitSample {
  TPlanePoint earth;
  TPlanePoint mars;
};

// The positions shown since the last "Animate" or parameter change, oldest
// first; at most kLimit (the oldest go first).
class TOrbitTrail {
 public:
  static constexpr std::size_t kLimit = 20000;
  void Add(const TOrbitSample& sample);
  void Clear() { samples_.clear(); }
  const std::vector<TOrbitSample>& Samples() const { return samples_; }

 private:
  std::vector<TOrbitSample> samples_;
};

// The trail in pixels for the frame: the line-of-sight points on the ring,
// and (seen from Earth) Mars's places round Earth, the loop.
std::vector<QPointF> RingTrail(const TOrbitTrail& trail, const QRectF& view, double r1, double r2,
                               TOrbitFrame frame);
std::vector<QPointF> LoopTrail(const TOrbitTrail& trail, const QRectF& view, double r1, double r2);

}  // namespace mars
