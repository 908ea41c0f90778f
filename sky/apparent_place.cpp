#include "sky/apparent_place.h"

#include <libnova/dynamical_time.h>
#include <libnova/earth.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>
#include <libnova/utility.h>

#include <cmath>
#include <numbers>

#include "sky/planet_theory.h"
#include "sky/real_mars.h"
#include "sky/vector_state.h"

namespace mars::sky {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecond = 1.0 / 3600;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The year (with its fraction) of a Julian day.
double Year(double julian_day) { return 2000 + (julian_day - 2451544.5) / 365.25; }

// The planet's geocentric ecliptic longitude and latitude of date, light
// time taken off (the planet where it was when the light left it), degrees.
struct TPlace {
  double longitude, latitude;
};
TPlace Geometric(TPlanet planet, double jde) {
  const TPlanetTheory& theory = Theory(planet);
  ln_helio_posn earth{};
  ln_get_earth_helio_coords(jde, &earth);
  const double ex = earth.R * std::cos(Radians(earth.B)) * std::cos(Radians(earth.L));
  const double ey = earth.R * std::cos(Radians(earth.B)) * std::sin(Radians(earth.L));
  const double ez = earth.R * std::sin(Radians(earth.B));
  double light_time = 0;
  TPlace place{};
  // Three rounds settle the light time to far below a second.
  for (int round = 0; round < 3; ++round) {
    ln_helio_posn planet_place{};
    theory.heliocentric(jde - light_time, &planet_place);
    const double x = planet_place.R * std::cos(Radians(planet_place.B)) * std::cos(Radians(planet_place.L)) - ex;
    const double y = planet_place.R * std::cos(Radians(planet_place.B)) * std::sin(Radians(planet_place.L)) - ey;
    const double z = planet_place.R * std::sin(Radians(planet_place.B)) - ez;
    light_time = ln_get_light_time(std::sqrt(x * x + y * y + z * z));
    place = {Degrees(std::atan2(y, x)), Degrees(std::atan2(z, std::hypot(x, y)))};
  }
  return place;
}

}  // namespace

double DeltaT(double julian_day_ut) {
  const double y = Year(julian_day_ut);
  if (y < 1986) return ln_get_dynamical_time_diff(julian_day_ut);
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

double ApparentElongation(double julian_day_ut) { return ApparentElongation(TPlanet::kMars, julian_day_ut); }

double ApparentElongation(TPlanet planet, double julian_day_ut) {
  const auto lock = LockTheory();
  CleanUpperVectorState();
  const double jde = julian_day_ut + DeltaT(julian_day_ut) / 86400;
  // The Sun: geometric (FK5), less the aberration. The nutation in
  // longitude is the same for both and left out of the difference.
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jde, &sun);
  const double sun_apparent = sun.L - 20.4898 * kArcsecond / sun.R;
  // The planet: light time, then the annual aberration (Meeus, Astronomical
  // Algorithms, 23.2), with the Sun's true longitude, the eccentricity of
  // Earth's orbit and the longitude of its perihelion.
  const TPlace place = Geometric(planet, jde);
  const double t = (jde - kJ2000) / 36525;
  const double kappa = 20.49552 * kArcsecond;
  const double e = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
  const double perihelion = 102.93735 + t * (1.71946 + t * 0.00046);
  const double aberration = (-kappa * std::cos(Radians(sun.L - place.longitude)) +
                             e * kappa * std::cos(Radians(perihelion - place.longitude))) /
                            std::cos(Radians(place.latitude));
  return LongitudeDifference(place.longitude + aberration, sun_apparent);
}

}  // namespace mars::sky
