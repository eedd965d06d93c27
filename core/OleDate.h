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

// A date with its time of day, as a clock shows it.
struct CalendarTime {
  CalendarDay day;
  int hour = 0;     // 0 to 23
  int minute = 0;   // 0 to 59
  int second = 0;   // 0 to 59
  int weekday = 0;  // 0 Sunday to 6 Saturday
};

// The local date and time now.
Date Now();

// That calendar day at 00:00:00; invalid when it is no calendar date of the years
// 100 to 9999.
Date FromCalendarDay(int month, int day, int year);

// The calendar day of a valid date; false for an invalid date or one outside the
// years 100 to 9999.
bool ToCalendarDay(const Date& date, CalendarDay& calendarDay);

// The date and time of a valid date, rounded to the nearest second (a time written with
// six decimals of a day reads back at the same minute); false as for ToCalendarDay.
bool ToCalendarTime(const Date& date, CalendarTime& calendarTime);

}  // namespace OleDate
