/*
 * Drives the discharge dialog as a user would: it adds structures, types and picks in the
 * parameter grid, then presses OK or Cancel and reads the set that was passed in. The dialog holds
 * its edits back from that set until OK is accepted, so the tests compare the set before and after
 * closing. Values are stored in feet and cfs whatever units are shown, which is why the SI cases
 * convert by hand. The unit system and the open project are shared by the whole process and have
 * to be put back after a test changes them. Editors opened from the dialog are answered by a
 * callback registered before the event loop runs them.
 */
#include "calcs/hydrology/ui/DlgDischarge.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/ui/DlgWeirCalculator.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/GridCell.h"
#include "tests/calcs/hydrology/ui/DetentionDialogTestSupport.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using namespace DetentionDialogTest;
using DischargeCalcs::EDischargeData;
using DischargeCalcs::EKnownDischarge;
using DischargeCalcs::EOutlet;
using DischargeCalcs::ERiser;
using DischargeCalcs::EWeirDischargeCalcs;
using DischargeDlg::CDlgDischarge;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using TimeDialogTest::ChooseInRow;
using TimeDialogTest::PressInRow;
using TimeDialogTest::TypeInRow;

namespace {

// A foot is exactly 0.3048 m, so this is about 3.2808399. It turns a length typed in SI into the
// feet expected in the stored set.
constexpr double kFeetPerMetre = 1.0 / 0.3048;

// A set over the storage elevations 100, 102.5 and 105 ft.
EDischargeData SetOverElevations() {
  // X is only the point's index (0, 1, 2) and Y carries the elevation, so i = 2 gives 100 + 2.5 x
  // 2 = 105.
  EDischargeData data;
  data.m_xyElevation.SetNumPoints(3);
  for (int i = 0; i < 3; ++i) {
    data.m_xyElevation.SetXValue(i, i);
    data.m_xyElevation.SetYValue(i, 100.0 + 2.5 * i);
  }
  return data;
}

// Reads the names in row order, so comparing the result checks the order and number of structures
// as well as their text.
std::vector<std::string> ListedNames(const CDlgDischarge& dialog) {
  std::vector<std::string> names;
  for (int i = 0; i < dialog.StructureList()->count(); ++i) {
    names.push_back(dialog.StructureList()->item(i)->text().toStdString());
  }
  return names;
}

// The row is looked up by its label at each call, because changing a structure's type adds and
// removes rows and a remembered row number would then point at another parameter.
void TypeIn(CDlgDischarge& dialog, const std::string& label, const char* text) {
  TypeInRow(*dialog.Grid(), RowOf(*dialog.Grid(), label), text);
}

// The index is the position in the row's list. Callers pass enumerators such as
// WeirCalcs::kVNotch90 directly, so the list has to keep the order of the enum.
void Choose(CDlgDischarge& dialog, const std::string& label, int index) {
  ChooseInRow(*dialog.Grid(), RowOf(*dialog.Grid(), label), index);
}

}  // namespace

// Restores the U.S. units after each test, so a test may switch to SI without undoing it and the
// others may assume feet.
class DlgDischargeTest : public ShellTest {
 protected:
  void TearDown() override {
    // The flag is true for SI. TearDown also runs after a failed ASSERT has left the test body,
    // which a reset at the end of the test would not survive.
    EKorvaneProject::SetUnits(false);
    ShellTest::TearDown();
  }
};

// Row 0 holds the headings, so a count of one row means that no parameter is shown. With nothing
// in the list there is no structure to delete or to open in the weir editor, and both buttons stay
// disabled.
TEST_F(DlgDischargeTest, ANewSetShowsAnEmptyListAndOnlyTheHeadings) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  EXPECT_EQ(dialog.StructureList()->count(), 0);
  const CSpreadSheetTavik& grid = *dialog.Grid();
  ASSERT_EQ(grid.GetRowCount(), 1);
  ASSERT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(grid.GetItemText(0, 0), "Parameter");
  EXPECT_EQ(grid.GetItemText(0, 1), "Value");
  EXPECT_EQ(grid.GetItemText(0, 2), "Units");
  EXPECT_FALSE(Find<QPushButton>(&dialog, CDlgDischarge::kDeleteId)->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(&dialog, CDlgDischarge::kWeirEditorId)->isEnabled());
}

