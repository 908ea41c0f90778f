// The real sky from libnova, checked against independently published
// figures of recent oppositions of Mars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/orbit/planet_presets.h"
#include "sky/apparent_place.h"
#include "sky/calendar.h"
#include "sky/event_list.h"
#include "sky/loop_summary.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"

namespace mars::sky {
namespace {

double Day(const char* text) { return JulianDay(*ParseDate(text)); }

TEST(CalendarTest, DatesAreReadExactly) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"2025-01-16", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"1900-02-29", false},
               {"2025-02-29", false}, {"2025-13-01", false}, {"2025-04-31", false}, {"2025-1-16", false},
               {"2025-01-16 ", false}, {"2025/01/16", false}, {"", false},          {"abcd-ef-gh", false},
               {"1500-02-29", false}, {"1600-02-29", true},  {"1582-10-10", true},  {"2025-00-10", false},
               {"2025-01-00", false}, {"2025-01-32", false}, {"+025-01-16", false}, {"2025-0a-16", false}};
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
  EXPECT_EQ(Day("2000-01-01"), 2451544.5);
  EXPECT_EQ(DateText(Day("2027-02-19") + 0.75), "2027-02-19");
  EXPECT_EQ(DateTimeText(Day("2027-02-19") + 0.75), "2027-02-19 18:00");
  EXPECT_EQ(DateTimeText(Day("2027-02-19") - 0.1 / 86400), "2027-02-19 00:00");
  EXPECT_EQ(DateTimeText(Day("2027-02-19") - 31.0 / 86400), "2027-02-18 23:59");
}

// One calendar, the proleptic Gregorian, on both sides of 1582: the days
// around the reform exist and follow each other, and every day of the
// accepted years comes back as the date it was read from.
TEST(CalendarTest, EveryDayOfTheAcceptedYearsRoundTrips) {
  EXPECT_EQ(Day("1582-10-10"), 2299155.5);
  EXPECT_EQ(Day("1582-10-15") - Day("1582-10-04"), 11);
  EXPECT_EQ(Day("1000-01-01"), 2086302.5);
  double expected = Day("1000-01-01");
  int checked = 0;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
        const auto date = ParseDate(text);
        if (!date) continue;
        const double jd = JulianDay(*date);
        ASSERT_EQ(jd, expected) << text;
        ASSERT_EQ(DateText(jd), text);
        ASSERT_EQ(DateText(jd + 0.5), text);
        const TCalendarDate back = CalendarDate(jd + 0.999);
        ASSERT_TRUE(back.year == year && back.month == month && back.day == day) << text;
        expected += 1;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 730'850);  // every day from 1000-01-01 to 3000-12-31
}

// The calendar gives the dates of the years 0000 to 9999, to the minute at
// both ends, and no date for any other Julian day: none NaN, infinite or of
// the magnitude where the day count would overflow, and no false year.
TEST(CalendarTest, DaysWithoutADateHaveNone) {
  const double first = Day("0000-01-01"), end = JulianDay({10000, 1, 1});
  EXPECT_EQ(first, 1721059.5);
  EXPECT_EQ(end, 5373484.5);
  const double minute = 1.0 / 1440;
  const struct {
    double julian_day;
    const char* date;  // nullptr: no date
  } cases[] = {{first, "0000-01-01"},
               {first - 0.49 * minute, "0000-01-01"},  // rounds to the first minute
               {end - 0.51 * minute, "9999-12-31"},
               {first - 0.51 * minute, nullptr},
               {end - 0.49 * minute, nullptr},  // rounds to 10000-01-01
               {0, nullptr},
               {-1e15, nullptr},
               {1e15, nullptr},
               {6.4e15, nullptr},
               {-6.5e15, nullptr},
               {1e300, nullptr},
               {std::numeric_limits<double>::infinity(), nullptr},
               {-std::numeric_limits<double>::infinity(), nullptr},
               {std::numeric_limits<double>::quiet_NaN(), nullptr}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasCalendarDate(c.julian_day), c.date != nullptr) << c.julian_day;
    EXPECT_EQ(DateText(c.julian_day), c.date == nullptr ? "" : c.date) << c.julian_day;
    if (c.date == nullptr) {
      EXPECT_EQ(DateTimeText(c.julian_day), "") << c.julian_day;
      EXPECT_EQ(CalendarDate(c.julian_day).month, 0) << c.julian_day;
    }
  }
  EXPECT_EQ(DateTimeText(end - 0.51 * minute), "9999-12-31 23:59");
  // "next" from a day without a date is refused as a text that is no date.
  const TDateReading next = ReadRealDate("next", 1e15);
  EXPECT_FALSE(next.julian_day);
  EXPECT_EQ(next.error, "'next' is not a date (YYYY-MM-DD, or next).");
}

