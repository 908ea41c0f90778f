#pragma once
// The bright stars behind the real sky and the constellations' boundaries,
// from d3-celestial's data (its stars from the Hipparcos catalogue, its
// boundaries the IAU's; BSD-3-Clause), compiled in as a table that
// scripts/star-table writes: the stars to magnitude 5.0 at J2000, a proper
// name for those to magnitude 2.0. Precessed to the date of the view and
// turned into the ecliptic frame libnova gives the planet in (mean equator
// of date, libnova's obliquity), so the stars and the planet share one
// frame. Proper motion is not in the table: over a century it moves the
// fastest of these stars by under two arcminutes.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace mars::sky {

// J2000, degrees.
struct TCatalogueStar {
  double right_ascension = 0, declination = 0;
  float magnitude = 0;
  const char* name = "";  // a proper name, or empty
};
struct TBoundaryVertex {
  double right_ascension = 0, declination = 0;
};
struct TBoundaryPolygon {
  const char* abbreviation;
  const char* name;  // Latin, as the IAU names it
  int first, count;  // its vertices among the table's
};

// Brightest first.
std::span<const TCatalogueStar> CatalogueStars();

// A star on the sky of a date: geocentric ecliptic longitude [0, 360) and
// latitude, degrees, in RealMars's frame.
struct TStarPlace {
  double longitude = 0, latitude = 0;
  float magnitude = 0;
  std::string_view name;
};

// Every catalogue star on `julian_day`, brightest first.
std::vector<TStarPlace> StarsOfDate(double julian_day);

// The constellation (its Latin name) a J2000 direction lies in, or empty
// when none holds it (only at a pole, where the table's polygons do not
// close around it).
std::string_view ConstellationAt(double right_ascension, double declination);

// The same for an ecliptic place of date (as StarsOfDate gives them).
std::string_view ConstellationOfDate(double longitude, double latitude, double julian_day);

}  // namespace mars::sky
