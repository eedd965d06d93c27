/*
 * Checks the riprap class grid from both sides: the rows written for a class (summary, range and
 * full layouts, in inches and millimetres) and the edits read back from it. A test fills the
 * fixture's grid, changes a cell or works the curve editor, passes the row to a Profiles function
 * and compares the class with its earlier state. The row tests choose units through GridUnitsSI,
 * the SI curve tests through the project's SetUnits, and either must be set before the grid is
 * filled. The answer to a curve editor is registered with AnswerNextDialog before
 * EditRiprapClassCurve is called, because the class is checked as soon as that call returns.
 */
#include "kit/RiprapClassGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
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

// Compared word for word, inner quotes included, with the fourth column of the average-size rows.
const char kNote[] =
    "This value is an 'average' of the size fraction range for the selected riprap class";

// GoogleTest builds a new fixture for each test, so an edit made to classOne or the grid in one
// test cannot reach the next. GridColumnCount and GridUnitsSI are not members and get no such
// renewal from this class.
class RiprapClassGridTest : public ShellTest {
 protected:
  // A parameter grid of `rows` rows with its header, ready for appended rows.
  void StartGrid(int rows, bool si) {
    // Four columns leave room for the note behind the units; the grid that FillRiprapClassGrid
    // lays out has three.
    GridColumnCount = 4;
    GridUnitsSI = si;
    grid.SetColumnCount(4);
    // The count includes the header, so a caller that appends 7 rows must ask for 8.
    grid.SetRowCount(rows);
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
  // Averages in the order D15, D50, D85, D100, as shown with two decimals. For D15, (3 + 6) / 2 =
  // 4.50 in, and 4.5 * 25.4 = 114.30 mm.
  const char* sizes[4];
};

class RiprapClassSummaryTest : public RiprapClassGridTest,
                               public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(RiprapClassSummaryTest, ShowsTheClassAndItsAverageSizesReadOnly) {
  const SummaryCase& c = GetParam();
  // The grid below is sized with this same 8, so a different count stops the test before rows are
  // appended to a grid of the wrong size.
  ASSERT_EQ(Profiles::GetRiprapClassSummaryRowCount(classOne), 8);
  StartGrid(8, c.si);
  int row = 0;
  Profiles::AddRiprapClassSummaryRows(grid, row, classOne);
  // The counter ends on the last row written, not on the next free one: it starts at the header's
  // 0 and seven rows bring it to 7, the last index of an 8-row grid.
  EXPECT_EQ(row, 7);
  EXPECT_EQ(RowTexts(grid, 1, 4), (Strings{"Riprap Class", "", "", ""}));
  EXPECT_EQ(RowTexts(grid, 2, 4), (Strings{"  Riprap Class Name", "CLASS I", "", ""}));
  EXPECT_EQ(RowTexts(grid, 3, 4), (Strings{"  Riprap Class Order", "1", "", ""}));
  const char* captions[] = {"  D15", "  D50", "  D85", "  D100"};
  // The size rows follow the heading, name and order, so index i lands on rows 4 to 7, and
  // captions and sizes must be listed in the same order.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RowTexts(grid, 4 + i, 4), (Strings{captions[i], c.sizes[i], c.units, kNote}));
  }
  for (int r = 1; r <= row; ++r) {
    EXPECT_TRUE(IsReadOnly(grid, r, 1)) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    UnitSystems, RiprapClassSummaryTest,
    ::testing::Values(SummaryCase{false, "in", {"4.50", "6.50", "9.00", "12.00"}},
                      SummaryCase{true, "mm", {"114.30", "165.10", "228.60", "304.80"}}));

// Clearing the name takes away exactly one row: the count falls from 8 to 7, the order moves up
// from row 3 to row 2 and D100 ends on row 6. The counting function and the function that writes
// the rows must agree on this, or a grid sized by the first would not fit the second.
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
  // One header row and eight limit rows, a lower and an upper for each of the four percents.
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
    // Only caption and value are compared here; the unit has its own check on the next line.
    EXPECT_EQ(RowTexts(grid, 1 + i, 2), expected[i]) << i;
    EXPECT_EQ(grid.GetItemText(1 + i, 2), "in");
    EXPECT_TRUE(IsReadOnly(grid, 1 + i, 1));
  }
}

