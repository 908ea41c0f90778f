#include "sky/star_catalogue.h"

#include <libnova/precession.h>
#include <libnova/transform.h>
#include <libnova/utility.h>

#include <cmath>
#include <iterator>

#include "model/text/translate.h"  // the constellations' names are marked for the catalogs

namespace mars::sky {
namespace {

#include "sky/star_catalogue_data.inc"

constexpr double kJ2000 = 2451545.0;

// Whether a polygon of (right ascension, declination) vertices holds a
// point: its edges drawn straight in those coordinates, as the boundaries
// run (along hour circles and parallels of 1875, near enough at J2000);
// right ascensions unwrapped along the polygon so one across 0h closes.
// One whose walk goes once round the sky (Ursa Minor's, Octans') holds a
// pole: it is closed through that pole.
bool Holds(const TBoundaryPolygon& polygon, double right_ascension, double declination) {
  const TBoundaryVertex* v = kBoundaryVertices + polygon.first;
  const auto unwrapped = [](double a, double near) { return a + 360 * std::round((near - a) / 360); };
  // The last vertex, unwrapped as the walk along the polygon reaches it.
  double last = v[0].right_ascension;
  double declinations = 0;
  for (int i = 1; i < polygon.count; ++i) {
    last = unwrapped(v[i].right_ascension, last);
    declinations += v[i].declination;
  }
  const bool round_a_pole = std::abs(last - v[0].right_ascension) > 180;
  const double pole = declinations > 0 ? 90 : -90;
  for (const double shift : {-360.0, 0.0, 360.0}) {
    const double x = right_ascension + shift;
    bool inside = false;
    const auto edge = [&](double x0, double y0, double x1, double y1) {
      if ((y1 > declination) != (y0 > declination) && x < x0 + (declination - y0) / (y1 - y0) * (x1 - x0)) {
        inside = !inside;
      }
    };
    double x0 = v[0].right_ascension, y0 = v[0].declination;
    for (int i = 1; i < polygon.count; ++i) {
      const double x1 = unwrapped(v[i].right_ascension, x0);
      edge(x0, y0, x1, v[i].declination);
      x0 = x1;
      y0 = v[i].declination;
    }
    if (round_a_pole) {
      edge(x0, y0, x0, pole);
      edge(x0, pole, v[0].right_ascension, pole);
      edge(v[0].right_ascension, pole, v[0].right_ascension, v[0].declination);
    } else {
      edge(x0, y0, v[0].right_ascension, v[0].declination);
    }
    if (inside) return true;
  }
  return false;
}

}  // namespace

std::span<const TCatalogueStar> CatalogueStars() { return kCatalogueStars; }

std::vector<TStarPlace> StarsOfDate(double julian_day) {
  std::vector<TStarPlace> places;
  places.reserve(std::size(kCatalogueStars));
  for (const TCatalogueStar& star : kCatalogueStars) {
    ln_equ_posn mean{star.right_ascension, star.declination};
    ln_equ_posn of_date{};
    ln_get_equ_prec2(&mean, kJ2000, julian_day, &of_date);
    ln_lnlat_posn ecliptic{};
    ln_get_ecl_from_equ(&of_date, julian_day, &ecliptic);
    places.push_back({std::fmod(ecliptic.lng + 360.0, 360.0), ecliptic.lat, star.magnitude, star.name});
  }
  return places;
}

std::string_view ConstellationAt(double right_ascension, double declination) {
  if (!std::isfinite(right_ascension) || !std::isfinite(declination)) return {};
  right_ascension = std::fmod(std::fmod(right_ascension, 360.0) + 360.0, 360.0);
  for (const TBoundaryPolygon& polygon : kBoundaryPolygons) {
    if (Holds(polygon, right_ascension, declination)) return polygon.name;
  }
  return {};
}

std::string_view ConstellationOfDate(double longitude, double latitude, double julian_day) {
  if (!std::isfinite(longitude) || !std::isfinite(latitude) || !std::isfinite(julian_day)) return {};
  ln_lnlat_posn ecliptic{longitude, latitude};
  ln_equ_posn of_date{};
  ln_get_equ_from_ecl(&ecliptic, julian_day, &of_date);
  ln_equ_posn mean{};
  ln_get_equ_prec2(&of_date, julian_day, kJ2000, &mean);
  return ConstellationAt(mean.ra, mean.dec);
}

}  // namespace mars::sky