// Opposition and stationary dates within a day, diameters at closest
// approach within 0.2". Sources: NASA, "Mars Close Approach" pages for 2022
// (closest approach 2022-12-01, 17.2"; opposition 2022-12-08) and 2025
// (closest approach 2025-01-12, 14.6"; opposition 2025-01-16); the stations
// as listed by Sky & Telescope's "Mars retrograde" notes for 2022-23
// (2022-10-30 and 2023-01-12) and 2024-25 (2024-12-07 and 2025-02-24).
TEST(RealMarsTest, AgreesWithPublishedOppositions) {
  const struct {
    const char* opposition;
    const char* first_station;
    const char* second_station;
    const char* closest;
    double diameter;  // arcseconds at closest approach
  } cases[] = {{"2022-12-08", "2022-10-30", "2023-01-12", "2022-12-01", 17.2},
               {"2025-01-16", "2024-12-07", "2025-02-24", "2025-01-12", 14.6}};
  for (const auto& c : cases) {
    const TLoopSummary loop = RealLoop(Day(c.opposition) + 20);  // found from three weeks off
    EXPECT_NEAR(loop.opposition, Day(c.opposition) + 0.5, 1) << c.opposition;
    EXPECT_NEAR(loop.first_station, Day(c.first_station) + 0.5, 1) << c.opposition;
    EXPECT_NEAR(loop.second_station, Day(c.second_station) + 0.5, 1) << c.opposition;
    EXPECT_NEAR(RealMars(Day(c.closest)).diameter * 3600, c.diameter, 0.2) << c.closest;
    EXPECT_NEAR(std::fabs(ApparentElongation(loop.opposition)), 180, 1.0 / 3600);
  }
}

// Every opposition from 2022 to 2035 falls on its published date, at the
// moment the apparent longitudes of date of Mars and the Sun differ by 180
// degrees to an arcsecond, and the Sun overtakes the opposite point then
// (Mars short of it a minute before, past it a minute after).
TEST(RealMarsTest, OppositionsAreWhereTheApparentLongitudesAreOpposite) {
  for (const char* date : {"2022-12-08", "2025-01-16", "2027-02-19", "2029-03-25", "2031-05-04", "2033-06-28",
                           "2035-09-15"}) {
    const double opposition = NearestOpposition(Day(date) + 30);
    EXPECT_GE(opposition, Day(date)) << date;
    EXPECT_LT(opposition, Day(date) + 1) << date;
    EXPECT_NEAR(std::fabs(ApparentElongation(opposition)), 180, 1.0 / 3600) << date;
    const double minute = 1.0 / 1440;
    EXPECT_LT(LongitudeDifference(180, ApparentElongation(opposition - minute)), 0) << date;
    EXPECT_GT(LongitudeDifference(180, ApparentElongation(opposition + minute)), 0) << date;
  }
}

// The next opposition: the same day's when it is still to come that day,
// else the one after.
TEST(RealMarsTest, NextOppositionIsOnOrAfterTheDay) {
  const struct {
    const char* from;
    const char* next;
  } cases[] = {{"2025-01-16", "2025-01-16"}, {"2025-01-17", "2027-02-19"}, {"2026-12-15", "2027-02-19"},
               {"2033-06-29", "2035-09-15"}, {"2024-01-01", "2025-01-16"}};
  for (const auto& c : cases) EXPECT_EQ(DateText(NextOpposition(Day(c.from))), c.next) << c.from;
}

