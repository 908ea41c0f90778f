#include "sky/calendar.h"

#include <libnova/julian_day.h>

#include <cmath>
#include <cstdio>

namespace mars::sky {
namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && Leap(year) ? 29 : kDays[month - 1];
}

// Digits at [from, from + count) of text, or -1.
int Number(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

ln_date Date(double julian_day) {
  // To the minute, so 23:59:59.9 does not show as the day before.
  ln_date d{};
  ln_get_date(std::round(julian_day * 1440) / 1440, &d);
  return d;
}

}  // namespace

std::optional<TCalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const TCalendarDate d{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2)};
  if (d.year < 0 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
  if (d.day > DaysIn(d.year, d.month)) return std::nullopt;
  return d;
}

double JulianDay(const TCalendarDate& date) {
  ln_date d{date.year, date.month, date.day, 0, 0, 0.0};
  return ln_get_julian_day(&d);
}

std::string DateText(double julian_day) {
  const ln_date d = Date(julian_day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.years, d.months, d.days);
  return text;
}

std::string DateTimeText(double julian_day) {
  const ln_date d = Date(julian_day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.years, d.months, d.days, d.hours, d.minutes);
  return text;
}

}  // namespace mars::sky
