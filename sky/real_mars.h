#pragma once
// Mars as it really is seen from Earth, from libnova's planetary theory
// (VSOP87): its apparent geocentric ecliptic place, its apparent diameter,
// and its elongation from the Sun. Nothing here is computed by formulas of
// our own beyond the angle arithmetic.

namespace mars::sky {

struct TRealMars {
  double longitude = 0;  // apparent geocentric ecliptic longitude, degrees [0, 360)
  double latitude = 0;   // ecliptic latitude, degrees
  double diameter = 0;   // apparent diameter, degrees
};

TRealMars RealMars(double julian_day);

// Mars's ecliptic longitude minus the Sun's, degrees in (-180, 180]: 180 at
// opposition.
double Elongation(double julian_day);

// The moment of the opposition nearest to `julian_day` (within about a
// synodic period), to a minute.
double NearestOpposition(double julian_day);

// a - b for longitudes, degrees in (-180, 180].
double LongitudeDifference(double a, double b);

}  // namespace mars::sky
