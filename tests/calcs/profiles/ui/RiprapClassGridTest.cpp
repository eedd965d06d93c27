/*
 * Exercises the grid through which a riprap class is shown, edited and reached for its two curves,
 * on a class built from number 1. The summary and range tests prepare the grid with StartGrid and
 * let the code under test append rows to it, while the other tests let FillRiprapClassGrid lay out
 * the whole grid. Edits go from a cell into the class through ReadRiprapClassGridCell, and curves
 * through the modal series editor, whose answer has to be queued before the editor opens. Where a
 * test expects no change, it compares the class's written block from before and after.
 */
#include "calcs/profiles/ui/RiprapClassGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/ControlId.h"
#include "tests/calcs/profiles/ui/ProfileGridTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ProfileGridTest::IsReadOnly;
using ProfileGridTest::RowTexts;
using ProfileGridTest::Written;
using Profiles::ERiprapClass;
using Strings = std::vector<std::string>;

namespace {

// Rows of the class grid.
enum ClassGridRow { kName = 1, kOrder = 2, kUpperButton = 3, kLowerButton = 4, kResults = 5 };

// Expected in the fourth column of the four average size rows, in either unit system.
const char kNote[] =
    "This value is an 'average' of the size fraction range for the selected riprap class";

class RiprapClassGridTest : public ShellTest {
 protected:
  // A parameter grid of `rows` rows with its header, ready for appended rows.
  void StartGrid(int rows, bool si) {
    // The functions that append rows receive neither a column count nor a unit system, so both are
    // set here before they run.
    GridColumnCount = 4;
    GridUnitsSI = si;
    grid.SetColumnCount(4);
    grid.SetRowCount(rows);
    // Row 0 is the header. A test's row counter starts there at 0, and the first appended row is
    // row 1.
    grid.SetFixedRowCount(1);
  }

  CSpreadSheetTavik grid;
  ERiprapClass classOne{1};
};

// CLASS I: lower limit 3, 5, 7, 9 in and upper limit 6, 8, 11, 15 in at 15, 50, 85 and
// 100 %; the averages are the mean of the two (25.4 mm to the inch).
struct SummaryCase {
  bool si;
  const char* units;
  // Texts as the grid shows them, with two decimals, in the order D15, D50, D85, D100.
  const char* sizes[4];
};

class RiprapClassSummaryTest : public RiprapClassGridTest,
                               public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(RiprapClassSummaryTest, ShowsTheClassAndItsAverageSizesReadOnly) {
  const SummaryCase& c = GetParam();
  // The count includes the header: header, title, name, order and four sizes make 8. It is
  // asserted first because the grid is then sized with that number.
  ASSERT_EQ(Profiles::GetRiprapClassSummaryRowCount(classOne), 8);
  StartGrid(8, c.si);
  int row = 0;
  Profiles::AddRiprapClassSummaryRows(grid, row, classOne);
  // The counter is left on the last row filled, not on the next free one: seven rows after the
  // header end at 7.
  EXPECT_EQ(row, 7);
  EXPECT_EQ(RowTexts(grid, 1, 4), (Strings{"Riprap Class", "", "", ""}));
  EXPECT_EQ(RowTexts(grid, 2, 4), (Strings{"  Riprap Class Name", "CLASS I", "", ""}));
  EXPECT_EQ(RowTexts(grid, 3, 4), (Strings{"  Riprap Class Order", "1", "", ""}));
  const char* captions[] = {"  D15", "  D50", "  D85", "  D100"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RowTexts(grid, 4 + i, 4), (Strings{captions[i], c.sizes[i], c.units, kNote}));
  }
  // Starts at 1, so the title row's empty value cell has to be read-only too.
  for (int r = 1; r <= row; ++r) {
    EXPECT_TRUE(IsReadOnly(grid, r, 1)) << r;
  }
}

// D15 is (3 + 6) / 2 = 4.50 in, or 4.50 * 25.4 = 114.30 mm; D100 is (9 + 15) / 2 = 12.00 in, or
// 304.80 mm.
INSTANTIATE_TEST_SUITE_P(
    UnitSystems, RiprapClassSummaryTest,
    ::testing::Values(SummaryCase{false, "in", {"4.50", "6.50", "9.00", "12.00"}},
                      SummaryCase{true, "mm", {"114.30", "165.10", "228.60", "304.80"}}));

