// The bright stars' places of date against the Swiss Ephemeris' fixed
// stars (its own catalogue, with proper motion, precessed by its own
// theory): mean ecliptic of date, without nutation, aberration and light
// deflection, the frame of libnova's planet the sky view draws them with.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sky/calendar.h"
#include "sky/real_mars.h"
#include "sky/star_catalogue.h"

namespace mars::sky {
namespace {

// Our table holds J2000 places without proper motion: the fastest of these
// stars (Pollux, 0.63"/year) has moved some 22" by 2035, 63" by 2100.
constexpr double kTolerance = 30.0 / 3600;  // degrees, for the dates to 2040

TEST(StarReference, BrightStarsOfDateAgreeWithTheSwissEphemeris) {
  std::string folder = MARS_SWISS_EPHEMERIS_FOLDER;
  swe_set_ephe_path(folder.data());
  const std::vector<TStarPlace> stars2000 = StarsOfDate(2451545.0);
  for (const char* date : {"1990-06-01", "2027-02-19", "2035-09-15"}) {
    const double julian_day = JulianDay(*ParseDate(date));
    const std::vector<TStarPlace> ours = StarsOfDate(julian_day);
    for (const char* name : {"Regulus", "Spica", "Antares", "Aldebaran", "Pollux", "Fomalhaut"}) {
      SCOPED_TRACE(std::string(date) + " " + name);
      const auto star = std::find_if(ours.begin(), ours.end(), [&](const TStarPlace& s) { return s.name == name; });
      ASSERT_NE(star, ours.end());
      char star_name[SE_MAX_STNAME * 2 + 1] = "";
      std::string(name).copy(star_name, sizeof star_name - 1);
      double place[6];
      char error[AS_MAXCH] = "";
      constexpr int32_t kMeanOfDate = SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
      ASSERT_GE(swe_fixstar2_ut(star_name, julian_day, kMeanOfDate, place, error), 0) << error;
      EXPECT_NEAR(LongitudeDifference(star->longitude, place[0]) * std::cos(place[1] * M_PI / 180), 0, kTolerance);
      EXPECT_NEAR(star->latitude, place[1], kTolerance);
      // Precession moves them along the ecliptic, some 50" a year: a test
      // that a star of date is not just its J2000 place.
      const std::size_t i = static_cast<std::size_t>(star - ours.begin());
      EXPECT_GT(std::abs(LongitudeDifference(star->longitude, stars2000[i].longitude)), 0.1);
    }
  }
  swe_close();
}

// Mars's constellation at its oppositions, from the reference's own place
// of Mars (J2000 equator, astrometric) and from libnova's of date.
TEST(StarReference, MarsIsInTheSameConstellationAsTheSwissEphemerisPlacesIt) {
  std::string folder = MARS_SWISS_EPHEMERIS_FOLDER;
  swe_set_ephe_path(folder.data());
  for (const auto& [date, constellation] : {std::pair{"2027-02-19", "Leo"}, std::pair{"2035-09-15", "Aquarius"}}) {
    SCOPED_TRACE(date);
    const double julian_day = JulianDay(*ParseDate(date));
    double place[6];
    char error[AS_MAXCH] = "";
    ASSERT_GE(swe_calc_ut(julian_day, SE_MARS, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_J2000 | SEFLG_ASTROMETRIC, place,
                          error),
              0)
        << error;
    EXPECT_EQ(ConstellationAt(place[0], place[1]), constellation);
    const TRealMars mars = RealMars(julian_day);
    EXPECT_EQ(ConstellationOfDate(mars.longitude, mars.latitude, julian_day), constellation);
  }
  swe_close();
}

}  // namespace
}  // namespace mars::sky
