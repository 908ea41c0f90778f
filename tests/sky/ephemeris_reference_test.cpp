// The moments of opposition against the Swiss Ephemeris, a compression of
// JPL's DE431 integration (to about a milliarcsecond), the ephemeris
// almanacs take their times from. Its positions are apparent geocentric
// ecliptic longitudes of date (light time, aberration, light deflection,
// nutation): the same definition of an opposition, computed independently
// of libnova's planetary theory and of our corrections.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sky/apparent_place.h"
#include "sky/calendar.h"
#include "sky/loop_summary.h"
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

// Every planet's events from 1900 to 2100 against the reference's, found
// independently: the reference's by a scan of its own apparent longitudes a
// quarter of a day at a time (Mercury's events are some 106 days apart at
// the least), each crossing then narrowed to a hundredth of a second; ours
// one after another as the list finds them, then to a second. None missed
// or found twice; each moment in dynamical time within the planet's bound;
// the stations, where the reference's motion in longitude turns, on the
// day (within half a day of the reference's: a station is where a slow
// motion turns, and a few arcseconds of the theory move it by hours). The
// bound is two minutes for every planet: measured, the worst are Mercury
// 40 s, Venus 104 s, Mars 88 s, Jupiter 24 s, Saturn 41 s, Uranus 35 s,
// Neptune 53 s (the outer planets move against the Sun's opposite point
// at about a degree a day, so their few arcseconds weigh less); the
// stations' worst 0.1 h (Mercury) to 8 h (Neptune). The worst differences
// are printed.
struct TPlanetCase {
  TPlanet planet;
  int body;                  // the reference's number for it
  int events;  // from 1900 to 2100
};

class EveryPlanet : public EphemerisReference, public testing::WithParamInterface<TPlanetCase> {
 protected:
  // The planet's apparent longitude minus the Sun's, the reference's, at a
  // Julian day in TT; with its motion in longitude, degrees a day.
  static double ReferenceBeyond(const TPlanetCase& c, double julian_day_tt) {
    double sun[6];
    double planet[6];
    char error[AS_MAXCH] = "";
    swe_calc(julian_day_tt, SE_SUN, SEFLG_SWIEPH, sun, error);
    swe_calc(julian_day_tt, c.body, SEFLG_SWIEPH, planet, error);
    return LongitudeDifference(Facts(c.planet).inner ? 0.0 : 180.0, LongitudeDifference(planet[0], sun[0]));
  }
  static double ReferenceMotion(int body, double julian_day_tt) {
    double planet[6];
    char error[AS_MAXCH] = "";
    swe_calc(julian_day_tt, body, SEFLG_SWIEPH | SEFLG_SPEED, planet, error);
    return planet[3];
  }
  // The reference's events in TT, from `from` to `to`: where the distance
  // from the event passes zero from below (the wrap at an outer planet's
  // conjunction, a jump of nearly 360 degrees, is none).
  static std::vector<double> ReferenceEvents(const TPlanetCase& c, double from, double to) {
    std::vector<double> events;
    double a = ReferenceBeyond(c, from);
    for (double jd = from; jd < to; jd += 0.25) {
      const double b = ReferenceBeyond(c, jd + 0.25);
      if (a <= 0 && b > 0 && b - a < 90) {
        double lo = jd, hi = jd + 0.25;
        while (hi - lo > 1e-7) {
          const double mid = (lo + hi) / 2;
          (ReferenceBeyond(c, mid) <= 0 ? lo : hi) = mid;
        }
        events.push_back((lo + hi) / 2);
      }
      a = b;
    }
    return events;
  }
  // Where the reference's motion turns between `from` and `to` (TT).
  static double ReferenceStation(int body, double from, double to) {
    const bool from_positive = ReferenceMotion(body, from) > 0;
    EXPECT_NE(from_positive, ReferenceMotion(body, to) > 0);
    while (to - from > 1e-5) {
      const double mid = (from + to) / 2;
      ((ReferenceMotion(body, mid) > 0) == from_positive ? from : to) = mid;
    }
    return (from + to) / 2;
  }
};

TEST_P(EveryPlanet, EventsAndStationsFrom1900To2100AgreeWithTheReference) {
  const TPlanetCase c = GetParam();
  const double start = JulianDay(*ParseDate("1900-01-01"));
  const double end = JulianDay(*ParseDate("2101-01-01"));
  const std::vector<double> reference = ReferenceEvents(c, start + DeltaT(start) / 86400, end + DeltaT(end) / 86400);
  std::vector<double> ours;
  TEvents series(c.planet, start);
  for (double event = series.Next(); event < end; event = series.Next()) {
    // To a second, from the minute the series finds it to.
    double lo = event - 2 * kMinute, hi = event + 2 * kMinute;
    const double target = Facts(c.planet).inner ? 0.0 : 180.0;
    while (hi - lo > 1.0 / 86400) {
      const double mid = (lo + hi) / 2;
      (LongitudeDifference(target, ApparentElongation(c.planet, mid)) <= 0 ? lo : hi) = mid;
    }
    ours.push_back(lo);
  }
  EXPECT_EQ(reference.size(), static_cast<std::size_t>(c.events));
  ASSERT_EQ(ours.size(), reference.size());
  double worst_event = 0, worst_station = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const double ours_tt = ours[i] + DeltaT(ours[i]) / 86400;
    EXPECT_NEAR(ours_tt, reference[i], 2 * kMinute)
        << DateText(ours[i]) << ": " << (ours_tt - reference[i]) * 86400 << " s";
    worst_event = std::max(worst_event, std::fabs(ours_tt - reference[i]));
    const TLoopSummary loop = LoopAround(c.planet, ours[i]);
    for (const double station : {loop.first_station, loop.second_station}) {
      const double station_tt = station + DeltaT(station) / 86400;
      const double turn = ReferenceStation(c.body, station_tt - 2, station_tt + 2);
      EXPECT_NEAR(station_tt, turn, 0.5) << DateText(ours[i]) << ": station " << DateText(station);
      worst_station = std::max(worst_station, std::fabs(station_tt - turn));
    }
  }
  std::printf("%s: %zu events, worst %.1f s; stations worst %.2f h\n", std::string(Facts(c.planet).name).c_str(),
              ours.size(), worst_event * 86400, worst_station * 24);
}

INSTANTIATE_TEST_SUITE_P(Planets, EveryPlanet,
                         testing::Values(TPlanetCase{TPlanet::kMercury, SE_MERCURY, 633},
                                         TPlanetCase{TPlanet::kVenus, SE_VENUS, 126},
                                         TPlanetCase{TPlanet::kMars, SE_MARS, 94},
                                         TPlanetCase{TPlanet::kJupiter, SE_JUPITER, 184},
                                         TPlanetCase{TPlanet::kSaturn, SE_SATURN, 194},
                                         TPlanetCase{TPlanet::kUranus, SE_URANUS, 199},
                                         TPlanetCase{TPlanet::kNeptune, SE_NEPTUNE, 199}),
                         [](const testing::TestParamInfo<TPlanetCase>& planet_case) {
                           return std::string(Facts(planet_case.param.planet).name);
                         });

}  // namespace
}  // namespace mars::sky