// Without a name the row is left out rather than shown empty, so the later rows move up by one:
// the order stands in row 2 instead of 3 and D100 in row 6 instead of 7. The row count has to drop
// with it, from 8 to 7.
TEST_F(RiprapClassGridTest, AnUnnamedClassHasNoNameRow) {
  ERiprapClass unnamed(1);
  unnamed.m_name.clear();
  ASSERT_EQ(Profiles::GetRiprapClassSummaryRowCount(unnamed), 7);
  StartGrid(7, false);
  int row = 0;
  Profiles::AddRiprapClassSummaryRows(grid, row, unnamed);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(grid.GetItemText(2, 0), "  Riprap Class Order");
  EXPECT_EQ(grid.GetItemText(6, 0), "  D100");
}

TEST_F(RiprapClassGridTest, RangeRowsGiveEachLimitSize) {
  // Unlike the summary's count, this one leaves out the header, so the grid needs 8 + 1 = 9 rows.
  ASSERT_EQ(Profiles::GetRiprapClassRangeRowCount(), 8);
  StartGrid(9, false);
  int row = 0;
  Profiles::AddRiprapClassRangeRows(grid, row, classOne);
  ASSERT_EQ(row, 8);
  const Strings expected[] = {
      {"D15 Lower", "3.00"},  {"D15 Upper", "6.00"},   {"D50 Lower", "5.00"},
      {"D50 Upper", "8.00"},  {"D85 Lower", "7.00"},   {"D85 Upper", "11.00"},
      {"D100 Lower", "9.00"}, {"D100 Upper", "15.00"},
  };
  for (int i = 0; i < 8; ++i) {
    // Range row i stands at grid row 1 + i, below the header; lower and upper limits alternate, so
    // D50 Lower (i = 2) is in row 3.
    EXPECT_EQ(RowTexts(grid, 1 + i, 2), expected[i]) << i;
    EXPECT_EQ(grid.GetItemText(1 + i, 2), "in");
    EXPECT_TRUE(IsReadOnly(grid, 1 + i, 1));
  }
}

struct ClassGridCase {
  bool readOnly;
  bool si;
  const char* upperButton;
  const char* lowerButton;
  const char* firstSize;  // D15 Lower
  const char* screenshot;
};

class RiprapClassGridFillTest : public RiprapClassGridTest,
                                public ::testing::WithParamInterface<ClassGridCase> {};

TEST_P(RiprapClassGridFillTest, ShowsTheClassWithItsCurveButtons) {
  const ClassGridCase& c = GetParam();
  // StartGrid is not used here, since the fill sets the row and column counts itself; the unit
  // system has to be chosen before it.
  GridUnitsSI = c.si;
  Profiles::FillRiprapClassGrid(grid, classOne, c.readOnly);
  ASSERT_EQ(grid.GetRowCount(), Profiles::GetRiprapClassGridRowCount(classOne));
  // Header, name, order, two button rows and the results title make 6 rows; the eight range rows
  // bring them to 14.
  ASSERT_EQ(grid.GetRowCount(), 14);
  ASSERT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(RowTexts(grid, 0, 3), (Strings{"Parameter", "Value", "Units"}));
  EXPECT_EQ(RowTexts(grid, kName, 2), (Strings{"Riprap Class Name", "CLASS I"}));
  EXPECT_EQ(RowTexts(grid, kOrder, 2), (Strings{"Riprap Class Order", "1"}));
  // Name and order follow the read-only flag, whereas the limit sizes under the results title are
  // read-only in both modes, because they are changed through the curves.
  EXPECT_EQ(IsReadOnly(grid, kName, 1), c.readOnly);
  EXPECT_EQ(IsReadOnly(grid, kOrder, 1), c.readOnly);
  EXPECT_EQ(RowTexts(grid, kUpperButton, 2), (Strings{"", c.upperButton}));
  EXPECT_EQ(RowTexts(grid, kLowerButton, 2), (Strings{"", c.lowerButton}));
  EXPECT_EQ(grid.GetItemText(kResults, 0), "Results");
  EXPECT_EQ(RowTexts(grid, kResults + 1, 2), (Strings{"D15 Lower", c.firstSize}));
  EXPECT_EQ(grid.GetItemText(13, 0), "D100 Upper");
  for (int row = kResults + 1; row < 14; ++row) {
    EXPECT_TRUE(IsReadOnly(grid, row, 1)) << row;
  }
  grid.resize(480, 14 * 24);
  grid.show();
  SaveScreenshot(grid, c.screenshot);
}

