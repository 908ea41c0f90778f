#pragma once
// A planet as it really is seen from Earth, from libnova's planetary
// theory (VSOP87): its geocentric ecliptic place, its apparent diameter and
// distance, and the moments of its events: the oppositions of Mars and the
// planets beyond, the inferior conjunctions of Mercury and Venus
// (sky/apparent_place for the apparent longitudes that define them).

#include "sky/planet.h"

namespace mars::sky {

struct TRealPlanet {
  // Geocentric ecliptic longitude, equinox of date, light time taken off,
  // without nutation and aberration (libnova's place), degrees [0, 360).
  double longitude = 0;
  double latitude = 0;   // ecliptic latitude, degrees
  double diameter = 0;   // apparent diameter (equatorial), degrees
  double distance = 0;   // from Earth, AU
};
using TRealMars = TRealPlanet;

TRealPlanet RealPlanet(TPlanet planet, double julian_day);
inline TRealMars RealMars(double julian_day) { return RealPlanet(TPlanet::kMars, julian_day); }

// The moment of the planet's event (opposition, or inferior conjunction)
// nearest to `julian_day` (within about half its synodic period), to a
// second; the first on or after `julian_day`. Julian days in UT.
double NearestEvent(TPlanet planet, double julian_day);
double NextEvent(TPlanet planet, double julian_day);

// The events one after another from a day on, each to a minute: the first
// on or after the day, then each following one, searched where it must be
// (TPlanetFacts's shortest to longest time after the one before).
class TEvents {
 public:
  TEvents(TPlanet planet, double julian_day) : planet_(planet), from_(julian_day) {}
  double Next();
  TPlanet Planet() const { return planet_; }

 private:
  TPlanet planet_;
  double from_;
  bool started_ = false;
};

// The moment of the opposition nearest to `julian_day` (within about a
// synodic period), to a second: the apparent geocentric longitudes of date
// of the Sun and Mars differ by 180 degrees (ApparentElongation). Times are
// Julian days in UT.
inline double NearestOpposition(double julian_day) { return NearestEvent(TPlanet::kMars, julian_day); }

// The first opposition on or after `julian_day` (a Julian day in UT).
inline double NextOpposition(double julian_day) { return NextEvent(TPlanet::kMars, julian_day); }

// Mars's oppositions one after another (764 to 810 days apart).
class TOppositions : public TEvents {
 public:
  explicit TOppositions(double julian_day) : TEvents(TPlanet::kMars, julian_day) {}
};

// Where the planet comes nearest Earth around an event (within a few days
// for Mars, hours for most): the moment (to a minute), the distance in AU
// and the apparent diameter then, in arcseconds.
struct TClosestApproach {
  double julian_day = 0;
  double distance = 0;
  double diameter = 0;
};
TClosestApproach ClosestApproach(TPlanet planet, double event);

// a - b for longitudes, degrees in (-180, 180].
double LongitudeDifference(double a, double b);

}  // namespace mars::sky
