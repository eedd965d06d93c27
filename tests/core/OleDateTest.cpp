#include "OleDate.h"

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
  EXPECT_FALSE(OleDate::FromCalendarDay(2, 29, 1900).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(13, 1, 2000).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(4, 31, 2000).valid);
  EXPECT_FALSE(OleDate::FromCalendarDay(1, 1, 10000).valid);
  OleDate::CalendarDay day;
  EXPECT_FALSE(OleDate::ToCalendarDay(OleDate::Date{45730.0, false}, day));
  EXPECT_FALSE(OleDate::ToCalendarDay(OleDate::Date{1.0e9, true}, day));
}

TEST(OleDate, TimeOfDayDoesNotChangeTheDay) {
  OleDate::CalendarDay day;
  ASSERT_TRUE(OleDate::ToCalendarDay(OleDate::Date{45730.99, true}, day));
  EXPECT_EQ(day.day, 14);
  // Before the start of the count the fraction still belongs to the same day.
  ASSERT_TRUE(OleDate::ToCalendarDay(OleDate::Date{-1.25, true}, day));
  EXPECT_EQ(day.day, 29);
  EXPECT_EQ(day.month, 12);
  EXPECT_TRUE(OleDate::Now().valid);
}