// A default name takes its number from the structures present, not from a running counter: two
// weirs less one leaves one, so the next is again "Weir 2". Names are therefore not unique and
// cannot serve as keys.
TEST_F(DlgDischargeTest, NamesCountTheStructuresSoTheyRepeatAfterADeletion) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  Click(&dialog, CDlgDischarge::kAddWeirId);
  EXPECT_TRUE(Find<QPushButton>(&dialog, CDlgDischarge::kWeirEditorId)->isEnabled());
  // Adding a structure selects it, so the first weir has to be selected before Delete or the
  // second would go.
  dialog.StructureList()->setCurrentRow(0);
  Click(&dialog, CDlgDischarge::kDeleteId);
  Click(&dialog, CDlgDischarge::kAddWeirId);
  EXPECT_EQ(ListedNames(dialog), (std::vector<std::string>{"Weir 2", "Weir 2"}));
  // Weir 1 was deleted: the list held "Weir 1", "Weir 2" before.
  EXPECT_EQ(dialog.StructureList()->currentRow(), 1);
  EXPECT_EQ(Shown(*dialog.Grid(), "Name"), "Weir 2");
  // Both entries read "Weir 2" at this point, so the rename has to follow the selected row. A
  // search by name could change the first one instead.
  TypeIn(dialog, "Name", "Spillway");
  EXPECT_EQ(ListedNames(dialog), (std::vector<std::string>{"Weir 2", "Spillway"}));
  EXPECT_EQ(Shown(*dialog.Grid(), "Name"), "Spillway");
}

// While the curve takes the storage's elevations, its point count follows from them (3 here) and
// cannot be typed, and the editor lets only the discharges be changed.
TEST_F(DlgDischargeTest, AKnownDischargeOnStorageElevationsLocksThemInTheEditor) {
  EKorvaneProject::SetUnits(true);
  EDischargeData data = SetOverElevations();
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddKnownDischargeId);
  CSpreadSheetTavik& grid = *dialog.Grid();
  EXPECT_EQ(ListedNames(dialog), std::vector<std::string>{"Known Discharge 1"});
  const int countRow = RowOf(grid, "Num Points");
  // RowOf gives -1 for a label that is not in the grid, so this stops the test before the row is
  // used as an index.
  ASSERT_GE(countRow, 0);
  EXPECT_EQ(grid.GetItemText(countRow, 1), "3");
  // The state is a set of bits, so the one flag is masked out rather than comparing the whole
  // value.
  EXPECT_NE(grid.GetItemState(countRow, 1) & GridState::kDisabled, 0u);
  SaveScreenshot(dialog, "discharge_known_si.png");

  // The grid runs the editor after the click: it is answered once it opens.
  PressInRow(grid, RowOf(grid, "Discharge Curve"));
  // The checks inside the callback run only if the editor opens. Without this flag a press that
  // opened nothing would pass unnoticed.
  bool opened = false;
  AnswerNextDialog([&opened](QWidget* editor) {
    auto* series = qobject_cast<XYSeries::CDlgXYSeries*>(editor);
    // An ASSERT in a lambda leaves only the lambda. The flag is set after it, so a dialog of the
    // wrong type also fails the check that follows the event loop.
    ASSERT_NE(series, nullptr);
    opened = true;
    EXPECT_TRUE(series->GetSeries().IsViewXOnly());
    const auto* table = Find<CSpreadSheetTavik>(editor, XYSeries::CDlgXYSeries::kGridId);
    EXPECT_EQ(table->GetItemText(0, 1), "Elevation (m)");
    // 102.5 ft is 31.242 m, shown to the table's precision.
    EXPECT_NEAR(std::stod(table->GetItemText(2, 1)), 31.242, 0.005);
    SaveScreenshot(*editor, "discharge_known_series_si.png");
    Click(editor, XYSeries::CDlgXYSeries::kCancelId);
  });
  // Lets the pending press open the editor. The callback must already be registered by now, and it
  // holds a reference to the local flag, so the loop has to settle before the test ends.
  SettleEventLoop();
  EXPECT_TRUE(opened);
  EXPECT_EQ(Shown(grid, "Num Points"), "3");

  // Unticked, the count can be typed.
  PressInRow(grid, RowOf(grid, "Elevations"));
  // The press on this row clears its tick, and the grid has to handle it before the state of the
  // count is read. The count's row is looked up again in case the page was rebuilt.
  SettleEventLoop();
  EXPECT_EQ(grid.GetItemState(RowOf(grid, "Num Points"), 1) & GridState::kDisabled, 0u);
  // Cancel drops the structure that was added in the dialog, so the set still has none.
  PressButton(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(data.GetNumCalcs(), 0);
}