// Mode and units change together, so two cases cover both values of each. The mode decides whether
// the buttons say View or Edit, the units decide the first size: 3 in is 3 * 25.4 = 76.20 mm.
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
  // Set before filling, because the sizes are turned into cell texts at that point.
  GridUnitsSI = c.si;
  Profiles::FillRiprapClassGrid(grid, classOne, c.readOnly);
  ASSERT_EQ(grid.GetRowCount(), Profiles::GetRiprapClassGridRowCount(classOne));
  // One header, name, order, two button rows, the Results heading and eight range rows: 1 + 2 + 2
  // + 1 + 8 = 14. FillRiprapClassGrid sets the grid's size itself, so StartGrid is not called
  // first.
  ASSERT_EQ(grid.GetRowCount(), 14);
  ASSERT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(RowTexts(grid, 0, 3), (Strings{"Parameter", "Value", "Units"}));
  EXPECT_EQ(RowTexts(grid, kName, 2), (Strings{"Riprap Class Name", "CLASS I"}));
  EXPECT_EQ(RowTexts(grid, kOrder, 2), (Strings{"Riprap Class Order", "1"}));
  // Name and order follow the mode, while the range rows under Results are read-only in either
  // mode.
  EXPECT_EQ(IsReadOnly(grid, kName, 1), c.readOnly);
  EXPECT_EQ(IsReadOnly(grid, kOrder, 1), c.readOnly);
  // A button row has no caption; the button's text is read from the value column.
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

INSTANTIATE_TEST_SUITE_P(
    Modes, RiprapClassGridFillTest,
    ::testing::Values(ClassGridCase{true, false, "View Upper Range Gradation...",
                                    "View Lower Range Gradation...", "3.00",
                                    "RiprapClassGridUSReadOnly.png"},
                      ClassGridCase{false, true, "Edit Upper Range Gradation...",
                                    "Edit Lower Range Gradation...", "76.20",
                                    "RiprapClassGridSIEditable.png"}));

TEST_F(RiprapClassGridTest, EditedNameAndOrderCellsChangeTheClass) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  // SetItemText changes only the cell. The class takes the new value when ReadRiprapClassGridCell
  // is called for that row.
  grid.SetItemText(kOrder, 1, "7");
  // The result is false for a value that is taken as well as for one that is refused, so the tests
  // judge by the class and the messages instead.
  EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kOrder, grid, classOne));
  EXPECT_EQ(classOne.m_classNumber, 7);
  grid.SetItemText(kName, 1, "Quarry run");
  EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kName, grid, classOne));
  EXPECT_EQ(classOne.m_name, "Quarry run");
}

// An order below CLASS I's or far beyond any profile's count of classes is refused naming
// the field; the class keeps its order.
TEST_F(RiprapClassGridTest, AnOrderOutsideItsRangeIsRefused) {
  // 0 and 10001 lie just outside the two ends of the range 1 to 10000.
  for (const char* typed : {"-3", "0", "10001"}) {
    Profiles::FillRiprapClassGrid(grid, classOne, false);
    const std::string before = Written(classOne);
    // Created anew in each round, so the count of one message belongs to this typed value alone.
    TestSupport::MessageCollector messages;
    grid.SetItemText(kOrder, 1, typed);
    EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(kOrder, grid, classOne));
    // Pending events are handled before the messages are counted, so a message raised from the
    // event loop is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(Written(classOne), before) << typed;
    ASSERT_EQ(messages.Messages().size(), 1u) << typed;
    EXPECT_EQ(messages.Messages()[0].text, "Riprap class order must be from 1 to 10000.");
  }
}

TEST_F(RiprapClassGridTest, EmptiedNameOrOrderCellChangesNothing) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const std::string before = Written(classOne);
  for (const int row : {kName, kOrder}) {
    // The name cell is still empty when the order cell is read in the second round, so that read
    // must not change the name either.
    grid.SetItemText(row, 1, "");
    EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(row, grid, classOne));
    EXPECT_EQ(Written(classOne), before) << row;
  }
}

// A blank name and an order another class holds are refused by name; the class stays.
struct CellRuleCase {
  // Also used as the test's name, so it must be unique among the cases and hold only letters,
  // digits or underscores.
  const char* name;
  int row;
  const char* typed;
  const char* message;  // empty: taken
  const char* storedName;
  int storedOrder;
};

class RiprapClassCellRuleTest : public RiprapClassGridTest,
                                public ::testing::WithParamInterface<CellRuleCase> {};

