// The real sky's opposition list: the oppositions of the years asked, each
// once and in order, whether found while idle, all at once, or both.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/opposition_list.h"

namespace mars::testing {
namespace {

struct TListed {
  std::vector<std::string> dates;
  std::vector<double> days;
};

TOppositionList::TAdd Into(TListed& listed) {
  return [&listed](const sky::TListedEvent& event, const std::string& date) {
    listed.days.push_back(event.julian_day);
    listed.dates.push_back(date);
  };
}

// Idle turns until the list is complete, at most `turns` of them; how many
// it took.
int IdleUntilComplete(const TOppositionList& list, int turns) {
  int taken = 0;
  while (!list.Complete() && taken < turns) {
    QCoreApplication::processEvents();
    ++taken;
  }
  return taken;
}

// The years' ends are kept: an opposition on 13 June 2001, none in 2002, one
// on 28 August 2003, 7 November 2005 and 24 December 2007.
TEST(OppositionListTest, TheOppositionsOfTheYearsAskedAndNoOthers) {
  const struct {
    int first, last;
    std::vector<std::string> dates;
  } cases[] = {
      {2001, 2001, {"2001-06-13"}},
      {2002, 2002, {}},
      {2001, 2003, {"2001-06-13", "2003-08-28"}},
      {2002, 2007, {"2003-08-28", "2005-11-07", "2007-12-24"}},
  };
  for (const auto& c : cases) {
    TListed listed;
    TOppositionList list(c.first, c.last, Into(listed));
    EXPECT_FALSE(list.Complete());
    list.Finish();
    EXPECT_TRUE(list.Complete());
    EXPECT_EQ(listed.dates, c.dates) << c.first << " to " << c.last;
    // Complete, it stays so and hands nothing more on.
    EXPECT_FALSE(list.AddNext());
    list.Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(listed.dates, c.dates) << c.first << " to " << c.last;
  }
}

// Nothing is found before Start; then one a turn of the event loop, and
// Finish part way gives the rest, each once.
TEST(OppositionListTest, FilledWhileIdleOneATurnThenTheRestAtOnce) {
  TListed all;
  TOppositionList whole(1990, 2010, Into(all));
  whole.Finish();
  ASSERT_EQ(all.dates.size(), 10U);

  TListed idle;
  TOppositionList list(1990, 2010, Into(idle));
  QCoreApplication::processEvents();
  EXPECT_TRUE(idle.dates.empty()) << "nothing before Start";
  list.Start();
  QCoreApplication::processEvents();
  EXPECT_EQ(idle.dates.size(), 1U);
  QCoreApplication::processEvents();
  EXPECT_EQ(idle.dates.size(), 2U);
  // To the end: ten more turns, the last finding that the years are over.
  EXPECT_EQ(IdleUntilComplete(list, 100), 9);
  EXPECT_EQ(idle.dates, all.dates);
  EXPECT_EQ(idle.days, all.days);

  TListed mixed;
  TOppositionList part(1990, 2010, Into(mixed));
  part.Start();
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  part.Finish();
  EXPECT_EQ(mixed.dates, all.dates);
  QCoreApplication::processEvents();
  EXPECT_EQ(mixed.dates, all.dates);
}

// Another planet's events with their figures, and the marks of the closest
// of each cycle: they come once each, in the idle turns after the last
// event (the events around the range decide the first and last ones), or
// at once with Finish. Jupiter's of 2005 to 2029: about 12 years apart.
TEST(OppositionListTest, AnotherPlanetsEventsWithTheirFiguresAndTheClosestMarked) {
  std::vector<std::string> dates;
  std::vector<double> distances;
  std::vector<std::size_t> marks;
  const auto add = [&](const sky::TListedEvent& event, const std::string& date) {
    dates.push_back(date);
    distances.push_back(event.closest.distance);
  };
  TOppositionList list(sky::TPlanet::kJupiter, 2005, 2029, add, [&](std::size_t i) { marks.push_back(i); });
  EXPECT_EQ(list.Planet(), sky::TPlanet::kJupiter);
  list.Start();
  IdleUntilComplete(list, 100);
  ASSERT_TRUE(list.Complete());
  ASSERT_EQ(dates.size(), 23U);
  EXPECT_EQ(dates.front(), "2005-04-03");
  EXPECT_EQ(dates[16], "2022-09-26");
  EXPECT_NEAR(distances[16], 3.953, 0.001);  // the closest since 1963
  EXPECT_FALSE(list.MarksComplete()) << "the marks of the range's ends wait for the events around it";
  int turns = 0;
  while (!list.MarksComplete() && turns < 100) {
    QCoreApplication::processEvents();
    ++turns;
  }
  EXPECT_TRUE(list.MarksComplete());
  std::sort(marks.begin(), marks.end());
  EXPECT_EQ(marks, (std::vector<std::size_t>{5, 16}));  // 2010-09-21 and 2022-09-26
  EXPECT_EQ(dates[5], "2010-09-21");

  std::vector<std::size_t> at_once;
  dates.clear();
  TOppositionList whole(sky::TPlanet::kJupiter, 2005, 2029, add, [&](std::size_t i) { at_once.push_back(i); });
  whole.Finish();
  EXPECT_TRUE(whole.MarksComplete());
  std::sort(at_once.begin(), at_once.end());
  EXPECT_EQ(at_once, marks);
  EXPECT_EQ(dates.size(), 23U);
}

}  // namespace
}  // namespace mars::testing
