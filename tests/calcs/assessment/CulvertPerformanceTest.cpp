// The performance group: its summaries and its flag cards.
#include "calcs/assessment/CulvertPerformance.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertPerformance;

namespace {

// One flag of each level is set in turn, and both summaries are asked each time, so a summary that
// also looks at the other level's flags fails.
TEST(Performance, SummariesSeeTheirOwnLevelOnly) {
  ECulvertPerformance performance;
  EXPECT_FALSE(performance.HasLevel1Problem());
  EXPECT_FALSE(performance.HasLevel2Problem());
  performance.m_lv1OutletScour = true;
  EXPECT_TRUE(performance.HasLevel1Problem());
  EXPECT_FALSE(performance.HasLevel2Problem());
  // Assigning a new object clears the level 1 flag, so the second half starts without problems.
  performance = ECulvertPerformance();
  performance.m_lv2ExposedFooting = true;
  EXPECT_FALSE(performance.HasLevel1Problem());
  EXPECT_TRUE(performance.HasLevel2Problem());
}

// A flag card counts as set for the value 1 alone. Both 2 and the word true leave the flag false,
// and neither makes the read fail.
TEST(Performance, OnlyOneReadsAsSet) {
  ECulvertPerformance performance;
  ASSERT_TRUE(
      BlockText::Read("CULVERTPERFORMANCE\nLV1VEGITATIONBLOCK 2\nLV1SEDIMENTBLOCK 1\n"
                      "LV2SEDIMENTBLOCKTREEQUATER 1\nLV2SUBMERGED true\n"
                      "ENDCULVERTPERFORMANCE\n",
                      performance));
  EXPECT_FALSE(performance.m_lv1VegetationBlock);
  EXPECT_TRUE(performance.m_lv1SedimentBlock);
  EXPECT_TRUE(performance.m_lv2SedimentBlockThreeQuarter);
  EXPECT_FALSE(performance.m_lv2Submerged);
}

TEST(Performance, BlockKeepsTheFileSpellings) {
  ECulvertPerformance performance;
  performance.m_lv2AggressiveChemical = true;
  const std::string block = BlockText::Written(performance);
  // The newline before the keyword ties the match to the start of a line, so the card cannot be
  // found inside a longer one.
  EXPECT_NE(block.find("\nLV1VEGITATIONBLOCK   0\n"), std::string::npos);
  EXPECT_NE(block.find("\nLV2SEDIMENTBLOCKTREEQUATER 0\n"), std::string::npos);
  EXPECT_NE(block.find("\nLV2AGRESSIVECHEMICAL 1\n"), std::string::npos);
  ECulvertPerformance read;
  // The written block begins with a newline; substr(1) drops it so that the text starts with the
  // opening card.
  ASSERT_TRUE(BlockText::Read(block.substr(1), read));
  EXPECT_TRUE(read.m_lv2AggressiveChemical);
  EXPECT_TRUE(read.HasLevel2Problem());
}

// Setting the flag of each row sets exactly one flag, a different one for every row.
TEST(Performance, EveryFlagHasOneRowUnderThreeTitles) {
  const auto& rows = culvert_assessment::GetPerformanceRows();
  ASSERT_EQ(rows.size(), 22u);
  int titles = 0;
  std::set<std::string> blocks;
  for (const auto& row : rows) {
    // A row without a flag is a title. The 22 rows split into 3 titles and 19 flags.
    if (row.flag == nullptr) {
      ++titles;
      continue;
    }
    ECulvertPerformance performance;
    // The flag is set through its member pointer in a fresh object. Two rows pointing to the same
    // flag would write the same text, and the set would then hold fewer than 19 blocks.
    performance.*row.flag = true;
    blocks.insert(BlockText::Written(performance));
  }
  EXPECT_EQ(titles, 3);
  EXPECT_EQ(blocks.size(), 19u);
  EXPECT_STREQ(rows[0].label, "Performance Problems Requiring Level 1 Action");
  EXPECT_STREQ(rows[19].label, "Aggressive Corrosion");
  EXPECT_STREQ(rows[21].reportText, "Exposed Footing");
}

}  // namespace