// Follows a typed curve through two confirmations: the editor's OK hands it to the dialog, and the
// dialog's OK stores it in the set and computes the composite curve from it.
TEST_F(DlgDischargeTest, TheEditorsOkSetsTheCurveAndItsCount) {
  EDischargeData data = SetOverElevations();
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddKnownDischargeId);
  PressInRow(*dialog.Grid(), RowOf(*dialog.Grid(), "Discharge Curve"));
  AnswerNextDialog([](QWidget* editor) {
    auto* table = Find<CSpreadSheetTavik>(editor, XYSeries::CDlgXYSeries::kGridId);
    // Row 0 holds the headings and column 2 the discharges, so table row 2 is point index 1, at
    // 102.5 ft.
    TypeInGridCell(*table, 1, 2, "0");
    TypeInGridCell(*table, 2, 2, "3.7");
    TypeInGridCell(*table, 3, 2, "12.123456789");
    Click(editor, XYSeries::CDlgXYSeries::kOkId);
  });
  SettleEventLoop();
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* known = dynamic_cast<const EKnownDischarge*>(data.GetCalc(0));
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->m_numPoints, 3);
  // Compared exactly: all nine typed decimals have to reach the set, not the rounded text that a
  // cell shows.
  EXPECT_EQ(known->m_xyKnownDischarge.GetYValue(2), 12.123456789);
  EXPECT_EQ(known->m_xyKnownDischarge.GetXValue(1), 102.5);
  // The composite curve at 102.5 ft.
  ASSERT_EQ(data.m_xyDischarge.GetNumPoints(), 3);
  // There is only one structure, so the composite discharge at the middle elevation equals that
  // structure's own 3.7.
  EXPECT_DOUBLE_EQ(data.m_xyDischarge.GetYValue(1), 3.7);
}

// A V-notch has no crest length, so its page loses that row (7 rows become 6, headings included)
// and the choice sets the coefficient to the notch's own 2.5.
TEST_F(DlgDischargeTest, AVNotchDropsTheLengthAndTakesItsCoefficient) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  CSpreadSheetTavik& grid = *dialog.Grid();
  EXPECT_EQ(grid.GetRowCount(), 7);
  SaveScreenshot(dialog, "discharge_weir_us.png");
  Choose(dialog, "Weir Type", WeirCalcs::kVNotch90);
  EXPECT_EQ(grid.GetRowCount(), 6);
  // -1 means that the row is gone, not merely disabled.
  EXPECT_EQ(RowOf(grid, "Weir Length"), -1);
  EXPECT_EQ(Shown(grid, "Weir Type"), "V-Notch - 90 degrees");
  EXPECT_EQ(Shown(grid, "Weir Coefficient"), "2.5000");
  SaveScreenshot(dialog, "discharge_weir_vnotch_us.png");
  // The coefficient row of a V-notch edits the coefficient.
  TypeIn(dialog, "Weir Coefficient", "2.6");
  TypeIn(dialog, "Height above base", "4.5");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* weir = dynamic_cast<const EWeirDischargeCalcs*>(data.GetCalc(0));
  ASSERT_NE(weir, nullptr);
  EXPECT_EQ(weir->m_weirType, WeirCalcs::kVNotch90);
  EXPECT_EQ(weir->m_weirCoeff, 2.6);
  // No length was typed, so the stored one is zero, and OK still accepts the weir because a
  // V-notch does not need it.
  EXPECT_EQ(weir->m_weirLength, 0.0);
  EXPECT_EQ(weir->m_weirInvert, 4.5);
}

// Each number of a structure refuses a value below and above its range, naming the row and
// the range; the row shows its value again.
TEST_F(DlgDischargeTest, StructureValuesOutsideTheirRangesAreRefused) {
  // One row covers both ends of a range, since a value too low and a value too high give the same
  // message. The add field is the id of the button that creates the structure owning the
  // parameter.
  struct Case {
    int add;
    const char* label;
    const char* below;
    const char* above;
    const char* message;
  };
  // The values follow whether a lower bound is itself allowed: a weir coefficient must be more
  // than 0, so 0 is refused, while an orifice coefficient may be 0 and needs a negative number to
  // fail.
  const Case cases[] = {
      {CDlgDischarge::kAddWeirId, "Weir Length", "-3", "200000",
       "Weir Length must be more than 0 and at most 100000 ft."},
      {CDlgDischarge::kAddWeirId, "Weir Coefficient", "0", "25",
       "Weir Coefficient must be more than 0 and at most 20."},
      {CDlgDischarge::kAddWeirId, "Height above base", "-1", "2000",
       "Height above base must be from 0 to 1000 ft."},
      {CDlgDischarge::kAddWeirId, "Base Elevation", "-3000", "40000",
       "Base Elevation must be from -2000 to 30000 ft."},
      {CDlgDischarge::kAddRiserId, "Orifice Coefficient", "-0.6", "1.5",
       "Orifice Coefficient must be from 0 to 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EDischargeData data;
    CDlgDischarge dialog(&data);
    dialog.show();
    Click(&dialog, c.add);
    // Read from the fresh structure before typing, so the test checks that the previous value
    // comes back without fixing what the default is.
    const std::string before = Shown(*dialog.Grid(), c.label);
    MessageCollector messages;
    for (const char* refused : {c.below, c.above}) {
      TypeIn(dialog, c.label, refused);
      QCoreApplication::processEvents();
      EXPECT_EQ(Shown(*dialog.Grid(), c.label), before) << refused;
    }
    // Exactly one message for each refused value. A third would mean that one edit was reported
    // twice.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(messages.Messages()[1].text, c.message);
  }
}

// An outflow weir as long as the weir analysis's longest, a road that overtops over
// 12,000 ft, is taken as typed.
TEST_F(DlgDischargeTest, ALongRoadIsTakenAsAnOutflowWeir) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  MessageCollector messages;
  // 12000 lies well inside the range of more than 0 and at most 100000 ft, so it has to be taken
  // without a message.
  TypeIn(dialog, "Weir Length", "12000");
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Length"), "12000.0000");
}

