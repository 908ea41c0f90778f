#pragma once
// The sky view's rules (the path of Mars on the sky below the orbits): which
// rectangle of degrees it shows for its paths, and how much it stretches
// latitude against longitude, with the number its caption says. Plain
// numbers and texts: the desktop's view and the web page (through the C
// interface) show the same rectangle and say the same stretch.

#include <optional>
#include <string>

namespace mars {

// A rectangle of the sky, degrees: longitude across (left < right),
// latitude up (bottom < top).
struct TSkyRect {
  double left = 0, right = 0, bottom = 0, top = 0;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  bool operator==(const TSkyRect&) const = default;
};

// The rectangle shown for the points of both paths, given one at a time
// (a point not finite is left out): every point with a margin of 5 % of the
// longitudes' span (at least half a degree) each side, and latitude 15 %
// beyond the largest one's size either way of the ecliptic, at least half a
// degree: so at least a degree high, the ecliptic in the middle.
class TSkyExtent {
 public:
  void Add(double longitude, double latitude);
  TSkyRect Shown() const;

 private:
  double left_ = 0, right_ = 0, top_ = 0.5;
  bool any_ = false;
};

// How many times taller than wide a degree is drawn when `shown` fills a
// plot of `plot_width` x `plot_height` pixels: 1 when latitude is to scale,
// and for an empty rectangle or plot.
double LatitudeStretch(const TSkyRect& shown, double plot_width, double plot_height);

// The stretch as the caption says it (two significant digits, as "2.5" or
// "12"), or nothing when latitude is within 5 % of the longitude scale and
// the caption says nothing of it.
std::optional<std::string> StretchText(double stretch);

}  // namespace mars
