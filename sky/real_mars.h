#pragma once
// Mars as it really is seen from Earth, from libnova's planetary theory
// (VSOP87): its geocentric ecliptic place, its apparent diameter, and the
// moment of an opposition (sky/apparent_place for the apparent longitudes
// that define it).

namespace mars::sky {

struct TRealMars {
  // Geocentric ecliptic longitude, equinox of date, light time taken off,
  // without nutation and aberration (libnova's place), degrees [0, 360).
  double longitude = 0;
  double latitude = 0;   // ecliptic latitude, degrees
  double diameter = 0;   // apparent diameter, degrees
};

TRealMars RealMars(double julian_day);

// The moment of the opposition nearest to `julian_day` (within about a
// synodic period), to a second: the apparent geocentric longitudes of date
// of the Sun and Mars differ by 180 degrees (ApparentElongation). Times are
// Julian days in UT.
double NearestOpposition(double julian_day);

// The first opposition on or after `julian_day` (a Julian day in UT).
double NextOpposition(double julian_day);

// The oppositions one after another from a day on, each to a minute: the
// first on or after the day, then each following one, searched where it
// must be (764 to 810 days after the one before).
class TOppositions {
 public:
  explicit TOppositions(double julian_day) : from_(julian_day) {}
  double Next();

 private:
  double from_;
  bool started_ = false;
};

// a - b for longitudes, degrees in (-180, 180].
double LongitudeDifference(double a, double b);

}  // namespace mars::sky
