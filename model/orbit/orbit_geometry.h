#pragma once
// The geometry of the orbit view, as plain functions of the model's planet
// places: where each thing is drawn, in pixels of a view of any size. No
// painting here, and nothing of a toolkit: the desktop's view and the web
// page (through the C interface) draw from the same numbers.
//
// Two frames: seen from above the Sun (the Sun at the centre, both orbits
// round it), or from Earth (Earth at the centre; the Sun and Mars move round
// it, and Mars traces its loop). Around either a ring of "fixed stars": the
// line of sight from Earth through Mars is carried on to it. World units are
// the model's lengths; the first axis points right, the second down (Earth
// and Mars below the Sun at opposition). So the orbits are seen from the
// north of their plane, the planets going round counter-clockwise as in
// the usual drawings, and at the bottom of the ring, where the sight points
// around opposition, direct motion (the chart's angle growing) runs to the
// right, as on the chart.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/orbit/apparent_position.h"

namespace mars {

enum class TOrbitFrame { kSun, kEarth };

// A point of the view, in pixels: the first axis to the right, the second
// down.
struct TViewPoint {
  double x = 0;
  double y = 0;
  bool operator==(const TViewPoint&) const = default;
};

// A view's rectangle, in pixels.
struct TViewRect {
  double left = 0, top = 0, width = 0, height = 0;
  TViewPoint Centre() const { return {left + width / 2, top + height / 2}; }
};

// World -> pixels: the centre of the frame at the centre of `view`; the
// largest distance the frame can show (the larger orbit, or both radii added
// seen from Earth) fills `kOrbitFill` of the star ring's radius, and the ring
// `kRingFill` of the half of the view's smaller side. Any radii (0, negative,
// equal, 1e300) give a finite, non-zero scale.
struct TOrbitMapping {
  static constexpr double kRingFill = 0.88;
  static constexpr double kOrbitFill = 0.8;

  TViewPoint centre;   // pixels
  double ring = 1;     // radius of the star ring, pixels
  double half_reach = 1;  // half the world length shown at kOrbitFill of the ring
  TPlanePoint origin;  // the world point at the centre (the Sun, or Earth)

  static TOrbitMapping For(const TViewRect& view, double r1, double r2, TOrbitFrame frame,
                           const TPlanePoint& earth);
  // Lengths are divided by the reach before they are scaled, so neither
  // 1e308 nor 1e-320 leaves the double range.
  double Pixels(double length) const { return length / 2 / half_reach * (kOrbitFill * ring); }
  TViewPoint ToPixel(const TPlanePoint& world) const;
};

// Where the line of sight from `earth` through `mars` meets the star ring,
// in pixels; nothing when Earth and Mars coincide.
std::optional<TViewPoint> SightOnRing(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars);

// The point of the ring in the direction `degrees` from the centre (0 down,
// along the second axis, growing towards the first, as the angle does).
TViewPoint RingPoint(const TOrbitMapping& m, double degrees);

// The stars are at infinity: Mars stands among them in the direction of the
// line of sight, whichever point it is seen from. So the star ring marks
// Mars at the point in that direction from the ring's centre (not where the
// line from Earth happens to cross the ring), and its trail turns back
// exactly when the chart's bubble does.
//
// The direction from `earth` to `mars`, degrees as RingPoint takes them
// (0 along the second axis, growing towards the first), in (-180, 180];
// nothing when the two coincide or lie beyond the double range apart.
std::optional<double> SightDirection(const TPlanePoint& earth, const TPlanePoint& mars);

// The direction of the chart's angle 0 on the ring for that line of sight.
// The chart's angle is arctan(x / y) + tetax_0 with the one-argument arc
// tangent, so it measures from the second axis when the sight points to
// its positive side (y >= 0, an outer planet near opposition), and from the
// opposite direction when it points to the negative side (an inner planet
// near inferior conjunction).
double ZeroDirection(double tetax_0, const TPlanePoint& earth, const TPlanePoint& mars);

// Mars's mark among the stars: the ring's point in the sight's direction
// from the ring's centre, in pixels; nothing where there is no direction.
std::optional<TViewPoint> StarMark(const TOrbitMapping& m, const TPlanePoint& earth, const TPlanePoint& mars);

// Which way east runs, written where the line of sight meets the ring: an
// arrow just outside the ring in the sight's direction, along the ring the
// way Mars's mark moves when the chart's angle grows (the sight's direction
// growing: counter-clockwise, so to the right at the bottom of the ring, as
// for an outer planet near opposition, and to the left at the top, as for an
// inner planet near inferior conjunction), and after its head, the way it
// points, the centre of the word's box (`text_width` x `text_height`
// pixels). Arrow and word are moved together as far as it takes to keep both
// within `view` (a small view leaves no room outside the ring at its edge).
// Without a line of sight (the planets coincide), at the chart's angle 0.
struct TEastLabel {
  TViewPoint tail, head;  // the arrow
  TViewPoint text;        // the centre of the word
};
TEastLabel EastLabel(const TOrbitMapping& m, const TViewRect& view, double tetax_0, const TPlanePoint& earth,
                     const TPlanePoint& mars, double text_width, double text_height);

// One position the slider showed.
struct TOrbitSample {
  TPlanePoint earth;
  TPlanePoint mars;
  std::int64_t position = 0;  // the slider's position
};

// Whether the trail joins two samples with a line: only samples of
// neighbouring slider positions are joined, so a jump (End, then Home)
// leaves a gap instead of a chord across the ring.
bool Joined(const TOrbitSample& before, const TOrbitSample& after);

// The positions shown since the last "Animate" or parameter change, oldest
// first; at most kLimit (the oldest go first).
class TOrbitTrail {
 public:
  static constexpr std::size_t kLimit = 20000;
  void Add(const TOrbitSample& sample);
  void Clear();
  const std::vector<TOrbitSample>& Samples() const { return samples_; }
  // Changes whenever samples are taken away (a clear, or the oldest going),
  // so that whoever keeps something per sample knows to start again.
  std::uint64_t Generation() const { return generation_; }

 private:
  std::vector<TOrbitSample> samples_;
  std::uint64_t generation_ = 0;
};

}  // namespace mars