// A circular opening has one diameter in place of a width and a height, so the page goes from 9
// rows to 8. Each change of shape also replaces the coefficient, 0.5 for circular and 3.33 for
// rectangular.
TEST_F(DlgDischargeTest, ARisersShapeSetsItsWeirCoefficient) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddRiserId);
  CSpreadSheetTavik& grid = *dialog.Grid();
  EXPECT_EQ(grid.GetRowCount(), 9);
  SaveScreenshot(dialog, "discharge_riser_rectangular_us.png");
  Choose(dialog, "Opening Shape Type", DischargeCalcs::kCircularHole);
  EXPECT_EQ(grid.GetRowCount(), 8);
  EXPECT_EQ(Shown(grid, "Weir Coefficient"), "0.5000");
  EXPECT_GE(RowOf(grid, "Opening Diameter"), 0);
  SaveScreenshot(dialog, "discharge_riser_circular_us.png");
  Choose(dialog, "Opening Shape Type", DischargeCalcs::kRectangularHole);
  EXPECT_EQ(Shown(grid, "Weir Coefficient"), "3.3300");
  EXPECT_EQ(RowOf(grid, "Opening Diameter"), -1);
}

// The shape's choice replaces the weir coefficient with the shape's own, shows it at once and
// says so as the row shows each: a rectangular opening's 3.33 gives cfs from ft, 3.33 x
// sqrt(0.3048) = 1.83845 in SI; a circular opening's 0.5 is a length (its law's D^1.5 leaves
// one), 0.5 x 0.3048 = 0.1524 in SI. Choosing the shape it has changes nothing and says
// nothing.
TEST_F(DlgDischargeTest, ARisersShapeSaysWhatItDidToItsWeirCoefficient) {
  // The shape in the from field is chosen first and the one in the shape field is the change under
  // test. A null message means that nothing may be said.
  struct Case {
    bool si;
    int from;
    int shape;
    const char* said;
    const char* shown;
    const char* unit;  // a circular opening's coefficient, a length, names its unit
  };
  const Case cases[] = {
      {true, DischargeCalcs::kRectangularHole, DischargeCalcs::kCircularHole,
       "Riser 1: the opening is now circular, so its weir coefficient changed from 1.83845 to "
       "0.1524 m, the circular opening's.",
       "0.1524", "m"},
      {true, DischargeCalcs::kCircularHole, DischargeCalcs::kRectangularHole,
       "Riser 1: the opening is now rectangular, so its weir coefficient changed from 0.1524 m to "
       "1.83845, the rectangular opening's.",
       "1.83845", ""},
      {false, DischargeCalcs::kRectangularHole, DischargeCalcs::kCircularHole,
       "Riser 1: the opening is now circular, so its weir coefficient changed from 3.3300 to "
       "0.5000 ft, the circular opening's.",
       "0.5000", "ft"},
      {false, DischargeCalcs::kRectangularHole, DischargeCalcs::kRectangularHole, nullptr, "3.3300",
       ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.si ? "SI " : "U.S. ") + std::to_string(test.from) + " to " +
                 std::to_string(test.shape));
    EKorvaneProject::SetUnits(test.si);
    EDischargeData data;
    CDlgDischarge dialog(&data);
    dialog.show();
    Click(&dialog, CDlgDischarge::kAddRiserId);
    {
      // A new riser is rectangular, so starting from a circular opening already raises a message.
      // This collector takes it and ends with the block, leaving the next one to count only the
      // change under test.
      const MessageCollector before;
      Choose(dialog, "Opening Shape Type", test.from);
      QCoreApplication::processEvents();
    }
    MessageCollector messages;
    Choose(dialog, "Opening Shape Type", test.shape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient"), test.shown);
    EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient", 2), test.unit);
    // The case that keeps its shape has no message to read, so it ends here before the first one
    // is indexed.
    if (test.said == nullptr) {
      EXPECT_TRUE(messages.Messages().empty());
      continue;
    }
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, test.said);
  }
}

