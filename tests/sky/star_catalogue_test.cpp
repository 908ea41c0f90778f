// The bright stars' table and the constellations' boundaries.
#include "sky/star_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sky/calendar.h"
#include "sky/real_mars.h"

namespace mars::sky {
namespace {

TEST(StarCatalogue, HoldsTheStarsToMagnitudeFiveBrightestFirstWithTheBrightestNamed) {
  const auto stars = CatalogueStars();
  ASSERT_GT(stars.size(), 1500u);  // some 1600 stars to magnitude 5
  EXPECT_EQ(std::string(stars[0].name), "Sirius");
  int named = 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    EXPECT_LE(stars[i].magnitude, 5.0f);
    if (i > 0) {
      EXPECT_LE(stars[i - 1].magnitude, stars[i].magnitude);
    }
    if (*stars[i].name != '\0') ++named;
  }
  EXPECT_GT(named, 40);
}

// Each star falls in exactly one constellation: the
// boundaries neither overlap nor leave gaps, across 0h as elsewhere.
TEST(StarCatalogue, EveryStarLiesInAConstellation) {
  for (const TCatalogueStar& star : CatalogueStars()) {
    EXPECT_FALSE(ConstellationAt(star.right_ascension, star.declination).empty())
        << star.right_ascension << " " << star.declination;
  }
}

TEST(StarCatalogue, NamesTheConstellationOfAPlaceOfDate) {
  struct Case {
    const char* what;
    const char* date;
    const char* constellation;
  };
  // Mars at its oppositions, as the almanacs give them.
  for (const Case& c : {Case{"Mars", "2003-08-28", "Aquarius"}, Case{"Mars", "2018-07-27", "Capricornus"},
                        Case{"Mars", "2020-10-13", "Pisces"}, Case{"Mars", "2022-12-08", "Taurus"},
                        Case{"Mars", "2027-02-19", "Leo"}, Case{"Mars", "2035-09-15", "Aquarius"}}) {
    SCOPED_TRACE(c.date);
    const double julian_day = JulianDay(*ParseDate(c.date));
    const TRealMars mars = RealMars(julian_day);
    EXPECT_EQ(ConstellationOfDate(mars.longitude, mars.latitude, julian_day), c.constellation);
  }
  // Stars of date in their own constellations, one across 0h.
  const double julian_day = JulianDay(*ParseDate("2027-02-19"));
  for (const Case& c : {Case{"Regulus", "", "Leo"}, Case{"Spica", "", "Virgo"}, Case{"Antares", "", "Scorpius"},
                        Case{"Aldebaran", "", "Taurus"}, Case{"Pollux", "", "Gemini"},
                        Case{"Fomalhaut", "", "Piscis Austrinus"}}) {
    SCOPED_TRACE(c.what);
    bool found = false;
    for (const TStarPlace& star : StarsOfDate(julian_day)) {
      if (star.name != c.what) continue;
      found = true;
      EXPECT_EQ(ConstellationOfDate(star.longitude, star.latitude, julian_day), c.constellation);
    }
    EXPECT_TRUE(found);
  }
  // Either side of 0h, and round the north pole.
  EXPECT_EQ(ConstellationAt(359.5, 40), "Andromeda");
  EXPECT_EQ(ConstellationAt(2.0965, 29.0904), "Andromeda");  // Alpheratz
  EXPECT_EQ(ConstellationAt(0.5, 40), "Andromeda");
  EXPECT_EQ(ConstellationAt(359.5, 5), "Pisces");
  EXPECT_EQ(ConstellationAt(123, 89.9), "Ursa Minor");
  EXPECT_EQ(ConstellationAt(0, -89.9), "Octans");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(ConstellationOfDate(nan, 0, julian_day).empty());
  EXPECT_TRUE(ConstellationAt(1e300, -1e300).empty());
}

}  // namespace
}  // namespace mars::sky