TEST_P(RiprapClassCellRuleTest, TakesOrRefusesTheTypedCell) {
  const CellRuleCase& c = GetParam();
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  TestSupport::MessageCollector messages;
  grid.SetItemText(c.row, 1, c.typed);
  // The list holds the orders of the other classes. Typing 4 collides with it, 12 is free, and the
  // class's own 1 is not in the list, so retyping it is taken.
  EXPECT_FALSE(Profiles::ReadRiprapClassGridCell(c.row, grid, classOne, {2, 3, 4, 11}));
  QCoreApplication::processEvents();
  EXPECT_EQ(classOne.m_name, c.storedName);
  EXPECT_EQ(classOne.m_classNumber, c.storedOrder);
  // An empty expected message means that none may appear. The assertion also protects the access
  // to the first message below.
  ASSERT_EQ(messages.Messages().size(), c.message[0] == '\0' ? 0u : 1u);
  if (c.message[0] != '\0') {
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RiprapClassCellRuleTest,
    ::testing::Values(CellRuleCase{"BlankName", kName, "   ",
                                   "Riprap Class Name must not be blank.", "CLASS I", 1},
                      CellRuleCase{"NewName", kName, "Quarry run", "", "Quarry run", 1},
                      CellRuleCase{"NegativeOrder", kOrder, "-3",
                                   "Riprap class order must be from 1 to 10000.", "CLASS I", 1},
                      CellRuleCase{
                          "RepeatedOrder", kOrder, "4",
                          "Riprap class order 4 is held by another class; each class needs its own "
                          "order.",
                          "CLASS I", 1},
                      CellRuleCase{"OwnOrderAgain", kOrder, "1", "", "CLASS I", 1},
                      CellRuleCase{"FreeOrder", kOrder, "12", "", "CLASS I", 12}),
    [](const ::testing::TestParamInfo<CellRuleCase>& info) { return info.param.name; });

// The x/y series editor that EditRiprapClassCurve opens.
XYSeries::CDlgXYSeries* SeriesEditor(QWidget* dialog) {
  auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(dialog);
  // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failure
  // the null pointer still goes back to the caller.
  EXPECT_NE(editor, nullptr);
  return editor;
}

void PressInEditor(QWidget* dialog, int id) {
  // The id must belong to a QPushButton, since the cast's result is used unchecked. click() runs
  // the connected slots before it returns, so the dialog may already be closed afterwards.
  qobject_cast<QPushButton*>(FindControl(dialog, id))->click();
}

CSpreadSheetTavik& EditorGrid(QWidget* dialog) {
  // The grid belongs to the dialog, so the reference is good only while the dialog exists.
  return *qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, XYSeries::CDlgXYSeries::kGridId));
}

TEST_F(RiprapClassGridTest, OkInTheEditorStoresTheEditedUpperCurve) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  // A second, untouched class serves as the reference for the lower curve, which an edit of the
  // upper one must not change.
  const ERiprapClass original(1);
  AnswerNextDialog([](QWidget* dialog) {
    XYSeries::CDlgXYSeries* editor = SeriesEditor(dialog);
    ASSERT_NE(editor, nullptr);
    // The upper curve starts at 6 in for 15 %.
    EXPECT_EQ(editor->GetSeries().GetXValue(0), 6.0);
    EXPECT_FALSE(editor->GetSeries().IsViewOnly());
    // Row 1 is the first point, as row 0 is the header, and column 1 holds the size. 6.75 lies
    // between the lower limit's 3 and the next upper size of 8, so OK has no reason to refuse it.
    TypeInGridCell(EditorGrid(dialog), 1, 1, "6.75");
    PressInEditor(dialog, XYSeries::CDlgXYSeries::kOkId);
  });
  Profiles::EditRiprapClassCurve(kUpperButton, grid, classOne, false);
  EXPECT_EQ(classOne.m_upperLimit.GetXValue(0), 6.75);
  EXPECT_EQ(classOne.m_upperLimit.GetNumPoints(), 4);
  EXPECT_EQ(Written(classOne.m_lowerLimit), Written(original.m_lowerLimit));
  EXPECT_FALSE(classOne.m_upperLimit.IsViewOnly());
}