// A riser's weir coefficient is typed in the unit its opening's law gives it. A rectangular
// opening's Qw = Cw W h^1.5 takes Cw in ft^0.5/s (one typed in SI, m^0.5/s, is stored divided
// by sqrt(0.3048)); a circular opening's Q = Cw sqrt(g) D^1.5 (theta - sin theta)^1.5 /
// (8 sqrt(8 sin(theta / 2))) writes g out and leaves Cw a length (one typed in SI, m, is
// stored divided by 0.3048). The flow at one head is each law by hand in the units typed, with
// the program's g of 32.2 ft/s^2 (9.81456 m/s^2): the weir governs at each (a rectangular
// opening's orifice gives 0.6 x 2 x 1 x sqrt(32.2) = 6.81 cfs against 6.2 cfs; 0.185 cms
// against 0.158 cms in SI; a circular one's depth is half its diameter, below 0.85).
TEST_F(DlgDischargeTest, ARisersWeirCoefficientIsTypedInItsOpeningsUnit) {
  struct Case {
    const char* name;
    int shape;
    bool si;
    const char* coefficient;  // as typed
    double stored;            // by hand
    const char* size;         // the width, or the diameter
    double head;
  };
  // About 0.5521, the factor from a coefficient in ft^0.5/s to one in m^0.5/s. A typed 1.6 is
  // therefore stored as 1.6 / 0.5521, about 2.898.
  const double siPerUS = std::sqrt(0.3048);
  const Case cases[] = {
      {"rectangular U.S.", DischargeCalcs::kRectangularHole, false, "3.1", 3.1, "2", 1.0},
      {"rectangular SI", DischargeCalcs::kRectangularHole, true, "1.6", 1.6 / siPerUS, "0.6", 0.3},
      {"circular U.S.", DischargeCalcs::kCircularHole, false, "0.55", 0.55, "2", 1.0},
      {"circular SI", DischargeCalcs::kCircularHole, true, "0.55", 0.55 / 0.3048, "0.6", 0.3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EKorvaneProject::SetUnits(test.si);
    EDischargeData data;
    CDlgDischarge dialog(&data);
    dialog.show();
    Click(&dialog, CDlgDischarge::kAddRiserId);
    const MessageCollector messages;
    const bool circular = test.shape == DischargeCalcs::kCircularHole;
    // The shape comes first because it decides which size rows exist and overwrites the weir
    // coefficient. A coefficient typed before it would be lost.
    Choose(dialog, "Opening Shape Type", test.shape);
    if (circular) {
      TypeIn(dialog, "Opening Diameter", test.size);
    } else {
      TypeIn(dialog, "Opening Width", test.size);
      TypeIn(dialog, "Opening Height", "1");
    }
    TypeIn(dialog, "Weir Coefficient", test.coefficient);
    QCoreApplication::processEvents();
    PressButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const auto* riser = dynamic_cast<const ERiser*>(data.GetCalc(0));
    ASSERT_NE(riser, nullptr);
    EXPECT_NEAR(riser->m_weirCoeff, test.stored, 1e-12);

    const double cw = std::stod(test.coefficient);
    const double size = std::stod(test.size);
    const double h = test.head;
    const double g = test.si ? 32.2 * 0.3048 : 32.2;
    // The rectangular law, worked in the typed units. The U.S. case gives 3.1 x 2 x 1^1.5 = 6.2
    // cfs.
    double byHand = cw * size * std::pow(h, 1.5);
    if (circular) {
      // The angle at the centre of the circle that the water surface spans. Both circular cases
      // have a head of half the diameter, so the cosine is 0, theta is pi and the U.S. flow comes
      // to about 2.17 cfs.
      const double theta = 2.0 * std::acos((size / 2.0 - h) / (size / 2.0));
      byHand = cw * std::sqrt(g) * std::pow(size, 1.5) * std::pow(theta - std::sin(theta), 1.5) /
               (8.0 * std::sqrt(8.0 * std::sin(theta / 2.0)));
    }
    // GetDischarge takes feet and gives cfs whatever units are shown, so an SI head is converted
    // on the way in (0.3 m is about 0.984 ft) and the flow on the way out, by 0.3048 cubed.
    const double feet = test.si ? h / 0.3048 : h;
    const double cfs = riser->GetDischarge(feet);
    const double computed = test.si ? cfs * 0.028316846592 : cfs;
    // The tolerance is relative to the flow, so the SI cases, with their much smaller numbers in
    // cms, are held to the same precision as the U.S. ones.
    EXPECT_NEAR(computed, byHand, 1e-9 * byHand);
  }
}

// A circular opening's coefficient keeps its range in its own unit in SI: at most 20 ft, which
// is 6.096 m; 7 is refused naming that bound, 6 is taken and stored as 6 / 0.3048 ft.
TEST_F(DlgDischargeTest, ACircularOpeningsCoefficientKeepsItsRangeInItsUnit) {
  EKorvaneProject::SetUnits(true);
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddRiserId);
  {
    // Takes the message about the changed coefficient, so that the later collector starts empty.
    const MessageCollector shape;
    Choose(dialog, "Opening Shape Type", DischargeCalcs::kCircularHole);
  }
  TypeIn(dialog, "Opening Diameter", "0.5");
  MessageCollector messages;
  TypeIn(dialog, "Weir Coefficient", "7");
  QCoreApplication::processEvents();
  // The refused 7 leaves the circular opening's own 0.5 ft in place, shown as 0.1524 m.
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient"), "0.1524");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Weir Coefficient must be more than 0 and at most 6.096 m.");
  TypeIn(dialog, "Weir Coefficient", "6");
  QCoreApplication::processEvents();
  // The same collector covers both edits, so a count still at one shows that typing 6 raised
  // nothing.
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient"), "6.0000");
  SaveScreenshot(dialog, "discharge_riser_circular_si.png");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* riser = dynamic_cast<const ERiser*>(data.GetCalc(0));
  ASSERT_NE(riser, nullptr);
  EXPECT_NEAR(riser->m_weirCoeff, 6.0 / 0.3048, 1e-12);
}

