#include "sky/calendar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "model/text/translate.h"
#include "sky/real_mars.h"

namespace mars::sky {
namespace {

namespace chrono = std::chrono;

// The Julian day of 1970-01-01 0h UT, the epoch of the civil day count.
constexpr double kUnixEpochJulianDay = 2440587.5;

// Digits at [from, from + count) of text, or -1.
int Number(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The minutes from the civil epoch to the minute a Julian day falls in,
// rounded so 23:59:59.9 does not show as the day before; NaN or infinite
// as the day is.
double MinutesFromEpoch(double julian_day) { return std::round((julian_day - kUnixEpochJulianDay) * 1440); }

// The date and the minute of the day of a Julian day with a calendar date.
struct TDateTime {
  chrono::year_month_day date;
  int hours, minutes;
};
TDateTime DateTimeOf(double julian_day) {
  const auto minutes = static_cast<long long>(MinutesFromEpoch(julian_day));
  const long long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  const auto minute_of_day = static_cast<int>(minutes - days * 1440);
  return {chrono::year_month_day{chrono::sys_days{chrono::days{days}}}, minute_of_day / 60, minute_of_day % 60};
}

}  // namespace

std::optional<TCalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const TCalendarDate d{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2)};
  if (d.year < 0 || d.month < 0 || d.day < 0) return std::nullopt;
  const chrono::year_month_day date{chrono::year{d.year}, chrono::month{static_cast<unsigned>(d.month)},
                                    chrono::day{static_cast<unsigned>(d.day)}};
  if (!date.ok()) return std::nullopt;
  return d;
}

double JulianDay(const TCalendarDate& date) {
  const chrono::sys_days day{chrono::year{date.year} / date.month / date.day};
  return kUnixEpochJulianDay + static_cast<double>(day.time_since_epoch().count());
}

bool HasCalendarDate(double julian_day) {
  // Compared in whole minutes, which a double holds exactly here; NaN fails
  // both comparisons.
  const double minutes = MinutesFromEpoch(julian_day);
  const double first = (JulianDay({kFirstCalendarYear, 1, 1}) - kUnixEpochJulianDay) * 1440;
  const double end = (JulianDay({kLastCalendarYear + 1, 1, 1}) - kUnixEpochJulianDay) * 1440;
  return minutes >= first && minutes < end;
}

TCalendarDate CalendarDate(double julian_day) {
  if (!HasCalendarDate(julian_day)) return {};
  const chrono::year_month_day d = DateTimeOf(julian_day).date;
  return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
          static_cast<int>(static_cast<unsigned>(d.day()))};
}


std::string DateText(double julian_day) {
  if (!HasCalendarDate(julian_day)) return {};
  const TCalendarDate d = CalendarDate(julian_day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string DateTimeText(double julian_day) {
  if (!HasCalendarDate(julian_day)) return {};
  const TDateTime t = DateTimeOf(julian_day);
  const TCalendarDate d = CalendarDate(julian_day);  // the same minute, so the same day
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.year, d.month, d.day, t.hours, t.minutes);
  return text;
}

double Today() {
  const auto days = chrono::floor<chrono::days>(chrono::system_clock::now()).time_since_epoch().count();
  return JulianDay({1970, 1, 1}) + static_cast<double>(days);
}

TDateReading ReadRealDate(std::string_view text, double today) {
  std::optional<TCalendarDate> date;
  if (text == "next") {
    if (HasCalendarDate(today)) date = CalendarDate(NextOpposition(today));
  } else {
    date = ParseDate(text);
  }
  //: error text of the real sky's date field and of --real (%1: the text given); "next" and YYYY-MM-DD are what the
  //: user types, keep them
  if (!date)
    return {std::nullopt, FillMessage(Translate("Errors", "'%1' is not a date (YYYY-MM-DD, or next)."), {text})};
  if (date->year < kFirstYear || date->year > kLastYear) {
    //: error text of the real sky's date field and of --real (%1: the date given, %2 and %3: the first and last year)
    return {std::nullopt,
            FillMessage(Translate("Errors", "%1 is outside the years %2 to %3 the planetary theory covers."),
                        {text, std::to_string(kFirstYear), std::to_string(kLastYear)})};
  }
  return {JulianDay(*date), {}};
}

}  // namespace mars::sky