// In SI the editor shows millimetres; OK without edits hands both curves back as they were
// written, their unit flag included.
TEST_F(RiprapClassGridTest, OkWithoutEditsInSILeavesTheCurvesAsWritten) {
  KorvaneProject::EKorvaneProject::SetUnits(true);
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const ERiprapClass original(1);
  // Both curves go through the editor before either is compared, so a change that the second visit
  // made to the first curve would show as well.
  for (const int button : {kUpperButton, kLowerButton}) {
    AnswerNextDialog([](QWidget* dialog) {
      // Confirms that the editor really shows millimetres; otherwise the test could pass without
      // any conversion taking place.
      EXPECT_NE(EditorGrid(dialog).GetItemText(0, 1).find("mm"), std::string::npos);
      PressInEditor(dialog, XYSeries::CDlgXYSeries::kOkId);
    });
    Profiles::EditRiprapClassCurve(button, grid, classOne, false);
  }
  EXPECT_EQ(Written(classOne.m_upperLimit), Written(original.m_upperLimit));
  EXPECT_EQ(Written(classOne.m_lowerLimit), Written(original.m_lowerLimit));
}

// The limit curves take sizes above 0 (to a 100-ft boulder) and percents from 0 to 100 as
// they are typed; OK refuses a curve whose percent falls as the size rises, rows left at 0
// after the point count was raised, and an upper limit below the lower one. A refused curve
// leaves the class as it was.
struct CurveRuleCase {
  const char* name;
  bool si;
  int button;
  // Runs inside the open editor, before OK is pressed.
  std::function<void(QWidget* editor)> edit;
  const char* message;
};

// Both limit curves' sizes and percents, in point order.
std::vector<double> Points(const ERiprapClass& riprapClass) {
  std::vector<double> points;
  for (const XYSeries::EXYSeries* curve : {&riprapClass.m_upperLimit, &riprapClass.m_lowerLimit}) {
    for (int i = 0; i < curve->GetNumPoints(); ++i) {
      points.push_back(curve->GetXValue(i));
      points.push_back(curve->GetYValue(i));
    }
    // Ends each curve's stretch of the list, so the same numbers divided differently between the
    // curves do not compare equal. Sizes above 0 and percents from 0 to 100 can never be -1. Four
    // points give 8 values and this mark, 18 entries for both curves.
    points.push_back(-1.0);
  }
  return points;
}

class RiprapClassCurveRuleTest : public RiprapClassGridTest,
                                 public ::testing::WithParamInterface<CurveRuleCase> {};

TEST_P(RiprapClassCurveRuleTest, RefusesWhatNoGradationCanBe) {
  const CurveRuleCase& c = GetParam();
  KorvaneProject::EKorvaneProject::SetUnits(c.si);
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  TestSupport::MessageCollector messages;
  AnswerNextDialog([&c](QWidget* dialog) {
    c.edit(dialog);
    // Lets a refusal of the typed cell finish before OK is pressed, so that the two steps stay
    // apart.
    QCoreApplication::processEvents();
    PressInEditor(dialog, XYSeries::CDlgXYSeries::kOkId);
    // A curve refused by OK leaves the editor open, and Cancel must then close it so that
    // EditRiprapClassCurve can return. When the cell itself was refused, OK may already have
    // closed the editor with the old values.
    if (dialog->isVisible()) {
      PressInEditor(dialog, XYSeries::CDlgXYSeries::kCancelId);
    }
  });
  Profiles::EditRiprapClassCurve(c.button, grid, classOne, false);
  EXPECT_EQ(Points(classOne), Points(ERiprapClass(1)));
  // Exactly one message: a value refused while it is typed must not be reported a second time by
  // OK.
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, c.message);
}

// Rows count from 1 because row 0 is the header, so row 2 is the curve's second point.
void TypeSize(QWidget* editor, int row, const char* typed) {
  TypeInGridCell(EditorGrid(editor), row, 1, typed);
}

// Percents stand in column 2, to the right of the sizes.
void TypePercent(QWidget* editor, int row, const char* typed) {
  TypeInGridCell(EditorGrid(editor), row, 2, typed);
}

