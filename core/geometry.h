#pragma once
// Points and rectangles in pixels, for rules that know nothing of a toolkit:
// the first axis to the right, the second down. A rectangle behaves as the
// toolkit's does (its right edge is left + width, computed so), so a rule
// gives the same answers whichever side it is called from.

namespace core {

struct TPoint {
  double x = 0;
  double y = 0;
  bool operator==(const TPoint&) const = default;
  TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TRect&) const = default;

  // The rectangle from `a` to `b` (its size negative where b lies before a).
  static TRect FromCorners(TPoint a, TPoint b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  // The same rectangle with a size of no negative side.
  TRect Normalized() const {
    TRect r = *this;
    if (r.width < 0) {
      r.left += r.width;
      r.width = -r.width;
    }
    if (r.height < 0) {
      r.top += r.height;
      r.height = -r.height;
    }
    return r;
  }
  // True for a point on or inside the edges (of the normalized rectangle,
  // its edges computed from this one's); an empty rectangle holds none.
  bool Contains(TPoint p) const {
    double l = left, r = left;
    (width < 0 ? l : r) += width;
    if (l == r || p.x < l || p.x > r) return false;
    double t = top, b = top;
    (height < 0 ? t : b) += height;
    return t != b && p.y >= t && p.y <= b;
  }
  // True when the two rectangles overlap in more than an edge; an empty one
  // overlaps none.
  bool Intersects(const TRect& o) const {
    double l1 = left, r1 = left;
    (width < 0 ? l1 : r1) += width;
    double l2 = o.left, r2 = o.left;
    (o.width < 0 ? l2 : r2) += o.width;
    if (l1 == r1 || l2 == r2 || l1 >= r2 || l2 >= r1) return false;
    double t1 = top, b1 = top;
    (height < 0 ? t1 : b1) += height;
    double t2 = o.top, b2 = o.top;
    (o.height < 0 ? t2 : b2) += o.height;
    return t1 != b1 && t2 != b2 && t1 < b2 && t2 < b1;
  }
};

}  // namespace core
