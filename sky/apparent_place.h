#pragma once
// Apparent geocentric ecliptic longitudes of date, as almanacs define the
// moment of an opposition (the Sun's and the planet's apparent longitudes
// differ by 180 degrees) and of an inferior conjunction (they are equal).
// Both from libnova's planetary theory (VSOP87), corrected alike: light
// time for the planet, the annual aberration for both (the Sun's
// -20.4898"/R, the planet's by Meeus's formula 23.2), and the nutation in
// longitude for both; evaluated in dynamical time (TT).

#include "sky/planet.h"

namespace mars::sky {

// TT - UT in seconds at a Julian day in UT: Espenak and Meeus's polynomials
// from 1986 to 2150 and their long-term parabola after, libnova's own
// before 1986.
double DeltaT(double julian_day_ut);

// Mars's apparent longitude minus the Sun's, degrees in (-180, 180]; the
// time a Julian day in UT.
double ApparentElongation(double julian_day_ut);
// The same for any planet.
double ApparentElongation(TPlanet planet, double julian_day_ut);

}  // namespace mars::sky
