// The level 1 and level 2 performance matrices: their texts and the rows they mark.
#include "calcs/assessment/CulvertPerformanceMatrices.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentData.h"
#include "tests/calcs/assessment/AssessmentFixture.h"

using namespace culvert_assessment;

namespace {

using TestSupport::MarkedRows;
using TestSupport::Rows;

// Returns the rows from 1 to last that are not in unmarked, so a case can name the few rows that
// stay open instead of the many that are marked. AllBut(12, {1}) gives 2 to 12, and AllBut(11, {})
// gives 1 to 11. Row 0 cannot be in the result, because the count starts at 1. A number in
// unmarked above last has no effect.
Rows AllBut(int last, const Rows& unmarked) {
  Rows rows;
  for (int row = 1; row <= last; ++row) {
    if (unmarked.count(row) == 0) {
      rows.insert(row);
    }
  }
  return rows;
}

// One recorded culvert and the rows both matrices are to mark for it. The name becomes part of the
// test's name, so it must be unique and hold no blanks or punctuation.
struct PerformanceCase {
  const char* name;
  // Writes the case's inputs into a freshly built assessment. What it leaves alone keeps the value
  // of a new assessment, so the expected rows rest on those defaults too.
  std::function<void(ECulvertAssessmentData&)> record;
  Rows level1;
  Rows level2;
};

// The TEST_F cases further down share this fixture with the parameterised test. They have no
// parameter, so GetParam must not be called from them.
class PerformanceMatricesTest : public TestSupport::AssessmentFixture,
                                public ::testing::WithParamInterface<PerformanceCase> {};

// Both matrices are evaluated on the same data, so a level 1 input that reaches into the level 2
// matrix, or the other way round, shows up as a wrong set. A marked row is a problem that does not
// apply: the new assessment has reported nothing and therefore marks 1 to 12 and 1 to 11.
TEST_P(PerformanceMatricesTest, MarksTheProblemsNotReported) {
  const PerformanceCase& c = GetParam();
  ECulvertAssessmentData data;
  c.record(data);
  EXPECT_EQ(MarkedRows<ECulvertAssessmentMatrix_Lvl1Perf>(data), c.level1);
  EXPECT_EQ(MarkedRows<ECulvertAssessmentMatrix_Lvl2Perf>(data), c.level2);
}

// Ratings: 0 Not Applicable, 1 Unknown, 2 Critical, 3 Poor, 5 Good; answers 1 Yes, 2 No.
INSTANTIATE_TEST_SUITE_P(
    Records, PerformanceMatricesTest,
    ::testing::
        Values(PerformanceCase{"NewAssessment", [](ECulvertAssessmentData&) {}, AllBut(12, {}),
                               AllBut(11, {})},
               PerformanceCase{
                   "FrequentOvertop",
                   [](ECulvertAssessmentData& d) { d.m_performance.m_lv1FrequentOvertop = true; },
                   AllBut(12, {2, 3, 4, 5, 6, 7}), AllBut(11, {})},
               PerformanceCase{"OutletScourGoodProtection",
                               [](ECulvertAssessmentData& d) {
                                 // Outlet scour alone opens row 10. Row 11 depends on the scour
                                 // protection rating as well, and with Good (5) it stays marked.
                                 d.m_performance.m_lv1OutletScour = true;
                                 d.m_condition.m_scourProtection = 5;
                               },
                               AllBut(12, {10}), AllBut(11, {})},
               PerformanceCase{"OutletScourPoorProtection",
                               [](ECulvertAssessmentData& d) {
                                 // Rating 3 is poor enough to open row 11 beside row 10; the next
                                 // case shows the same for 2.
                                 d.m_performance.m_lv1OutletScour = true;
                                 d.m_condition.m_scourProtection = 3;
                               },
                               AllBut(12, {10, 11}), AllBut(11, {})},
               PerformanceCase{"OutletScourCriticalProtection",
                               [](ECulvertAssessmentData& d) {
                                 d.m_performance.m_lv1OutletScour = true;
                                 d.m_condition.m_scourProtection = 2;
                               },
                               AllBut(12, {10, 11}), AllBut(11, {})},
               PerformanceCase{"OutletScourUnknownProtection",
                               [](ECulvertAssessmentData& d) {
                                 // Unknown is 1, numerically below Critical and Poor, yet it must
                                 // not open row 11. A plain test for a rating of 3 or less would
                                 // fail here.
                                 d.m_performance.m_lv1OutletScour = true;
                                 d.m_condition.m_scourProtection = 1;
                               },
                               AllBut(12, {10}), AllBut(11, {})},
               PerformanceCase{
                   "Vegetation",
                   [](ECulvertAssessmentData& d) { d.m_performance.m_lv1VegetationBlock = true; },
                   AllBut(12, {1}), AllBut(11, {})},
               PerformanceCase{"SedimentAndCrushAndAlignment",
                               [](ECulvertAssessmentData& d) {
                                 // Three flags in one record show that their rows add up. Row 1 is
                                 // the one the vegetation flag opens in the case above, so either
                                 // kind of blockage opens it; rows 8, 9 and 12 come from the other
                                 // two flags.
                                 d.m_performance.m_lv1SedimentBlock = true;
                                 d.m_performance.m_lv1BuoyancyCrush = true;
                                 d.m_performance.m_lv1PoorChannelAlign = true;
                               },
                               AllBut(12, {1, 8, 9, 12}), AllBut(11, {})},
               PerformanceCase{"FishPassageGoodBarrel",
                               [](ECulvertAssessmentData& d) {
                                 // A Yes to fish passage is not enough for level 2 row 8: the
                                 // barrel is Good and no performance flag is set, so the row stays
                                 // marked.
                                 d.m_culvertInfo.m_possibleAopFishPassage = 1;
                                 d.m_condition.m_jointSeam = 5;
                               },
                               AllBut(12, {}), AllBut(11, {})},
               PerformanceCase{"FishPassageSubmerged",
                               [](ECulvertAssessmentData& d) {
                                 // The same record with one level 2 flag added opens row 8. The
                                 // submerged flag has no row of its own here, since the other ten
                                 // stay marked.
                                 d.m_culvertInfo.m_possibleAopFishPassage = 1;
                                 d.m_condition.m_jointSeam = 5;
                                 d.m_performance.m_lv2Submerged = true;
                               },
                               AllBut(12, {}), AllBut(11, {8})},
               PerformanceCase{"FishPassageUnknownPoorBarrel",
                               [](ECulvertAssessmentData& d) {
                                 // Here both a poor joint rating and a level 2 flag are present,
                                 // but the answer is 0 and not Yes (1). Row 8 must stay marked, so
                                 // the answer is a condition that a problem cannot replace.
                                 d.m_culvertInfo.m_possibleAopFishPassage = 0;
                                 d.m_condition.m_jointSeam = 3;
                                 d.m_performance.m_lv2Submerged = true;
                               },
                               AllBut(12, {}), AllBut(11, {})},
               PerformanceCase{"HistoricPoorBarrel",
                               [](ECulvertAssessmentData& d) {
                                 // Row 9 pairs the historic features answer with a problem in the
                                 // same way. A Poor invert rating is the problem here, with no
                                 // performance flag set.
                                 d.m_culvertInfo.m_possibleHistoricFeatures = 1;
                                 d.m_condition.m_invertDeterioration = 3;
                               },
                               AllBut(12, {}), AllBut(11, {9})},
               PerformanceCase{"HistoricLevel1Problem",
                               [](ECulvertAssessmentData& d) {
                                 // The invert rating is now 4, better than Poor, so the outlet
                                 // scour flag is what opens row 9. A level 1 flag thus counts in
                                 // the level 2 matrix. In the level 1 matrix it opens row 10 but
                                 // not 11, because the scour protection is unrated.
                                 d.m_culvertInfo.m_possibleHistoricFeatures = 1;
                                 d.m_condition.m_invertDeterioration = 4;
                                 d.m_performance.m_lv1OutletScour = true;
                               },
                               AllBut(12, {10}), AllBut(11, {9})},
               PerformanceCase{"CrackingCritical",
                               [](ECulvertAssessmentData& d) { d.m_condition.m_cracking = 2; },
                               AllBut(12, {}), AllBut(11, {10})},
               PerformanceCase{
                   "EveryLevel2Flag",
                   [](ECulvertAssessmentData& d) {
                     // These eight flags together open rows 1 to 7 and 11. Rows 8 and 9 also need
                     // a Yes about fish passage or historic features and row 10 follows the
                     // cracking rating, all left as new, so these three are what remains marked.
                     ECulvertPerformance& p = d.m_performance;
                     p.m_lv2EmbankmentPiping = p.m_lv2Headcut = p.m_lv2ChannelDegradation = true;
                     p.m_lv2EmbankmentSlopeInstability = p.m_lv2SedimentBlockThird = true;
                     p.m_lv2NoAccess = p.m_lv2AggressiveCorrosion = true;
                     p.m_lv2ExposedFooting = true;
                   },
                   AllBut(12, {}),
                   {8, 9, 10}}),
    [](const ::testing::TestParamInfo<PerformanceCase>& info) { return info.param.name; });

// The row counts include row 0, so 13 and 12 rows leave 1 to 12 and 1 to 11 for the problems, the
// limits used with AllBut above. Moving a text to another row would break the row numbers that the
// marking works with.
TEST_F(PerformanceMatricesTest, TablesHoldTheirTextsWithTheMendedWords) {
  ECulvertAssessmentData data;
  const ECulvertAssessmentMatrix_Lvl1Perf level1(&data);
  EXPECT_EQ(level1.m_rowCount, 13);
  EXPECT_EQ(level1.m_columnCount, 4);
  EXPECT_EQ(level1.GetRow(2)[0], "Previous Overtopping");
  EXPECT_EQ(level1.GetRow(3)[1], "Erosion on downstream side of embankment");
  // A cell without text still has its place in the row, so the columns after it keep their
  // numbers.
  EXPECT_EQ(level1.GetRow(5)[1], "");
  EXPECT_EQ(level1.GetRow(6)[3], "See corresponding recommended fix above");
  EXPECT_EQ(level1.GetRow(9)[2], "Unbalanced buoyancy uplift");
  EXPECT_EQ(level1.GetRow(12)[1],
            "Damage to embankment and/or apron, wingwalls, or flared end section, and barrel "
            "axis skewed to channel by 45 degrees or more");
  EXPECT_EQ(level1.GetRow(12)[2], "Scour caused by poor angle of attack not adequately mitigated");
  const ECulvertAssessmentMatrix_Lvl2Perf level2(&data);
  EXPECT_EQ(level2.m_rowCount, 12);
  EXPECT_EQ(level2.m_columnCount, 3);
  EXPECT_EQ(level2.GetRow(6)[1],
            "Condition cannot be adequately assessed by an end-only Level 1 inspection. Access is "
            "prevented by factors not remedied by routine maintenance.");
  EXPECT_EQ(level2.GetRow(11)[0], "Open-bottom culvert*");
}

// Evaluate has to start from an empty list. If it added to the earlier one, the second run would
// hold the six rows twice.
TEST_F(PerformanceMatricesTest, EvaluateTwiceGivesTheSameList) {
  ECulvertAssessmentData data;
  data.m_performance.m_lv1FrequentOvertop = true;
  ECulvertAssessmentMatrix_Lvl1Perf level1(&data);
  level1.Evaluate();
  // This must be a copy: the next Evaluate rebuilds the list, and a reference would only be
  // compared with itself.
  const std::vector<int> first = level1.GetInapplicableRows();
  level1.Evaluate();
  EXPECT_EQ(level1.GetInapplicableRows(), first);
  EXPECT_EQ(first, std::vector<int>({1, 8, 9, 10, 11, 12}));
}

}  // namespace