// The two cases cover both values of each flag, but not each pairing of them. The first size is
// the same 3 in limit: 3.00 * 25.4 = 76.20 mm.
INSTANTIATE_TEST_SUITE_P(
    Modes, RiprapClassGridFillTest,
    ::testing::Values(ClassGridCase{true, false, "View Upper Range Gradation...",
                                    "View Lower Range Gradation...", "3.00",
                                    "RiprapClassGridUSReadOnly.png"},
                      ClassGridCase{false, true, "Edit Upper Range Gradation...",
                                    "Edit Lower Range Gradation...", "76.20",
                                    "RiprapClassGridSIEditable.png"}));

// The read returns false for an accepted edit here, and also for a refused order and an emptied
// cell in the tests below. The result therefore does not tell whether the class changed, and the
// tests look at the class itself.
TEST_F(RiprapClassGridTest, EditedNameAndOrderCellsChangeTheClass) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  grid.SetItemText(kOrder, 1, "7");
  EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kOrder, grid, classOne));
  EXPECT_EQ(classOne.m_classNumber, 7);
  grid.SetItemText(kName, 1, "Quarry run");
  EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kName, grid, classOne));
  EXPECT_EQ(classOne.m_name, "Quarry run");
}

// An order far beyond any profile's count of classes is refused naming the field; the
// class keeps its order.
TEST_F(RiprapClassGridTest, AnOrderOutsideItsRangeIsRefused) {
  // One step beyond either end of the accepted range.
  for (const char* typed : {"-10001", "10001"}) {
    // Filled again in each pass, so that the second value does not start from what the first one
    // left in the cell.
    Profiles::FillRiprapClassGrid(grid, classOne, false);
    const std::string before = Written(classOne);
    // Created after the fill and anew in each pass, so the count of one covers just this read.
    TestSupport::MessageCollector messages;
    grid.SetItemText(kOrder, 1, typed);
    EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kOrder, grid, classOne));
    // Lets anything the read has queued on the event loop run before the messages are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Written(classOne), before) << typed;
    ASSERT_EQ(messages.Messages().size(), 1u) << typed;
    EXPECT_EQ(messages.Messages()[0].text, "Riprap class order must be from -10000 to 10000.");
  }
}

// An empty text is neither taken as a blank name nor read as order 0: the class keeps both values.
TEST_F(RiprapClassGridTest, EmptiedNameOrOrderCellChangesNothing) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const std::string before = Written(classOne);
  for (const int row : {kName, kOrder}) {
    grid.SetItemText(row, 1, "");
    EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(row, grid, classOne));
    EXPECT_EQ(Written(classOne), before) << row;
  }
}

// The x/y series editor that EditRiprapClassCurve opens.
XYSeries::CDlgXYSeries* SeriesEditor(QWidget* dialog) {
  // The cast gives null for a dialog of another class, and the failure is recorded here.
  auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(dialog);
  EXPECT_NE(editor, nullptr);
  return editor;
}

// Ends the editor through its own button, so that the dialog's OK or Cancel handling runs as it
// does for a user.
void PressInEditor(QWidget* dialog, int id) {
  qobject_cast<QPushButton*>(FindControl(dialog, id))->click();
}

// The grid belongs to the open dialog, so the reference is for use inside the answer only.
CSpreadSheetTavik& EditorGrid(QWidget* dialog) {
  return *qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, XYSeries::CDlgXYSeries::kGridId));
}