// The size limit is the same in both units: 600 in * 25.4 = 15240 mm. In FallingPercent, row 2 is
// the 8 in point; its 50 % becomes 10 %, below the 15 % at 6 in.
INSTANTIATE_TEST_SUITE_P(
    Curves, RiprapClassCurveRuleTest,
    ::testing::Values(
        CurveRuleCase{"NegativeSize", false, kUpperButton, [](QWidget* e) { TypeSize(e, 1, "-6"); },
                      "Intermediate Dimension must be more than 0 and at most 600 in."},
        CurveRuleCase{"NegativeSizeSI", true, kLowerButton,
                      [](QWidget* e) { TypeSize(e, 2, "-150"); },
                      "Intermediate Dimension must be more than 0 and at most 15240 mm."},
        CurveRuleCase{"MillionInches", false, kUpperButton,
                      [](QWidget* e) { TypeSize(e, 4, "1000000"); },
                      "Intermediate Dimension must be more than 0 and at most 600 in."},
        CurveRuleCase{"PercentAboveAll", false, kLowerButton,
                      [](QWidget* e) { TypePercent(e, 4, "150"); },
                      "Cumulative Percent Smaller must be from 0 to 100 %."},
        CurveRuleCase{"FallingPercent", false, kUpperButton,
                      [](QWidget* e) { TypePercent(e, 2, "10"); },
                      "CLASS I Upper Range Gradation: the percent smaller must rise with the size "
                      "(8 in is given a smaller percent than 6 in)."},
        CurveRuleCase{"AddedRowsEmpty", false, kUpperButton,
                      [](QWidget* e) {
                        auto* count = qobject_cast<QLineEdit*>(
                            FindControl(e, XYSeries::CDlgXYSeries::kPointCountId));
                        // Keyboard focus is given only within an active window, and the count is
                        // committed through a change of focus, so the editor must be active first.
                        QApplication::setActiveWindow(e);
                        ASSERT_TRUE(QTest::qWaitForWindowActive(e));
                        count->setFocus();
                        QCoreApplication::processEvents();
                        // Selecting the old text makes the typed 30 replace it rather than join
                        // it.
                        count->selectAll();
                        QTest::keyClicks(count, "30");
                        // Moving the focus away from the count field ends its editing, and the
                        // grid then grows to 30 points and a header, 31 rows. The class had four
                        // points, so the first empty one is Point 5.
                        EditorGrid(e).setFocus();
                        QCoreApplication::processEvents();
                        EXPECT_EQ(EditorGrid(e).GetRowCount(), 31);
                      },
                      // The points added are empty until typed: OK names the first.
                      "Point 5 has no Intermediate Dimension: please enter it, or lower the "
                      "Number of x, y points."},
        CurveRuleCase{"UpperBelowLower", false, kUpperButton,
                      [](QWidget* e) {
                        // Both sizes are lowered so that only the rule between the curves is
                        // broken. The upper sizes become 6, 6.5, 6.8 and 15 in, still rising; 6.5
                        // stays above the lower D50 of 5, but 6.8 is under the lower D85 of 7.
                        // With D50 left at 8, the curve itself would already be out of order.
                        TypeSize(e, 2, "6.5");
                        TypeSize(e, 3, "6.8");
                      },
                      "CLASS I: D85 Upper (6.8 in) must be at or above D85 Lower (7 in)."}),
    [](const ::testing::TestParamInfo<CurveRuleCase>& info) { return info.param.name; });

TEST_F(RiprapClassGridTest, CancelInTheEditorLeavesTheClass) {
  Profiles::FillRiprapClassGrid(grid, classOne, false);
  const std::string before = Written(classOne);
  AnswerNextDialog([](QWidget* dialog) {
    // The lower curve starts at 3 in for 15 %.
    EXPECT_EQ(SeriesEditor(dialog)->GetSeries().GetXValue(0), 3.0);
    // 2.5 in is a size the curve could take, so only Cancel keeps it out of the class.
    TypeInGridCell(EditorGrid(dialog), 1, 1, "2.5");
    PressInEditor(dialog, XYSeries::CDlgXYSeries::kCancelId);
  });
  Profiles::EditRiprapClassCurve(kLowerButton, grid, classOne, false);
  EXPECT_EQ(Written(classOne), before);
}

// Viewing a read-only curve, whichever button ends the editor, leaves the class's block
// byte-identical: the view-only flag never reaches the stored curve.
TEST_F(RiprapClassGridTest, ViewingAReadOnlyCurveLeavesTheClassAsWritten) {
  KorvaneProject::EKorvaneProject::SetUnits(true);
  Profiles::FillRiprapClassGrid(grid, classOne, true);
  // Taken once, before the four visits (two closing buttons for each of two curves), so a change
  // made by one visit would also show in the later comparisons.
  const std::string before = Written(classOne);
  for (const int button : {XYSeries::CDlgXYSeries::kOkId, XYSeries::CDlgXYSeries::kCancelId}) {
    for (const int row : {kUpperButton, kLowerButton}) {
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
  // Rows 1 and 5 lie outside the two button rows, 3 and 4. Each lambda supplies its own false
  // because the call gives no result to pass on; the check is that no dialog opens and the class
  // stays the same.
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