// The base elevation belongs to the whole set, though it is shown on each structure's page. Typing
// it on the riser must also change the weir that was added before it.
TEST_F(DlgDischargeTest, ABaseElevationTypedInSiOnARiserSetsEveryStructures) {
  EKorvaneProject::SetUnits(true);
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  TypeIn(dialog, "Weir Length", "1.5");
  // Column 2 holds the units. A weir coefficient shows none there in SI, although its number is
  // converted too.
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Length", 2), "m");
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient", 2), "");
  Click(&dialog, CDlgDischarge::kAddRiserId);
  TypeIn(dialog, "Opening Width", "0.5");
  TypeIn(dialog, "Opening Height", "0.25");
  TypeIn(dialog, "Base Elevation", "1.0");
  EXPECT_EQ(Shown(*dialog.Grid(), "Base Elevation"), "1.0000");
  SaveScreenshot(dialog, "discharge_riser_si.png");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_NEAR(data.m_baseElevation, kFeetPerMetre, 1e-9);
  // 1.0 m is 3.2808399 ft. Each structure keeps its own copy of the base elevation, so both are
  // checked along with the set's.
  for (int i = 0; i < data.GetNumCalcs(); ++i) {
    EXPECT_NEAR(data.GetCalc(i)->m_baseElevation, 3.2808399, 1e-7) << i;
  }
  // Structures are stored in the order they were added, so index 0 is the weir and index 1 the
  // riser.
  const auto* weir = dynamic_cast<const EWeirDischargeCalcs*>(data.GetCalc(0));
  ASSERT_NE(weir, nullptr);
  EXPECT_NEAR(weir->m_weirLength, 1.5 * kFeetPerMetre, 1e-9);
  // The weir keeps its U.S. coefficient: nothing was typed in its row.
  EXPECT_EQ(weir->m_weirCoeff, 3.1);
  const auto* riser = dynamic_cast<const ERiser*>(data.GetCalc(1));
  ASSERT_NE(riser, nullptr);
  EXPECT_NEAR(riser->m_width, 0.5 * kFeetPerMetre, 1e-9);
}

// The shown coefficient is the stored one times sqrt(0.3048), and a typed one is divided by it
// again: 1.7 is stored as about 3.079.
TEST_F(DlgDischargeTest, SiWeirCoefficientsAreConvertedBothWays) {
  EKorvaneProject::SetUnits(true);
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddStandPipeId);
  // 3.33 in U.S. units is 3.33 x 0.3048^0.5 = 1.838450 in SI.
  EXPECT_EQ(Shown(*dialog.Grid(), "Weir Coefficient"), "1.83845");
  SaveScreenshot(dialog, "discharge_standpipe_si.png");
  TypeIn(dialog, "Weir Coefficient", "1.7");
  TypeIn(dialog, "Pipe Diameter", "0.6");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* pipe = dynamic_cast<const DischargeCalcs::EStandPipe*>(data.GetCalc(0));
  ASSERT_NE(pipe, nullptr);
  EXPECT_NEAR(pipe->m_weirCoeff, 1.7 / std::sqrt(0.3048), 1e-9);
  EXPECT_NEAR(pipe->m_diameter, 0.6 * kFeetPerMetre, 1e-9);
}

