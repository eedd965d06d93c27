// The assessor group: its date and time texts and its block.
#include "calcs/assessment/CulvertAssessor.h"

#include <gtest/gtest.h>

#include <clocale>

#include "tests/common/BlockText.h"
#include "tests/common/RealRoundTrip.h"

using culvert_assessment::ECulvertAssessor;

namespace {

// The card's number stays a string, so a row controls the exact digits the reader sees. The row
// 1e300 is still read without failure, and the date being out of range shows only in the two
// texts.
struct DateTextCase {
  const char* dateTime;
  const char* dateText;
  const char* timeText;
};

class AssessorDateTest : public ::testing::TestWithParam<DateTextCase> {};

// Wraps the number in a minimal ASSESSOR block and returns the object read from it. It uses
// EXPECT_TRUE because the ASSERT macros can't be used in a function that returns a value, so the
// caller goes on even after a failed read.
ECulvertAssessor ReadDate(const std::string& dateTime) {
  ECulvertAssessor assessor;
  EXPECT_TRUE(BlockText::Read("ASSESSOR\nDATETIME " + dateTime + "\nENDASSESSOR\n", assessor));
  return assessor;
}

TEST_P(AssessorDateTest, DateCardGivesTheTexts) {
  const DateTextCase& c = GetParam();
  const ECulvertAssessor assessor = ReadDate(c.dateTime);
  EXPECT_EQ(assessor.GetDateText(), c.dateText);
  EXPECT_EQ(assessor.GetTimeText(), c.timeText);
}

// 40970 is Friday 2 March 2012; 0.636111 of a day is 15:15:59.99, which reads as 15:16.
INSTANTIATE_TEST_SUITE_P(
    Texts, AssessorDateTest,
    ::testing::Values(DateTextCase{"40970.635417", "Friday, March 02, 2012", "3:15 PM"},
                      DateTextCase{"40970.636111", "Friday, March 02, 2012", "3:16 PM"},
                      DateTextCase{"40970.0", "Friday, March 02, 2012", "12:00 AM"},
                      DateTextCase{"40975.5", "Wednesday, March 07, 2012", "12:00 PM"},
                      DateTextCase{"1e300", "Invalid DateTime", "Invalid DateTime"}));

TEST(AssessorDate, TextsAreEnglishUnderAnotherLocale) {
  // A null locale only queries the current one. The name is copied because the next setlocale call
  // may overwrite the buffer the pointer refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no German locale installed";
  }
  // The card is also read under the German locale, whose decimal sign is a comma, so the point in
  // 40970.635417 must be understood there too.
  const ECulvertAssessor assessor = ReadDate("40970.635417");
  const std::string date = assessor.GetDateText();
  const std::string time = assessor.GetTimeText();
  // Both texts are already taken, so the locale can go back before the comparisons and later tests
  // run under the one they expect.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(date, "Friday, March 02, 2012");
  EXPECT_EQ(time, "3:15 PM");
}

TEST(Assessor, NewAssessorHoldsTheTimeNow) {
  const ECulvertAssessor assessor;
  EXPECT_TRUE(assessor.m_dateTime.valid);
  EXPECT_NE(assessor.GetDateText(), "Invalid DateTime");
}

TEST(Assessor, BlockRoundTripsItsTexts) {
  ECulvertAssessor assessor;
  assessor.m_dateTime.value = 40970.635417;
  assessor.m_notesBy = "Knowledgeable hydraulic engineer 2";
  assessor.m_project = "CA YOSE 14(4)";
  // Quotation marks enclose a text on its card, so those inside it are written as two apostrophes.
  // The text read back therefore differs from the one set here.
  assessor.m_measurementsBy = "A \"quoted\" name";
  const std::string block = BlockText::Written(assessor);
  EXPECT_EQ(block,
            "\nASSESSOR\n"
            "NOTESBY              \"Knowledgeable hydraulic engineer 2\"\n"
            "DATETIME             40970.635417\n"
            "PROJECT              \"CA YOSE 14(4)\"\n"
            "MEASUREMENTSBY       \"A ''quoted'' name\"\n"
            "ENDASSESSOR\n");
  ECulvertAssessor read;
  // The written block opens with an empty line; substr(1) drops it so that the text starts at the
  // ASSESSOR card.
  ASSERT_TRUE(BlockText::Read(block.substr(1), read));
  EXPECT_DOUBLE_EQ(read.m_dateTime.value, 40970.635417);
  EXPECT_EQ(read.m_project, "CA YOSE 14(4)");
  EXPECT_EQ(read.m_measurementsBy, "A ''quoted'' name");
}

TEST(Assessor, DateNumbersOfEveryMagnitudeSurviveASave) {
  RealRoundTrip::ExpectRealsSurvive<ECulvertAssessor>(
      {{"DATETIME",
        [](ECulvertAssessor& assessor) -> double& { return assessor.m_dateTime.value; }}});
}

}  // namespace
