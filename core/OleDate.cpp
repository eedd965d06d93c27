#include "core/OleDate.h"

#include <cmath>
#include <ctime>

namespace OleDate {
namespace {

// Days from 1 January 1970 to 30 December 1899, the day the date count starts.
constexpr long kEpochOffsetDays = -25569;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr double kSecondsPerDay = 86400.0;

// Days since 1 January 1970 of a proleptic Gregorian date.
long DaysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDay CivilFromDays(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  CalendarDay result;
  result.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2 ? 1 : 0));
  return result;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

Date Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return Date();
  }
  Date date = FromCalendarDay(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  date.value += (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / kSecondsPerDay;
  return date;
}

Date FromCalendarDay(int month, int day, int year) {
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return Date();
  }
  return Date{static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffsetDays), true};
}

bool ToCalendarDay(const Date& date, CalendarDay& calendarDay) {
  // Before the start of the count the time of day runs the other way, so the day is
  // the whole-number part taken towards zero.
  if (!date.valid || !std::isfinite(date.value) || std::fabs(date.value) > 3.0e6) {
    return false;
  }
  const CalendarDay day =
      CivilFromDays(static_cast<long>(std::trunc(date.value)) + kEpochOffsetDays);
  if (day.year < kFirstYear || day.year > kLastYear) {
    return false;
  }
  calendarDay = day;
  return true;
}

bool ToCalendarTime(const Date& date, CalendarTime& calendarTime) {
  CalendarDay unused;
  if (!ToCalendarDay(date, unused)) {
    return false;
  }
  // Before the start of the count the fraction still runs forward from midnight of the
  // day taken towards zero (-1.25 is 29 December 1899, 06:00).
  const double wholeDays = std::trunc(date.value);
  long days = static_cast<long>(wholeDays);
  long seconds = std::lround(std::fabs(date.value - wholeDays) * kSecondsPerDay);
  if (seconds >= static_cast<long>(kSecondsPerDay)) {
    seconds -= static_cast<long>(kSecondsPerDay);
    ++days;  // the next midnight, on either side of the start of the count
  }
  const long unixDays = days + kEpochOffsetDays;
  const CalendarDay day = CivilFromDays(unixDays);
  if (day.year < kFirstYear || day.year > kLastYear) {
    return false;
  }
  calendarTime.day = day;
  calendarTime.hour = static_cast<int>(seconds / 3600);
  calendarTime.minute = static_cast<int>(seconds / 60 % 60);
  calendarTime.second = static_cast<int>(seconds % 60);
  // 1 January 1970 was a Thursday (weekday 4).
  calendarTime.weekday = static_cast<int>(((unixDays % 7) + 7 + 4) % 7);
  return true;
}

}  // namespace OleDate
