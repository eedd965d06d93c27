// The summary ratings of the condition group.
#include "calcs/assessment/CulvertCondition.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertCondition;

namespace {

// The thirteen ratings in member order.
ECulvertCondition WithRatings(const std::array<int, 13>& r) {
  ECulvertCondition c;
  // Positions 0 to 7 are the barrel's ratings and 8 to 12 the appurtenances', the split the
  // summary cases rely on. Values go in unchecked, so a case can also hold a code outside the
  // scale.
  c.m_invertDeterioration = r[0];
  c.m_jointSeam = r[1];
  c.m_corrosionChemical = r[2];
  c.m_crossSectionDeform = r[3];
  c.m_cracking = r[4];
  c.m_linerWall = r[5];
  c.m_mortarMasonry = r[6];
  c.m_rotMarineBorers = r[7];
  c.m_headwallWingwall = r[8];
  c.m_apron = r[9];
  c.m_flaredEndSection = r[10];
  c.m_pipeEnd = r[11];
  c.m_scourProtection = r[12];
  return c;
}

// The three summaries are kept apart because they cover different members: overall spans all
// thirteen ratings, barrel the first eight and appurtenance the last five.
struct RatingCase {
  std::array<int, 13> ratings;
  int overall;
  int barrel;
  int appurtenance;
};

class SummaryRatingTest : public ::testing::TestWithParam<RatingCase> {};

// Zeros are passed over and the smallest remaining code wins, so 3, 5, 4 gives 3. Unknown is 1 and
// thus outranks even Critical: 2 beside 1 gives 1. When a group holds only zeros its summary is 1,
// not 0. A 9 beside a 4 leaves the 4 standing.
TEST_P(SummaryRatingTest, SmallestRatingAboveNotApplicable) {
  const RatingCase& c = GetParam();
  const ECulvertCondition condition = WithRatings(c.ratings);
  EXPECT_EQ(condition.GetOverallRating(), c.overall);
  EXPECT_EQ(condition.GetBarrelRating(), c.barrel);
  EXPECT_EQ(condition.GetAppurtenanceRating(), c.appurtenance);
}

// Codes: 0 Not Applicable, 1 Unknown, 2 Critical, 3 Poor, 4 Fair, 5 Good.
INSTANTIATE_TEST_SUITE_P(
    Ratings, SummaryRatingTest,
    ::testing::Values(RatingCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, 1},
                      RatingCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 5, 1, 5},
                      RatingCase{{3, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 3, 1},
                      RatingCase{{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, 1},
                      RatingCase{{4, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 4, 1},
                      RatingCase{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 1, 1},
                      // A Critical scour protection under a Good barrel.
                      RatingCase{{5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 2}, 2, 5, 2},
                      // One Unknown among Good ratings makes the summary Unknown.
                      RatingCase{{5, 5, 1, 5, 0, 0, 0, 0, 5, 0, 0, 0, 0}, 1, 1, 5}));

TEST(Condition, BlockWritesThirteenRatingsAndReadsThemBack) {
  ECulvertCondition condition = WithRatings({3, 3, 0, 5, 4, 0, 0, 0, 4, 0, 0, 0, 2});
  const std::string block = BlockText::Written(condition);
  EXPECT_EQ(block,
            "\nCULVERTCONDITION\n"
            "INVERTDETERIORATION  3\nJOINTSEAM            3\nCORROSIONCHEMICAL    0\n"
            "CROSSSECTIONDEFORM   5\nCRACKING             4\nLINERWALL            0\n"
            "MORTARMASONRY        0\nROTMARINEBORERS      0\nHEADWALLWINGWALL     4\n"
            "APRON                0\nFLAREDENDSECTION     0\nPIPEEND              0\n"
            "SCOURPROTECTION      2\nENDCULVERTCONDITION\n");
  ECulvertCondition read;
  ASSERT_TRUE(BlockText::Read(block.substr(1), read));
  // The ratings above zero are 3, 3, 5, 4, 4 and 2, so the overall summary comes from the scour
  // protection's 2, the last card of the block.
  EXPECT_EQ(read.GetOverallRating(), 2);
  EXPECT_EQ(read.m_cracking, 4);
  EXPECT_EQ(read.m_scourProtection, 2);
}

// A rating outside the scale (0 to 5) is noted and kept as it stands, as are the ratings
// beside it.
TEST(Condition, RatingsOutsideTheScaleAreNotedAndKept) {
  KeywordCards::CardReadReport report;
  // Starting from 5 throughout makes a card's effect visible, since none of the three cards in the
  // block holds that value.
  ECulvertCondition read = WithRatings({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  {
    // The scope decides how long notes are gathered into the report, so it surrounds the read
    // alone and has ended before the problems are compared.
    KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(BlockText::Read(
        "CULVERTCONDITION\nJOINTSEAM 6\nCRACKING 3\nAPRON -1\nENDCULVERTCONDITION\n", read));
  }
  EXPECT_EQ(read.m_jointSeam, 6);
  // This card stands between the two that are noted, which shows that reading goes on normally
  // after a value outside the scale.
  EXPECT_EQ(read.m_cracking, culvert_assessment::kPoor);
  EXPECT_EQ(read.m_apron, -1);
  EXPECT_EQ(report.Problems(),
            (std::vector<std::string>{"The card JOINTSEAM holds 6, which is not one of its "
                                      "choices; it was kept as it stands.",
                                      "The card APRON holds -1, which is not one of its "
                                      "choices; it was kept as it stands."}));
}

// Each name sets its own rating; the first eight are the barrel's.
TEST(Condition, EveryRatingHasOneName) {
  const auto& names = culvert_assessment::GetConditionRatingNames();
  ASSERT_EQ(names.size(), 13u);
  // Holds the written text of one condition per name. Two names that pointed at the same member
  // would give equal texts, and the set would end with fewer than thirteen entries.
  std::set<std::string> blocks;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ECulvertCondition condition;
    // The name entry holds a pointer to member, so this sets the one rating it stands for on a
    // fresh condition.
    condition.*names[i].rating = culvert_assessment::kPoor;
    blocks.insert(BlockText::Written(condition));
    // With a single Poor rating, the barrel summary is Poor just when that rating belongs to the
    // barrel. For the others it falls back to Unknown, so the comparison ties the order of the
    // names to kBarrelRatingCount.
    EXPECT_EQ(condition.GetBarrelRating() == culvert_assessment::kPoor,
              static_cast<int>(i) < culvert_assessment::kBarrelRatingCount)
        << names[i].label;
  }
  EXPECT_EQ(blocks.size(), 13u);
}

}  // namespace