// One opposition after another agrees with the search from each date, to
// the minute they are found to.
TEST(RealMarsTest, OppositionsInTurnAreTheNearestOnes) {
  TOppositions series(Day("1999-01-01"));
  std::vector<std::string> dates;
  for (int i = 0; i < 13; ++i) {
    const double o = series.Next();
    EXPECT_NEAR(o, NearestOpposition(o + 10), 1.5 / 1440) << DateText(o);
    dates.push_back(DateText(o));
  }
  EXPECT_EQ(dates, (std::vector<std::string>{"1999-04-24", "2001-06-13", "2003-08-28", "2005-11-07", "2007-12-24",
                                             "2010-01-29", "2012-03-03", "2014-04-08", "2016-05-22", "2018-07-27",
                                             "2020-10-13", "2022-12-08", "2025-01-16"}));
}

// Dynamical time runs ahead of universal time by about a minute today, by
// the published figures for 2000 (63.8 s) and 2020 (69.4 s) to within the
// polynomial's few seconds, and continuously across its pieces.
TEST(RealMarsTest, DeltaTIsTheObservedOffsetAndContinuous) {
  EXPECT_NEAR(DeltaT(Day("2000-01-01")), 63.8, 1);
  EXPECT_NEAR(DeltaT(Day("2020-01-01")), 69.4, 5);
  for (const double year : {1986.0, 2005.0, 2050.0, 2150.0}) {
    const double jd = 2451544.5 + (year - 2000) * 365.25;
    EXPECT_NEAR(DeltaT(jd - 1e-6), DeltaT(jd + 1e-6), 2.5) << year;
  }
}

// The circular model with the built-in values: about 72.7 days, 15.9
// degrees and 17.8" (symmetric about opposition).
TEST(ModelLoopTest, TheDefaultsLoop) {
  TOrbitParams p;
  ResetToDefaults(p);
  const TLoopSummary loop = ModelLoop(p);
  EXPECT_NEAR(loop.retrograde_days, 72.7, 0.05);
  EXPECT_NEAR(loop.first_station, -loop.second_station, 0.011);
  EXPECT_NEAR(loop.retrograde_arc, 15.9, 0.05);
  EXPECT_NEAR(loop.diameter, 17.8, 0.05);
}

// Day t_0 on the date given: there the real longitude is 0, as the model's
// angle is; both paths cover the slider's span, and positions the model
// cannot evaluate are left out of both.
TEST(RealSkyBesideTest, BothPathsOverTheSpanFromTheDateGiven) {
  const TRealSkyBeside real(Day("2025-01-16"));
  EXPECT_EQ(real.At(0).longitude, 0);
  EXPECT_EQ(real.JulianDayAt(-100), Day("2025-01-16") - 100);
  EXPECT_NEAR(real.At(30).diameter, RealMars(Day("2025-01-16") + 30).diameter, 0);
  TOrbitParams p;
  ResetToDefaults(p);
  const TSkyPaths paths = SkyPaths(p, real);
  ASSERT_EQ(paths.model.size(), 201u);
  ASSERT_EQ(paths.real.size(), 201u);
  EXPECT_EQ(paths.model[100].longitude, 0);
  EXPECT_EQ(paths.real[100].longitude, 0);
  EXPECT_EQ(paths.real[0].longitude, real.At(-100).longitude);
  // The real loop: westward through opposition, some 15 to 20 degrees wide.
  double west = 0, east = 0;
  for (const TSkyPoint& q : paths.real) west = std::min(west, q.longitude), east = std::max(east, q.longitude);
  EXPECT_GT(east - west, 15);
  EXPECT_EQ(SkyPaths(p, real, 50).model.size(), 51u) << "every fourth position";
  p.n_div = 0;
  EXPECT_TRUE(SkyPaths(p, real).model.empty()) << "0/0 at every position";
}

