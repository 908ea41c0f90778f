#pragma once
// Calendar dates for the real sky: reading a date as the user types it,
// and the Julian day numbers the planetary theory works with.
//
// Dates are in the proleptic Gregorian calendar throughout (as ISO 8601
// writes them): the Gregorian leap-year rule and day count carried back
// before its introduction in 1582, so every date of the accepted years
// exists and each day has one date.

#include <optional>
#include <string>
#include <string_view>

namespace mars::sky {

struct TCalendarDate {
  int year = 0, month = 0, day = 0;  // proleptic Gregorian
};

// The years the planetary positions are trusted for (VSOP87 as libnova
// evaluates it is good to arcseconds over centuries around 2000).
inline constexpr int kFirstYear = 1000;
inline constexpr int kLastYear = 3000;

// "YYYY-MM-DD" exactly, a real calendar day (leap years counted); nothing
// otherwise. The year range is not checked here.
std::optional<TCalendarDate> ParseDate(std::string_view text);

// A date for the real sky as the user gives it: "YYYY-MM-DD" of the years
// above, or "next", the day of the next opposition from `today` (a Julian
// day with a calendar date, see HasCalendarDate; an opposition outside the
// years above is refused as a typed date is). The Julian day at 0h UT of the date, or the reason it is refused
// ("'16.1.2025' is not a date (YYYY-MM-DD, or next).").
struct TDateReading {
  std::optional<double> julian_day;
  std::string error;
};
TDateReading ReadRealDate(std::string_view text, double today);

// The Julian day at 0h UT of today's date (UTC), by the system clock.
double Today();

// The Julian day at 0h UT of the date.
double JulianDay(const TCalendarDate& date);

// The Julian days the calendar gives a date for: those whose minute falls
// in the years 0000 to 9999, the ones "YYYY-MM-DD" writes (Julian days
// 1721059.5 to 5373484.5, the end excluded). Not NaN nor infinite.
inline constexpr int kFirstCalendarYear = 0;
inline constexpr int kLastCalendarYear = 9999;
bool HasCalendarDate(double julian_day);

// The date of the UT day a Julian day falls in (to the nearest minute);
// all zero (no month) for a day without a calendar date.
TCalendarDate CalendarDate(double julian_day);
// "YYYY-MM-DD" of the UT day a Julian day falls in, and the same with the
// time of day, "YYYY-MM-DD HH:MM"; "" for a day without a calendar date.
std::string DateText(double julian_day);
std::string DateTimeText(double julian_day);

}  // namespace mars::sky
