// Project dates are kept as the file format has always stored them: days since
// 30 December 1899 (time of day as the fraction), with a validity status.
#pragma once

namespace OleDate {

struct Date {
  double value = 0.0;
  bool valid = false;
};

struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// The local date and time now.
Date Now();

// That calendar day at 00:00:00; invalid when it is no calendar date of the years
// 100 to 9999.
Date FromCalendarDay(int month, int day, int year);

// The calendar day of a valid date; false for an invalid date or one outside the
// years 100 to 9999.
bool ToCalendarDay(const Date& date, CalendarDay& calendarDay);

}  // namespace OleDate
