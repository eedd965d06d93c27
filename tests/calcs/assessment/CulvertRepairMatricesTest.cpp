// The liner, man-entry and replacement matrices: their texts and the rows they mark.
#include "calcs/assessment/CulvertRepairMatrices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentData.h"
#include "tests/calcs/assessment/AssessmentFixture.h"

using namespace culvert_assessment;

namespace {

using TestSupport::MarkedRows;
using TestSupport::Rows;

// A culvert's shape, material, size and trench answer, with the rows that each of the three
// matrices is to mark for it.
struct RepairCase {
  const char* name;
  int shape;
  int material;
  double span;
  double rise;
  bool openTrench;
  Rows liner;
  Rows manEntry;
  Rows replacement;
};

class RepairMatricesTest : public TestSupport::AssessmentFixture,
                           public ::testing::WithParamInterface<RepairCase> {};

// One record feeds the three matrices, and each has its own limits: a circular culvert with a rise
// of 12 leaves the liner and replacement methods open but still marks man-entry rows 3 to 7.
TEST_P(RepairMatricesTest, MarksTheMethodsThatDoNotFit) {
  const RepairCase& c = GetParam();
  ECulvertAssessmentData data;
  data.m_culvertInfo.m_barrelShape = c.shape;
  data.m_culvertInfo.m_material = c.material;
  // The circular cases leave the span at 0, since the rise stands for the diameter.
  data.m_culvertInfo.m_span = c.span;
  data.m_culvertInfo.m_rise = c.rise;
  // Without an open trench, replacement row 6, Open-Trench Excavation, is marked. The cases that
  // allow the trench leave that row open.
  data.m_furtherInfo.m_openTrench = c.openTrench;
  EXPECT_EQ(MarkedRows<ECulvertAssessmentMatrix_LinerSelection>(data), c.liner);
  EXPECT_EQ(MarkedRows<ECulvertAssessmentMatrix_ManEntry>(data), c.manEntry);
  EXPECT_EQ(MarkedRows<ECulvertAssessmentMatrix_Replacement>(data), c.replacement);
}

// Shapes 0 Circular, 1 Box, 2 Elliptical, 3 Pipe arch; materials 0 Concrete, 1 Metal,
// 2 Plastic, 3 Timber, 4 Masonry. Bounds are strict (158 and 12 are inside).
INSTANTIATE_TEST_SUITE_P(
    Culverts, RepairMatricesTest,
    ::testing::Values(
        RepairCase{"CircularRise0", 0, 0, 0, 0, true, {3, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7}, {5}},
        RepairCase{"CircularRise0Timber", 0, 3, 0, 0, true, {3, 4, 5, 6, 7}, {3, 4, 5, 6, 7}, {5}},
        RepairCase{"CircularRise158", 0, 1, 0, 158, true, {2, 3, 4, 5}, {1}, {1, 2, 3, 4, 5}},
        RepairCase{"CircularRise12", 0, 0, 0, 12, true, {}, {3, 4, 5, 6, 7}, {}},
        RepairCase{"Box", 1, 0, 72, 108, true, {1, 2, 3, 4, 6, 7}, {1}, {1, 2, 3, 4}},
        RepairCase{"SmallBox", 1, 2, 24, 24, true, {1, 2, 3, 4, 6, 7}, {3, 4, 6, 7}, {1, 2, 3}},
        RepairCase{"Elliptical60By40", 2, 0, 60, 40, true, {3}, {1}, {2, 3, 4}},
        RepairCase{"PipeArchEqualSides", 3, 1, 50, 50, true, {1, 2, 3, 4, 6, 7}, {}, {1, 2, 3, 4}},
        RepairCase{
            "MasonryArch", 4, 4, 300, 200, true, {1, 2, 3, 4, 5, 6, 7}, {5}, {1, 2, 3, 4, 5}},
        RepairCase{"Trenchless", 0, 2, 0, 24, false, {}, {3, 4, 6, 7}, {6}}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

// The list records marks and not distinct rows: rows 1 to 4 are ruled out twice and stand twice,
// in rising order. Code that counts open methods must not subtract the list's length.
TEST_F(RepairMatricesTest, RowMarkedTwiceStandsTwiceAndEvaluateStartsAfresh) {
  ECulvertAssessmentData data;
  data.m_culvertInfo.m_barrelShape = kBox;
  // The Box case above, with a rise of 108, leaves row 5 open; at 200 it is marked too and no
  // method remains.
  data.m_culvertInfo.m_rise = 200.0;
  ECulvertAssessmentMatrix_LinerSelection liner(&data);
  liner.Evaluate();
  // A copy, because Evaluate rebuilds the list it is compared with.
  const std::vector<int> first = liner.GetInapplicableRows();
  EXPECT_EQ(first, std::vector<int>({1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7}));
  liner.Evaluate();
  EXPECT_EQ(liner.GetInapplicableRows(), first);
  // The matrix keeps the address of the data, so it sees these changes at the next Evaluate. The
  // data must outlive the matrix.
  data.m_culvertInfo.m_barrelShape = kCircular;
  data.m_culvertInfo.m_rise = 10.0;
  liner.Evaluate();
  EXPECT_EQ(liner.GetInapplicableRows(), std::vector<int>({5, 6, 7}));
}

TEST_F(RepairMatricesTest, TablesHoldTheirTextsWithTheMendedWords) {
  ECulvertAssessmentData data;
  const ECulvertAssessmentMatrix_LinerSelection liner(&data);
  EXPECT_EQ(liner.m_rowCount, 8);
  EXPECT_EQ(liner.m_columnCount, 10);
  EXPECT_EQ(liner.GetRow(0)[0], "Rehabilitation Type");
  EXPECT_EQ(liner.GetRow(1)[9],
            "Low safety concern for installers; Low environmental concern with installation "
            "process, in particular with low-density grout");
  EXPECT_EQ(liner.GetRow(7)[7], "Fair");
  // A cell without text is an empty string in a row of full length.
  EXPECT_EQ(liner.GetRow(7)[8], "");
  // The valid rows are 0 to 7. One past the end and a negative row both give an empty row, so a
  // caller must look at its size before taking a cell.
  EXPECT_TRUE(liner.GetRow(8).empty());
  EXPECT_TRUE(liner.GetRow(-1).empty());
  const ECulvertAssessmentMatrix_ManEntry manEntry(&data);
  EXPECT_EQ(manEntry.m_columnCount, 5);
  EXPECT_EQ(manEntry.GetRow(2)[4],
            "Difficult to judge completeness of repair; toxicity with manned-entry");
  EXPECT_EQ(manEntry.GetRow(6)[3], "Minimum 36in diameter to allow manned-entry");
  EXPECT_EQ(manEntry.GetRow(7)[2], "No Estimates Available");
  const ECulvertAssessmentMatrix_Replacement replacement(&data);
  EXPECT_EQ(replacement.m_rowCount, 7);
  EXPECT_EQ(replacement.GetRow(1)[3], "Up to 48\" diameter possible; up to 24\" diameter common");
  EXPECT_EQ(replacement.GetRow(3)[1], "");
  EXPECT_EQ(replacement.GetRow(6)[0], "Open-Trench Excavation");
}

TEST_F(RepairMatricesTest, CellsOutsideTheTableAreIgnored) {
  ECulvertAssessmentData data;
  ECulvertAssessmentMatrix_Replacement replacement(&data);
  // With 7 rows the last valid row is 6, so this is one past the end, and the next call has a
  // column before the first. Both are dropped without harm, and the valid call after them still
  // works.
  replacement.SetCell("x", 7, 0);
  replacement.SetCell("x", 0, -1);
  replacement.SetCell("Method", 0, 0);
  EXPECT_EQ(replacement.GetRow(0)[0], "Method");
  // No row counts as marked before Evaluate has run.
  EXPECT_FALSE(replacement.IsRowInapplicable(0));
}

}  // namespace