// Along the real path around the 2025 opposition: the first of every month
// from October to April, and the two stations on the days the loop's own
// search finds them.
TEST(RealSkyBesideTest, ThePathIsMarkedWithTheMonthsAndTheStations) {
  const TRealSkyBeside real(Day("2025-01-16"));
  TOrbitParams p;
  ResetToDefaults(p);
  const TSkyPaths paths = SkyPaths(p, real);
  std::vector<std::string> months;
  std::vector<TPathMark> stations;
  std::size_t previous = 0;
  for (const TPathMark& m : PathMarks(paths.real)) {
    EXPECT_GE(m.index, previous) << "in the path's order";
    previous = m.index;
    if (m.station) {
      stations.push_back(m);
    } else {
      months.push_back(m.text);
    }
  }
  EXPECT_EQ(months, (std::vector<std::string>{"Nov 1", "Dec 1", "Jan 1", "Feb 1", "Mar 1", "Apr 1"}));
  const TLoopSummary loop = RealLoop(Day("2025-01-16"));
  // The turn lies within a day of the daily point where the steps change
  // direction; the mark names the day of the turn itself.
  ASSERT_EQ(stations.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const double station = i == 0 ? loop.first_station : loop.second_station;
    const double marked = paths.real[stations[i].index].julian_day;
    EXPECT_NEAR(marked, station, 1) << stations[i].text << " vs " << DateText(station);
    EXPECT_EQ(stations[i].text, "station " + DateText(station));
  }
}

// Every opposition from 2020 to 2035 shown from its day with the built-in
// span: the path's two stations are labelled with the days the summary
// (--summary) gives them, though the daily point where the path turns is
// often the day after.
TEST(RealSkyBesideTest, StationsAreLabelledWithTheSummarysDays) {
  TOrbitParams p;
  ResetToDefaults(p);
  TOppositions oppositions(Day("2020-01-01"));
  int shown = 0;
  for (double o = oppositions.Next(); o < Day("2036-01-01"); o = oppositions.Next(), ++shown) {
    const double day = Day(DateText(o).c_str());
    const TLoopSummary loop = RealLoop(day);
    std::vector<std::string> labels;
    for (const TPathMark& m : PathMarks(SkyPaths(p, TRealSkyBeside(day)).real)) {
      if (m.station) labels.push_back(m.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"station " + DateText(loop.first_station),
                                                "station " + DateText(loop.second_station)}))
        << DateText(o);
  }
  EXPECT_EQ(shown, 8);
}

// A path that turns twice, with a standstill in between, gets two stations;
// a standstill alone is no turn.
TEST(RealSkyBesideTest, StationsAreWhereTheMotionTurns) {
  const double jd = Day("2030-06-10");
  std::vector<TSkyPoint> path;
  for (const double longitude : {0.0, 1.0, 2.0, 2.0, 1.5, 1.0, 1.0, 1.0, 1.2, 1.4}) {
    path.push_back({longitude, 0, jd + static_cast<double>(path.size())});
  }
  std::vector<std::size_t> at;
  for (const TPathMark& m : PathMarks(path)) {
    if (m.station) at.push_back(m.index);
  }
  EXPECT_EQ(at, (std::vector<std::size_t>{3, 7}));
  EXPECT_TRUE(PathMarks({path[0], path[1], path[2], path[3]}).empty()) << "no turn, no month";
}

// Each preset planet's event on its published date (UT): Mercury's
// inferior conjunction of its 2019 transit, Venus's of January 2022, the
// oppositions of 2022 of the planets beyond Mars. The preset's span, day
// t_0 on that date, shows the whole real loop: both stations on the path,
// labelled with the days the summary gives them, the event between.
TEST(RealPlanetsTest, EachPresetPlanetsEventAndItsLoopInThePresetsSpan) {
  const struct {
    TPlanet planet;
    const char* from;
    const char* event;
  } cases[] = {{TPlanet::kMercury, "2019-11-01", "2019-11-11"}, {TPlanet::kVenus, "2021-12-01", "2022-01-09"},
               {TPlanet::kMars, "2022-01-01", "2022-12-08"},    {TPlanet::kJupiter, "2022-01-01", "2022-09-26"},
               {TPlanet::kSaturn, "2022-01-01", "2022-08-14"},  {TPlanet::kUranus, "2022-01-01", "2022-11-09"},
               {TPlanet::kNeptune, "2022-01-01", "2022-09-16"}};
  for (const auto& c : cases) {
    const std::string name(Facts(c.planet).name);
    EXPECT_EQ(FindPlanet(name), c.planet);
    const double event = NextEvent(c.planet, Day(c.from));
    EXPECT_EQ(DateText(event), c.event) << name;
    // Opposite the Sun, or in line with it and nearer.
    const double elongation = ApparentElongation(c.planet, event);
    EXPECT_NEAR(std::fabs(elongation), Facts(c.planet).inner ? 0 : 180, 1.0 / 3600) << name;
    if (Facts(c.planet).inner) {
      EXPECT_LT(RealPlanet(c.planet, event).distance, 1) << name;
    }

    TOrbitParams p;
    ResetToDefaults(p);
    FillPreset(*FindPlanetPreset(name), p);
    const TLoopSummary loop = RealLoop(c.planet, event);
    EXPECT_LT(loop.first_station, event) << name;
    EXPECT_GT(loop.second_station, event) << name;
    std::vector<std::string> labels;
    const TRealSkyBeside real(Day(c.event), c.planet);
    for (const TPathMark& m : PathMarks(SkyPaths(p, real).real, c.planet)) {
      if (m.station) labels.push_back(m.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"station " + DateText(loop.first_station),
                                                "station " + DateText(loop.second_station)}))
        << name;
  }
  EXPECT_EQ(FindPlanet("Pluto"), std::nullopt);
}

