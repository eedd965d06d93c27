// Numbers in files and texts never follow the desktop's locale: with a comma-decimal
// locale switched on for the whole process, cards are still written and read with a
// decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "core/KeywordCards.h"
#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "tests/common/TestSupport.h"

namespace {

class CommaDecimalLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previousC = std::setlocale(LC_ALL, nullptr);
    m_previousCpp = std::locale();
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing (scripts/deps.sh generates it)";
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error& error) {
      FAIL() << "std::locale refused de_DE.UTF-8: " << error.what();
    }
    // The locale really uses a comma, or this test would prove nothing.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5");
  }

  void TearDown() override {
    std::locale::global(m_previousCpp);
    std::setlocale(LC_ALL, m_previousC.c_str());
  }

 private:
  std::string m_previousC;
  std::locale m_previousCpp;
};

}  // namespace

TEST_F(CommaDecimalLocale, CardsAreWrittenWithAPoint) {
  TestSupport::ScratchFile file;
  KeywordCards::WriteDoubleCard("DEPTH", 1234.5, file.get());
  KeywordCards::WriteIntCard("COUNT", 1234567, file.get());
  EXPECT_EQ(file.Contents(), "DEPTH                1234.500000\nCOUNT                1234567\n");
  EXPECT_EQ(TextHelpers::DoubleToText(0.5), "0.5");
  EXPECT_EQ(TextHelpers::DoubleToText(1234567.0), "1.23457e+06");
  EXPECT_EQ(TextHelpers::FixedToText(1234.5, 2), "1234.50");
  EXPECT_EQ(TextHelpers::IntToText(1234567), "1234567");
}

TEST_F(CommaDecimalLocale, CardsAreReadWithAPoint) {
  TestSupport::ScratchFile file("DEPTH                0.500000\n");
  KeywordCards::Card card;
  ASSERT_TRUE(KeywordCards::ReadCard(file.get(), card));
  EXPECT_EQ(TextHelpers::ParseLeadingDouble(card.firstWord), 0.5);
  double value = 0.0;
  EXPECT_TRUE(TextHelpers::TextToDouble("2.25", value));
  EXPECT_EQ(value, 2.25);
  // A comma is not a decimal separator in a file.
  EXPECT_EQ(TextHelpers::ParseLeadingDouble("0,5"), 0.0);
}

TEST_F(CommaDecimalLocale, FormattedNumbersKeepAPoint) {
  EXPECT_EQ(FormatFloatText(1.25, -1, 15, 0), "1.25");
  EXPECT_EQ(FormatFloatText(1e-6, -1, 15, 0), "1.0e-006");
  EXPECT_EQ(NextAutoFillText("0.5", "0.25"), "0.75");
}