TEST_F(RiprapClassGridTest, OkInTheEditorStoresTheEditedUpperCurve) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  // An untouched class of the same number, to show that storing the upper curve leaves the lower
  // one alone.
  const ERiprapClass original(1);
  // Queued before the call that opens the editor, because that call returns only after the dialog
  // has been answered.
  AnswerNextDialog([](QWidget* dialog) {
    XYSeries::CDlgXYSeries* editor = SeriesEditor(dialog);
    ASSERT_NE(editor, nullptr);
    // The upper curve starts at 6 in for 15 %.
    EXPECT_EQ(editor->GetSeries().GetXValue(0), 6.0);
    EXPECT_FALSE(editor->GetSeries().IsViewOnly());
    // Row 1 below the header is point 0 of the series, and column 1 holds its x value, the size.
    TypeInGridCell(EditorGrid(dialog), 1, 1, "6.75");
    PressInEditor(dialog, XYSeries::CDlgXYSeries::kOkId);
  });
  Profiles::EditRiprapClassCurve(kUpperButton, grid, classOne, false);
  EXPECT_EQ(classOne.m_upperLimit.GetXValue(0), 6.75);
  // The edit replaces a point rather than adding one, so the curve still has its four percentages.
  EXPECT_EQ(classOne.m_upperLimit.GetNumPoints(), 4);
  EXPECT_EQ(Written(classOne.m_lowerLimit), Written(original.m_lowerLimit));
  EXPECT_FALSE(classOne.m_upperLimit.IsViewOnly());
}

TEST_F(RiprapClassGridTest, CancelInTheEditorLeavesTheClass) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const std::string before = Written(classOne);
  AnswerNextDialog([](QWidget* dialog) {
    // The lower curve starts at 3 in for 15 %.
    EXPECT_EQ(SeriesEditor(dialog)->GetSeries().GetXValue(0), 3.0);
    TypeInGridCell(EditorGrid(dialog), 1, 1, "2.5");
    PressInEditor(dialog, XYSeries::CDlgXYSeries::kCancelId);
  });
  // The row passed in chooses the curve: the lower button's row opens the one starting at 3 in.
  // The typed 2.5 is dropped with the dialog.
  Profiles::EditRiprapClassCurve(kLowerButton, grid, classOne, false);
  EXPECT_EQ(Written(classOne), before);
}

// Viewing a read-only curve, whichever button ends the editor, leaves the class's block
// byte-identical: the view-only flag never reaches the stored curve.
TEST_F(RiprapClassGridTest, ViewingAReadOnlyCurveLeavesTheClassAsWritten) {
  // Under SI units a curve stored back in millimetres would also change the block.
  KorvaneProject::EKorvaneProject::SetUnits(true);
  Profiles::FillRiprapClassGrid(grid, classOne, true);
  // Taken once for all four passes, so a change that one viewing leaves behind would show in the
  // later ones as well.
  const std::string before = Written(classOne);
  for (const int button : {XYSeries::CDlgXYSeries::kOkId, XYSeries::CDlgXYSeries::kCancelId}) {
    for (const int row : {kUpperButton, kLowerButton}) {
      // Each opening needs an answer of its own. The button is captured by value because the
      // answer runs later, from inside the dialog.
      AnswerNextDialog([button](QWidget* dialog) {
        EXPECT_TRUE(SeriesEditor(dialog)->GetSeries().IsViewOnly());
        PressInEditor(dialog, button);
      });
      Profiles::EditRiprapClassCurve(row, grid, classOne, true);
      EXPECT_EQ(Written(classOne), before) << row << " " << button;
    }
  }
}

TEST_F(RiprapClassGridTest, ARowWithoutACurveButtonOpensNothing) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const std::string before = Written(classOne);
  // Rows 1 and 5 lie on either side of the button rows 3 and 4. The edit call yields no result to
  // pass on, so each lambda returns false itself, as the helper expects of a refusal.
  ExpectEachRefusesWithoutADialog({[&] {
                                     Profiles::EditRiprapClassCurve(kName, grid, classOne, false);
                                     return false;
                                   },
                                   [&] {
                                     Profiles::EditRiprapClassCurve(kResults, grid, classOne,
                                                                    false);
                                     return false;
                                   }});
  EXPECT_EQ(Written(classOne), before);
}

}  // namespace