// The circular model's stations are the turns nearest the event, also
// where the span holds the loops before and after (Mercury's preset, with
// Mercury's rate: its model's stations 11 days either side).
TEST(RealPlanetsTest, TheModelsStationsAreTheTurnsNearestTheEvent) {
  TOrbitParams p;
  ResetToDefaults(p);
  FillPreset(*FindPlanetPreset("Mercury"), p);
  DeriveMarsRate(p);
  const TLoopSummary model = ModelLoop(p);
  EXPECT_NEAR(model.first_station, -11.4, 0.2);
  EXPECT_NEAR(model.second_station, 11.4, 0.2);
}

// The list's figures at closest approach, as published (NASA's Mars close
// approach pages: 2003-08-27, 0.3727 AU and 25.1"; 2027-02-20, 0.678 AU and
// 13.8"; 2035-09-11, 0.3804 AU and 24.6"), and the closest of each cycle:
// Mars's perihelic oppositions, 15 or 17 years apart.
TEST(EventListTest, MarsFiguresAtClosestApproachAndThePerihelicOppositions) {
  TEventList list(TPlanet::kMars, Day("1995-01-01"), Day("2036-01-01"));
  std::vector<std::string> marked;
  int steps = 0;
  while (!list.Complete() && steps < 100) {
    const TEventList::TStep step = list.Step();
    ++steps;
    if (step.added) {
      EXPECT_EQ(step.added->julian_day, list.Events().back().julian_day);
    }
    for (const std::size_t i : step.marked) marked.push_back(DateText(list.Events()[i].julian_day));
  }
  ASSERT_TRUE(list.Complete());
  EXPECT_TRUE(list.Step().marked.empty()) << "each mark once";
  EXPECT_EQ(marked, (std::vector<std::string>{"2003-08-28", "2018-07-27", "2035-09-15"}));
  const struct {
    const char* opposition;
    const char* closest;
    double distance, diameter;
  } cases[] = {{"2003-08-28", "2003-08-27", 0.3727, 25.1},
               {"2027-02-19", "2027-02-20", 0.678, 13.8},
               {"2035-09-15", "2035-09-11", 0.3804, 24.6}};
  for (const auto& c : cases) {
    const auto e = std::find_if(list.Events().begin(), list.Events().end(),
                                [&](const TListedEvent& listed) { return DateText(listed.julian_day) == c.opposition; });
    ASSERT_NE(e, list.Events().end()) << c.opposition;
    EXPECT_EQ(DateText(e->closest.julian_day), c.closest);
    EXPECT_NEAR(e->closest.distance, c.distance, 0.0005) << c.opposition;
    EXPECT_NEAR(e->closest.diameter, c.diameter, 0.05) << c.opposition;
  }
}

// Jupiter's closest oppositions come about 12 years apart (its own year):
// of 2022's, the closest since 1963, and 2010's before it.
TEST(EventListTest, JupitersClosestOfEachCycle) {
  TEventList list(TPlanet::kJupiter, Day("2005-01-01"), Day("2030-01-01"));
  std::vector<std::string> marked;
  while (!list.Complete()) {
    for (const std::size_t i : list.Step().marked) marked.push_back(DateText(list.Events()[i].julian_day));
  }
  // (2010's is known last: it needs the oppositions before 2005.)
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, (std::vector<std::string>{"2010-09-21", "2022-09-26"}));
}

}  // namespace
}  // namespace mars::sky
