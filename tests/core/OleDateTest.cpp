/*
 * Checks the conversions between calendar days or clock times and a day count held in a double,
 * whose whole part is the day and whose fraction is the time. Tables of known values drive the two
 * parameterized suites; the plain tests cover refused input and the edges of the range. A date
 * carries a valid flag beside its value, and the conversions back report failure through their
 * return value.
 */
#include "core/OleDate.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
  int month;
  int day;
  int year;
  double value;  // days since 30 December 1899
};

class OleDateTest : public ::testing::TestWithParam<DayCase> {};

}  // namespace

TEST_P(OleDateTest, CountsDaysFromTheEndOf1899) {
  const DayCase& c = GetParam();
  const OleDate::Date date = OleDate::FromCalendarDay(c.month, c.day, c.year);
  ASSERT_TRUE(date.valid);
  // Exact comparison is sound here, since a double holds whole day counts of this size without
  // rounding.
  EXPECT_EQ(date.value, c.value);
  OleDate::CalendarDay back;
  ASSERT_TRUE(OleDate::ToCalendarDay(date, back));
  EXPECT_EQ(back.month, c.month);
  EXPECT_EQ(back.day, c.day);
  EXPECT_EQ(back.year, c.year);
}

// Reference values: the count starts at 0 on 30 December 1899; 1 January 1900 is 2;
// 1 January 1970 is 25569; 100 and 9999 are the first and last years of the format.
INSTANTIATE_TEST_SUITE_P(Days, OleDateTest,
                         ::testing::Values(DayCase{12, 30, 1899, 0.0}, DayCase{1, 1, 1900, 2.0},
                                           DayCase{1, 1, 1970, 25569.0},
                                           DayCase{2, 29, 2000, 36585.0},
                                           DayCase{3, 14, 2025, 45730.0},
                                           DayCase{1, 1, 100, -657434.0},
                                           DayCase{12, 31, 9999, 2958465.0}));

TEST(OleDate, RejectsWhatIsNoCalendarDay) {
  EXPECT_FALSE(OleDate::FromCalendarDay(-1, -1, -1).valid);
  // 1900 is divisible by 100 but not by 400, so it had no 29 February, while 2000 in the table
  // above did.
  EXPECT_FALSE(OleDate::FromCalendarDay(2, 29, 1900).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(13, 1, 2000).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(4, 31, 2000).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(1, 1, 10000).valid);
  OleDate::CalendarDay day;
  // The value alone is a good day, 14 March 2025; the cleared flag is enough to have it refused.
  EXPECT_FALSE(OleDate::ToCalendarDay(OleDate::Date{45730.0, false}, day));
  EXPECT_FALSE(OleDate::ToCalendarDay(OleDate::Date{1.0e9, true}, day));
}

TEST(OleDate, TimeOfDayDoesNotChangeTheDay) {
  OleDate::CalendarDay day;
  // Rounding to the nearest day would give the 15th. For -1.25 below the whole part is -1, 29
  // December 1899; rounding down to -2 would give the 28th.
  ASSERT_TRUE(OleDate::ToCalendarDay(OleDate::Date{45730.99, true}, day));
  EXPECT_EQ(day.day, 14);
  // Before the start of the count the fraction still belongs to the same day.
  ASSERT_TRUE(OleDate::ToCalendarDay(OleDate::Date{-1.25, true}, day));
  EXPECT_EQ(day.day, 29);
  EXPECT_EQ(day.month, 12);
  EXPECT_TRUE(OleDate::Now().valid);
}

struct TimeCase {
  double value;
  // Weekdays are numbered so that Thursday is 4, Friday 5 and Saturday 6.
  int year, month, day, hour, minute, second, weekday;
};

class OleDateTimeTest : public ::testing::TestWithParam<TimeCase> {};

// Rounding to the second can carry through every field: 40970.9999999 is less than a hundredth of
// a second short of midnight, so day and weekday move on to Saturday 3 March with the clock at
// 0:00:00.
TEST_P(OleDateTimeTest, GivesTheClockTimeToTheNearestSecond) {
  const TimeCase& c = GetParam();
  OleDate::CalendarTime time;
  ASSERT_TRUE(OleDate::ToCalendarTime(OleDate::Date{c.value, true}, time));
  EXPECT_EQ(time.day.year, c.year);
  EXPECT_EQ(time.day.month, c.month);
  EXPECT_EQ(time.day.day, c.day);
  EXPECT_EQ(time.hour, c.hour);
  EXPECT_EQ(time.minute, c.minute);
  EXPECT_EQ(time.second, c.second);
  EXPECT_EQ(time.weekday, c.weekday);
}

// 40970 is Friday 2 March 2012; 0.635417 of a day is 15:15:00.03, 0.636111 is 15:15:59.99
// (rounds up to 15:16); a fraction just short of a whole day rounds to the next midnight;
// -1.25 is 06:00 on Friday 29 December 1899.
INSTANTIATE_TEST_SUITE_P(Times, OleDateTimeTest,
                         ::testing::Values(TimeCase{40970.635417, 2012, 3, 2, 15, 15, 0, 5},
                                           TimeCase{40970.636111, 2012, 3, 2, 15, 16, 0, 5},
                                           TimeCase{40970.9999999, 2012, 3, 3, 0, 0, 0, 6},
                                           TimeCase{0.5, 1899, 12, 30, 12, 0, 0, 6},
                                           TimeCase{-1.25, 1899, 12, 29, 6, 0, 0, 5},
                                           TimeCase{25569.0, 1970, 1, 1, 0, 0, 0, 4}));

TEST(OleDate, NoClockTimeOutsideTheYearsOfTheFormat) {
  OleDate::CalendarTime time;
  // Far beyond what an integer type can hold, so the range has to be tested before the value is
  // converted to one.
  EXPECT_FALSE(OleDate::ToCalendarTime(OleDate::Date{1.0e300, true}, time));
  EXPECT_FALSE(OleDate::ToCalendarTime(OleDate::Date{-1.0e300, true}, time));
  // This still lies within 31 December 9999, the last day, but rounds up to midnight of a day in
  // the year 10000 and is refused.
  EXPECT_FALSE(OleDate::ToCalendarTime(OleDate::Date{2958465.9999999, true}, time));
  EXPECT_FALSE(OleDate::ToCalendarTime(OleDate::Date{40970.5, false}, time));
}