TEST_F(DlgDischargeTest, AnOutletFromAFileShowsItsPage) {
  EDischargeData data;
  auto outlet = std::make_unique<EOutlet>();
  outlet->SetName("Culvert");
  outlet->m_diameter = 1.5;
  outlet->m_manningsN = 0.013;
  outlet->m_slope = 0.0123456;
  // Ownership passes to the set here, so the local pointer is empty afterwards and the outlet has
  // to be read back through GetCalc.
  data.AppendCalc(std::move(outlet));
  CDlgDischarge dialog(&data);
  dialog.show();
  CSpreadSheetTavik& grid = *dialog.Grid();
  EXPECT_EQ(grid.GetRowCount(), 11);
  EXPECT_EQ(Shown(grid, "Diameter"), "1.5000");
  EXPECT_EQ(Shown(grid, "Manning's n"), "0.0130");
  // The slope is shown with seven decimals where the diameter and Manning's n have four, because
  // at four 0.0123456 would read 0.0123.
  EXPECT_EQ(Shown(grid, "Slope"), "0.0123456");
  EXPECT_EQ(Shown(grid, "Slope", 2), "ft/ft");
  EXPECT_NE(grid.GetItemState(RowOf(grid, "Manning's Eqn"), 1) & GridState::kReadOnly, 0u);
  SaveScreenshot(dialog, "discharge_outlet_circular_us.png");
  // Entry 1 is the rectangular section, which takes a height and a width instead of one diameter,
  // so the page has one row more.
  Choose(dialog, "Type", 1);
  EXPECT_EQ(grid.GetRowCount(), 12);
  SaveScreenshot(dialog, "discharge_outlet_rectangular_us.png");
  // An untouched slope keeps its stored value.
  TypeIn(dialog, "Height", "2");
  TypeIn(dialog, "Width", "3");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* saved = dynamic_cast<const EOutlet*>(data.GetCalc(0));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->m_outletType, 1);
  EXPECT_EQ(saved->m_slope, 0.0123456);
  EXPECT_EQ(saved->m_height, 2.0);
}

// OK asks for a length only where the weir type uses one, so a V-notch passes without a message.
TEST_F(DlgDischargeTest, AVNotchWithoutALengthIsAccepted) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  Choose(dialog, "Weir Type", WeirCalcs::kVNotch45);
  MessageCollector messages;
  PressButton(dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(data.GetNumCalcs(), 1);
}

