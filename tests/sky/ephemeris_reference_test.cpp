// The moments of opposition against the Swiss Ephemeris, a compression of
// JPL's DE431 integration (to about a milliarcsecond), the ephemeris
// almanacs take their times from. Its positions are apparent geocentric
// ecliptic longitudes of date (light time, aberration, light deflection,
// nutation): the same definition of an opposition, computed independently
// of libnova's planetary theory and of our corrections.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <string>

#include "sky/apparent_place.h"
#include "sky/calendar.h"
#include "sky/real_mars.h"

namespace mars::sky {
namespace {

constexpr double kMinute = 1.0 / 1440;

class EphemerisReference : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string folder = MARS_SWISS_EPHEMERIS_FOLDER;
    swe_set_ephe_path(folder.data());
  }
  static void TearDownTestSuite() { swe_close(); }

  // The library falls back from the JPL-based files to its own analytical
  // theory, silently but for a flag, when a file is missing: that is not
  // the reference. One file covers 1800 to 2400; checked at both ends of
  // the span the tests use.
  void SetUp() override {
    for (const double julian_day_tt : {2415020.5, 2488069.5}) {
      double place[6];
      char error[AS_MAXCH] = "";
      ASSERT_TRUE(swe_calc(julian_day_tt, SE_MARS, SEFLG_SWIEPH, place, error) & SEFLG_SWIEPH) << error;
    }
  }

  // Mars's apparent longitude minus the Sun's, degrees in (-180, 180], at a
  // Julian day in TT.
  static double Elongation(double julian_day_tt) {
    double sun[6];
    double mars[6];
    char error[AS_MAXCH] = "";
    swe_calc(julian_day_tt, SE_SUN, SEFLG_SWIEPH, sun, error);
    swe_calc(julian_day_tt, SE_MARS, SEFLG_SWIEPH, mars, error);
    return LongitudeDifference(mars[0], sun[0]);
  }

  // The moment in TT, within a day of `near`, at which the elongation
  // passes 180 degrees. It falls through opposition (the Sun gains on the
  // opposite point while Mars moves back): just over 180, that is just over
  // -180 once wrapped, before the moment, and just under +180 after.
  static double Opposition(double near_tt) {
    double before = near_tt - 1.0;
    double after = near_tt + 1.0;
    EXPECT_LT(Elongation(before), 0);
    EXPECT_GT(Elongation(after), 0);
    while (after - before > 1e-7) {
      const double middle = (before + after) / 2;
      (Elongation(middle) < 0 ? before : after) = middle;
    }
    return (before + after) / 2;
  }
};

// Every opposition from 2022 to 2035, in UT, within two minutes of the
// reference's with its own TT - UT (the figure a published table gives).
TEST_F(EphemerisReference, OppositionsFrom2022To2035AreWithinTwoMinutesInUniversalTime) {
  for (const char* date : {"2022-12-08", "2025-01-16", "2027-02-19", "2029-03-25", "2031-05-04", "2033-06-28",
                           "2035-09-15"}) {
    const double ours = NearestOpposition(JulianDay(*ParseDate(date)) + 0.5);
    const double tt = Opposition(ours + DeltaT(ours) / 86400);
    const double reference = tt - swe_deltat(tt);
    EXPECT_NEAR(ours, reference, 2 * kMinute) << date << ": " << (ours - reference) * 86400 << " s";
  }
}

// Every opposition from 1900 to 2100 in TT, where the two TT - UT models
// (ours and the reference's) do not enter: the planetary theories and the
// corrections alone, within two minutes, and none missed or found twice.
// libnova's Mars is about an arcsecond off in heliocentric longitude; near
// a perihelic opposition, with Mars at a third of the Sun's distance, that
// moves the moment by up to a minute and a half.
TEST_F(EphemerisReference, EveryOppositionFrom1900To2100AgreesWithinTwoMinutesInDynamicalTime) {
  TOppositions series(JulianDay(*ParseDate("1900-01-01")));
  const double end = JulianDay(*ParseDate("2101-01-01"));
  int count = 0;
  double previous_tt = 0;
  for (double ours = series.Next(); ours < end; ours = series.Next()) {
    // The series finds each to a minute, the nearest one to a second.
    ours = NearestOpposition(ours);
    const double ours_tt = ours + DeltaT(ours) / 86400;
    const double reference_tt = Opposition(ours_tt);
    EXPECT_NEAR(ours_tt, reference_tt, 2 * kMinute) << DateText(ours) << ": " << (ours_tt - reference_tt) * 86400 << " s";
    if (count > 0) {
      EXPECT_GT(reference_tt - previous_tt, 760) << DateText(ours);
    }
    previous_tt = reference_tt;
    ++count;
  }
  EXPECT_EQ(count, 94);
}

}  // namespace
}  // namespace mars::sky