TEST_F(DlgDischargeTest, ARectangularWeirWithoutALengthKeepsTheDialogOpen) {
  EDischargeData data = SetOverElevations();
  // The set written out as text, so one comparison covers its contents after the refused OK and
  // again after Cancel.
  const std::string before = Written(data);
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  MessageCollector messages;
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Please define a length for weir: Weir 1");
  // The refused OK has to leave the dialog open with its edits, so that the missing length can
  // still be typed.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Written(data), before);
  PressButton(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(Written(data), before);
}

TEST_F(DlgDischargeTest, TheWeirEditorsOkTakesTypeCoefficientAndLengthBack) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  Click(&dialog, CDlgDischarge::kAddWeirId);
  TypeIn(dialog, "Weir Length", "6");
  // Cancel goes first with the same edits, so the grid must still show the rectangular 6 ft weir.
  // In the other order the cancelled pass would start from a Cipolletti weir and could not show
  // that the edits were dropped.
  for (const bool ok : {false, true}) {
    // Registered before the click, so that an answer is waiting when the button opens the editor.
    AnswerNextDialog([ok](QWidget* editor) {
      ASSERT_NE(qobject_cast<WeirDlg::CDlgWeirCalculator*>(editor), nullptr);
      auto* list = Find<QComboBox>(editor, WeirDlg::CDlgWeirCalculator::kTypeListId);
      list->setCurrentIndex(WeirCalcs::kCipolletti);
      // Setting the index from code does not emit activated, which Qt reserves for a user's pick,
      // so it is emitted here for the editor to react as it would to one.
      emit list->activated(WeirCalcs::kCipolletti);
      Type(editor, WeirDlg::CDlgWeirCalculator::kLengthId, "8.25");
      PressButton(*editor, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    Click(&dialog, CDlgDischarge::kWeirEditorId);
    SettleEventLoop();
    const CSpreadSheetTavik& grid = *dialog.Grid();
    EXPECT_EQ(Shown(grid, "Weir Type"), ok ? "Cipolletti" : "Rectangular") << ok;
    EXPECT_EQ(Shown(grid, "Weir Length"), ok ? "8.2500" : "6.0000") << ok;
    EXPECT_EQ(Shown(grid, "Weir Coefficient"), ok ? "3.3670" : "3.1000") << ok;
  }
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* weir = dynamic_cast<const EWeirDischargeCalcs*>(data.GetCalc(0));
  ASSERT_NE(weir, nullptr);
  EXPECT_EQ(weir->m_weirType, WeirCalcs::kCipolletti);
  EXPECT_EQ(weir->m_weirLength, 8.25);
  // No coefficient was typed: 3.367 came with the type chosen in the editor and was handed back
  // along with the length.
  EXPECT_EQ(weir->m_weirCoeff, 3.367);
}

TEST_F(DlgDischargeTest, AnUntouchedOkKeepsEveryStoredValue) {
  EDischargeData data = SetOverElevations();
  auto weir = std::make_unique<EWeirDischargeCalcs>();
  weir->SetName("Spillway");
  // These values have more digits than the grid shows. 0.123456789 ft is about 0.03763 m; read
  // back from four decimals, 0.0376 m would become 0.12336 ft, so OK may not store numbers parsed
  // from the shown text.
  weir->m_weirLength = 3.7e-8 + 12.0;
  weir->m_weirInvert = 0.123456789;
  data.AppendCalc(std::move(weir));
  EKorvaneProject::SetUnits(true);
  CDlgDischarge dialog(&data);
  dialog.show();
  // Tab through the shown cells without typing: nothing changes.
  TypeIn(dialog, "Height above base", Shown(*dialog.Grid(), "Height above base").c_str());
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const auto* saved = dynamic_cast<const EWeirDischargeCalcs*>(data.GetCalc(0));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->m_weirLength, 3.7e-8 + 12.0);
  EXPECT_EQ(saved->m_weirInvert, 0.123456789);
}

// The first line in which the texts differ, for a failure's message.
std::string FirstDifference(const std::string& before, const std::string& after) {
  std::size_t line = 1;
  std::size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) {
    // The newline is counted as it is passed, so the number stays that of the line holding the
    // first difference.
    line += before[at++] == '\n' ? 1 : 0;
  }
  // The search starts one character before the difference, so a newline at the difference itself
  // is not taken for the start of its line. At 0 there is nothing before it, and subtracting would
  // wrap the unsigned index.
  const std::size_t start = before.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  return "line " + std::to_string(line) + ": \"" +
         before.substr(from, before.find('\n', at) - from) + "\" became \"" +
         after.substr(from, after.find('\n', at) - from) + "\"";
}

// The outflow of a basin read from a file, whose known discharge takes the storage's
// elevations: OK without an edit, in the dialog and in the curve's editor, leaves every input
// card of the project as it was (the editor's locked elevations are its own view, not a card).
TEST_F(DlgDischargeTest, AnOkWithoutAnEditLeavesEveryCardOfABasinFromAFile) {
  ASSERT_TRUE(
      EKorvaneProject::OpenFile(TestSupport::TestDataPath("fuzz/project_reader/detention.kvn")));
  auto* basin = dynamic_cast<DetentionCalcs::EDetentionCalcs*>(EKorvaneProject::GetCalcAt(0));
  ASSERT_NE(basin, nullptr);
  // OK computes the outflow curve again, a result that the file holds to six decimals.
  ASSERT_TRUE(basin->m_discharge.ComputeData());
  const std::string before = TestSupport::WrittenProject();
  {
    // The block destroys the first dialog before the second is made, so the second loads what the
    // first one's OK stored.
    CDlgDischarge dialog(&basin->m_discharge);
    dialog.show();
    PressButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(TestSupport::WrittenProject(), before)
      << FirstDifference(before, TestSupport::WrittenProject());
  CDlgDischarge dialog(&basin->m_discharge);
  dialog.show();
  ASSERT_EQ(ListedNames(dialog).at(0), "Known Discharge");
  dialog.StructureList()->setCurrentRow(0);
  CSpreadSheetTavik& grid = *dialog.Grid();
  PressInRow(grid, RowOf(grid, "Discharge Curve"));
  // Stays false if the editor never opens, so the check after the loop covers both the opening and
  // the lock.
  bool locked = false;
  AnswerNextDialog([&locked](QWidget* editor) {
    auto* series = qobject_cast<XYSeries::CDlgXYSeries*>(editor);
    ASSERT_NE(series, nullptr);
    locked = series->GetSeries().IsViewXOnly();
    Click(editor, XYSeries::CDlgXYSeries::kOkId);
  });
  SettleEventLoop();
  EXPECT_TRUE(locked);
  // The editor's OK only hands the curve to the dialog. This second OK carries it to the basin,
  // which is the step that could disturb a card.
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(TestSupport::WrittenProject(), before)
      << FirstDifference(before, TestSupport::WrittenProject());
  // The project that was opened is shared by the process, so it is cleared here to keep the basin
  // out of the tests that follow.
  EKorvaneProject::ResetAll();
}

// Every list in the grid of each kind of structure takes its pick at once and keeps it.
TEST_F(DlgDischargeTest, EveryGridListTakesItsPickAtOnce) {
  EDischargeData data;
  CDlgDischarge dialog(&data);
  dialog.show();
  // Totals the picks over all the pages. The final check that it is at least one keeps the test
  // from passing when the sweep finds no list to try.
  int picked = 0;
  for (const int add : {CDlgDischarge::kAddWeirId, CDlgDischarge::kAddStandPipeId,
                        CDlgDischarge::kAddKnownDischargeId, CDlgDischarge::kAddRiserId}) {
    // A structure is selected as it is added, so the grid shows its page when the sweep runs.
    Click(&dialog, add);
    SCOPED_TRACE(add);
    picked += SweepGridChoices(*dialog.Grid());
  }
  EXPECT_GE(picked, 1);
  PressButton(dialog, QDialogButtonBox::Cancel);
}
