/*
 * Tests a storage-capacity dialog by driving it through its controls and then comparing the basin
 * it was given. A test builds a basin with one of the helpers below, hands the dialog a pointer to
 * it, types or clicks, and presses OK or Cancel; the basin is then expected to carry the accepted
 * edits or to be unchanged. Expected refusals are gathered by a message collector or a scoped
 * message box shot and compared word for word. The table editor opens from a Define button, so its
 * answer is queued with AnswerNextDialog before the click. The unit system is shared static state:
 * a test sets SI before building its basin and dialog, and the fixture sets it back afterwards.
 */
#include "calcs/hydrology/ui/DlgStorageCap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/hydrology/ui/DetentionDialogTestSupport.h"
#include "tests/common/MessageBoxShot.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using namespace DetentionDialogTest;
using KorvaneProject::EKorvaneProject;
using StorageCapCalcs::EStorageCapCalcs;
using StorageDlg = StorageCapDlg::CDlgStorageCap;
using TestSupport::MessageCollector;
using XYSeries::EXYSeries;

namespace {

EStorageCapCalcs GeometryBasin() {
  EStorageCapCalcs storage;
  storage.m_storageType = StorageCapCalcs::kKnownGeometry;
  storage.m_knownGeometry.m_length = 100.0;
  storage.m_knownGeometry.m_width = 50.0;
  storage.m_knownGeometry.m_depth = 10.0;
  storage.m_knownGeometry.m_sideSlope = 3.0;
  storage.m_knownGeometry.m_baseElevation = 812.345678901;
  storage.m_numPoints = 21;
  return storage;
}

// A table of count points, x rising by 1 ft from 100 ft, y rising by 0.123456789.
EXYSeries RisingTable(int count) {
  // The points are sized before they are filled. Both columns rise strictly, so the table passes
  // the dialog's checks on elevation and volume. Indices start at 0 while messages and grid rows
  // count from 1: index 10 is point 11, at 110 ft.
  EXYSeries table;
  table.SetNumPoints(count);
  for (int i = 0; i < count; ++i) {
    table.SetXValue(i, 100.0 + i);
    table.SetYValue(i, 0.123456789 * i);
  }
  return table;
}

// A basin with a 30-point volume table and a 10-point area table.
EStorageCapCalcs TwoTableBasin(int storageType) {
  // Starting from the geometry basin gives a usable depth, so a test can switch to the geometry
  // method and still press OK. The three counts differ (21 points for the geometry, 30 for the
  // volume table, 10 for the area table), so the number shown tells which one it came from.
  EStorageCapCalcs storage = GeometryBasin();
  storage.m_storageType = storageType;
  storage.m_xyVolume = RisingTable(30);
  storage.m_xyArea = RisingTable(10);
  return storage;
}

// Asks whether the control would show once the dialog does, so a control hidden by itself or by a
// parent inside the dialog counts as not visible. The result of FindControl is used unchecked, so
// the id must belong to the dialog.
bool Visible(const QWidget* dialog, int id) {
  return FindControl(dialog, id)->isVisibleTo(dialog);
}

// In Qt a widget also counts as disabled when a parent is disabled, so this holds whether the
// dialog locks the control itself or a group around it.
bool Enabled(const QWidget* dialog, int id) {
  return FindControl(dialog, id)->isEnabled();
}

// The grid of the table editor that a Define button opened.
CSpreadSheetTavik* EditorGrid(QWidget* editor) {
  // The cast gives null if the control is of another class. The expectation below records that
  // failure but does not stop the test, so callers check the pointer again before they use it.
  auto* grid =
      qobject_cast<CSpreadSheetTavik*>(FindControl(editor, XYSeries::CDlgXYSeries::kGridId));
  EXPECT_NE(grid, nullptr);
  return grid;
}

// Reads the text in the box and not the stored count, because the two can differ: a table of 250
// points shows "200".
std::string Count(const QWidget* dialog) {
  return Find<CEditTavikInt>(dialog, StorageDlg::kPointCountId)->text().toStdString();
}

}  // namespace

// The unit system is set through a static call and outlives a test. Setting it back to U.S. units
// here keeps a test that chose SI, or one that stopped at a failed assertion, from changing the
// numbers the next test sees.
class DlgStorageCapTest : public ShellTest {
 protected:
  void TearDown() override {
    EKorvaneProject::SetUnits(false);
    ShellTest::TearDown();
  }
};

// Pairs a count held by the basin with the text the dialog must show for it on opening. The text
// is also the count expected in the basin after OK, so it must parse as an integer.
struct PointCountCase {
  int stored;
  const char* shown;
};

class DlgStorageCapPointCountTest : public DlgStorageCapTest,
                                    public ::testing::WithParamInterface<PointCountCase> {};

// A count outside the limits is brought to the nearest one on opening, without an edit, and OK
// stores what was shown. A stored 500 shows "200", and the basin then holds 200 points and a curve
// of 200 elevations.
TEST_P(DlgStorageCapPointCountTest, AGeometryBasinOpensWithItsCountWithinTwoAndTwoHundred) {
  EStorageCapCalcs storage = GeometryBasin();
  storage.m_numPoints = GetParam().stored;
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_EQ(Count(&dialog), GetParam().shown);
  PressButton(dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_numPoints, std::stoi(GetParam().shown));
  // The curve is rebuilt with the count: one elevation per point.
  EXPECT_EQ(storage.GetElevationCurve().size(), static_cast<std::size_t>(storage.m_numPoints));
}

// One count below the lower limit, one above the upper limit, and one inside that must pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Counts, DlgStorageCapPointCountTest,
                         ::testing::Values(PointCountCase{1, "2"}, PointCountCase{500, "200"},
                                           PointCountCase{21, "21"}));

// Units are switched before the dialog is built, since the fields are filled for the system in
// force. The length of 100 ft is 100 × 0.3048 = 30.48 m; the side slope is a ratio and stays at 3.
TEST_F(DlgStorageCapTest, SiShowsLengthsInMetresAndStoresThemBackInFeet) {
  EKorvaneProject::SetUnits(true);
  EStorageCapCalcs storage = GeometryBasin();
  StorageDlg dialog(&storage);
  dialog.show();
  // At the report's four decimals.
  EXPECT_EQ(Text(&dialog, StorageDlg::kLengthId), "30.4800");
  EXPECT_EQ(Text(&dialog, StorageDlg::kSideSlopeId), "3.0000");
  EXPECT_EQ(Find<QLabel>(&dialog, StorageDlg::kDemUnitsId)->text(), "(m)");
  SaveScreenshot(dialog, "storage_geometry_si.png");
  // The length typed again; the base elevation, left as shown, keeps its stored value.
  Type(&dialog, StorageDlg::kLengthId, "30.48");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // The typed length is converted back by a division, 30.48 / 0.3048, so it is compared with a
  // small tolerance. The fields that were not typed in are compared exactly: rebuilding them from
  // their rounded text would change the base elevation.
  EXPECT_NEAR(storage.m_knownGeometry.m_length, 100.0, 1e-9);
  EXPECT_EQ(storage.m_knownGeometry.m_baseElevation, 812.345678901);
  EXPECT_EQ(storage.m_knownGeometry.m_sideSlope, 3.0);
}

TEST_F(DlgStorageCapTest, TheSideSlopeShowsAsStoredInUsUnits) {
  EStorageCapCalcs storage = GeometryBasin();
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_EQ(Text(&dialog, StorageDlg::kSideSlopeId), "3.0000");
  EXPECT_EQ(Text(&dialog, StorageDlg::kLengthId), "100.0000");
  SaveScreenshot(dialog, "storage_geometry_us.png");
}

// The side slope is a run per rise in both unit systems: its unit reads H:V, as the guide
// and the refusal name it, never a slope's ft/ft or m/m; the stored ratio is shown as it is.
TEST_F(DlgStorageCapTest, TheSideSlopeReadsHorizontalToVerticalInBothSystems) {
  // Both systems run in one test, each with a fresh basin and dialog. The loop ends in SI, which
  // the fixture's TearDown undoes.
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    EStorageCapCalcs storage = GeometryBasin();
    StorageDlg dialog(&storage);
    dialog.show();
    const QWidget* box = FindControl(&dialog, StorageDlg::kSideSlopeId);
    ASSERT_NE(box, nullptr);
    // The unit stands to the right of the box, on its row.
    const QRect boxRect(box->mapTo(&dialog, QPoint(0, 0)), box->size());
    // The unit label is found by its place and not by an id. If no label qualifies the text stays
    // empty and the comparison fails; if several do, the last one found is used, so the row may
    // hold no other visible label to the right of the box.
    std::string unit;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      // Box and labels may have different parents, so both are mapped to the dialog's coordinates
      // before they are compared.
      const QRect rect(label->mapTo(&dialog, QPoint(0, 0)), label->size());
      if (label->isVisible() && rect.left() > boxRect.right() &&
          rect.center().y() > boxRect.top() && rect.center().y() < boxRect.bottom()) {
        unit = label->text().toStdString();
      }
    }
    EXPECT_EQ(unit, "(H:V)");
    EXPECT_EQ(Text(&dialog, StorageDlg::kSideSlopeId), "3.0000");
    PressButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(storage.m_knownGeometry.m_sideSlope, 3.0);
  }
}

// Each geometry field refuses a value below and above its range as its focus leaves,
// naming the field and the range, and shows its value again; OK then stores the basin as it
// was.
TEST_F(DlgStorageCapTest, GeometryValuesOutsideTheirRangesAreRefused) {
  // The entries are typed in the field's own units, which are feet here except for the side slope.
  // Both lie outside the range named in the message, so the same text is expected for the two of
  // them.
  struct Case {
    int id;
    const char* below;
    const char* above;
    const char* message;
  };
  const Case cases[] = {
      {StorageDlg::kLengthId, "-5", "2000000", "Length must be from 0 to 1000000 ft."},
      {StorageDlg::kWidthId, "-5", "200000", "Width must be from 0 to 100000 ft."},
      {StorageDlg::kDepthId, "-5", "2000", "Depth must be from 0 to 1000 ft."},
      {StorageDlg::kSideSlopeId, "-1", "1001", "Side slope (H:V) must be from 0 to 1000."},
      {StorageDlg::kBaseElevationId, "-3000", "40000",
       "Base elevation must be from -2000 to 30000 ft."},
  };
  EStorageCapCalcs storage = GeometryBasin();
  const std::string before = Written(storage);
  StorageDlg dialog(&storage);
  dialog.show();
  // Qt delivers focus events to the active window. The range check runs as a field loses focus, so
  // without an active dialog the refusals would not be triggered.
  QApplication::setActiveWindow(&dialog);
  MessageCollector messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string shown = Text(&dialog, c.id);
    for (const char* refused : {c.below, c.above}) {
      // The number of messages is noted before each entry, so that the entry must add exactly one.
      // A field that refused twice, or not at all, fails at that entry.
      const std::size_t seen = messages.Messages().size();
      auto* box = Find<CEditTavikFloat>(&dialog, c.id);
      box->setFocus(Qt::MouseFocusReason);
      box->selectAll();
      // Real key presses replace the selected text, so the entry takes the path of a user's
      // typing. Clearing the focus then ends the edit and brings the refusal.
      QTest::keyClicks(box, QString::fromUtf8(refused));
      box->clearFocus();
      ASSERT_EQ(messages.Messages().size(), seen + 1) << refused;
      EXPECT_EQ(messages.Messages().back().text, c.message);
      EXPECT_EQ(Text(&dialog, c.id), shown);
    }
  }
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // After ten refused entries, two for each of five fields, OK must still accept the dialog and
  // find the original numbers, which shows that no refused value was kept behind the restored
  // text.
  EXPECT_EQ(storage.m_knownGeometry.m_length, 100.0);
  EXPECT_EQ(storage.m_knownGeometry.m_depth, GeometryBasin().m_knownGeometry.m_depth);
  EXPECT_EQ(storage.m_knownGeometry.m_sideSlope, 3.0);
}

// In SI a geometry field shows its value rounded: a refused entry leaves the stored value
// exactly as it was, and OK hands back every field's stored value exactly.
TEST_F(DlgStorageCapTest, ARefusedEntryInSILeavesTheStoredValueExactly) {
  EKorvaneProject::SetUnits(true);
  EStorageCapCalcs storage = GeometryBasin();
  // Values that four decimals cannot hold in metres. The length is 30.603456789 m and shows as
  // 30.6035; the width is 50.000000037 ft and shows as 15.2400 m. Reading either back from its
  // text would give a different number of feet.
  storage.m_knownGeometry.m_length = 0.123456789 / 0.3048 + 100.0;
  storage.m_knownGeometry.m_width = 3.7e-8 + 50.0;
  // A full copy taken before the dialog opens, so the stored doubles can be compared bit for bit
  // and not through rounded text.
  const EStorageCapCalcs before = storage;
  StorageDlg dialog(&storage);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  MessageCollector messages;
  for (const int id : {StorageDlg::kLengthId, StorageDlg::kWidthId}) {
    auto* box = Find<CEditTavikFloat>(&dialog, id);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-5"));
    box->clearFocus();
  }
  // One refusal for each of the two fields. Without this check the exact comparisons below could
  // pass merely because the entries never reached the fields.
  ASSERT_EQ(messages.Messages().size(), 2u);
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_knownGeometry.m_length, before.m_knownGeometry.m_length);
  EXPECT_EQ(storage.m_knownGeometry.m_width, before.m_knownGeometry.m_width);
  EXPECT_EQ(storage.m_knownGeometry.m_baseElevation, before.m_knownGeometry.m_baseElevation);
}

// A depth of 0 lies inside the field's own range of 0 to 1000 ft, so the field takes it and the
// fault appears only at OK. The dialog then stays open with the typed "0" still in place, and
// Cancel must leave the basin writing out the same text as before.
TEST_F(DlgStorageCapTest, AGeometryWithoutDepthKeepsTheDialogOpenAndTheTargetUnchanged) {
  EStorageCapCalcs storage = GeometryBasin();
  const std::string before = Written(storage);
  StorageDlg dialog(&storage);
  dialog.show();
  Type(&dialog, StorageDlg::kDepthId, "0");
  MessageCollector messages;
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Please define a basin depth or choose a different method");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Text(&dialog, StorageDlg::kDepthId), "0");
  PressButton(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(Written(storage), before);
}

TEST_F(DlgStorageCapTest, DefineOpensTheTypedCountAndItsCancelKeepsTableAndCount) {
  // Going from 30 points to 12 drops rows that hold values, and the dialog asks before it does so.
  // The collector answers Yes for the whole test, so the smaller count is accepted.
  const MessageCollector dropRows(ZovCalcs::MessageBox::kIdYes);
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_EQ(Count(&dialog), "30");
  Type(&dialog, StorageDlg::kPointCountId, "12");
  // The editor is cancelled the first time and accepted the second. Both times it must open with
  // 12 points, and the count must still read "12" afterwards, so cancelling the editor does not
  // undo the count typed in the dialog.
  for (const bool ok : {false, true}) {
    int opened = 0;
    // Queued before the click because the editor runs inside it: the click returns once the
    // callback has closed the editor, and the variable it captured by reference can then be read.
    AnswerNextDialog([&opened, ok](QWidget* editor) {
      auto* series = qobject_cast<XYSeries::CDlgXYSeries*>(editor);
      ASSERT_NE(series, nullptr);
      opened = series->GetSeries().GetNumPoints();
      Click(editor, ok ? XYSeries::CDlgXYSeries::kOkId : XYSeries::CDlgXYSeries::kCancelId);
    });
    Click(&dialog, StorageDlg::kDefineVolumeId);
    EXPECT_EQ(opened, 12);
    EXPECT_EQ(Count(&dialog), "12");
  }
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // The volume table is cut to its first 12 points with their values intact, the last being
  // 0.123456789 × 11 = 1.358024679. The area table is not the chosen method and keeps its 10
  // points.
  ASSERT_EQ(storage.m_xyVolume.GetNumPoints(), 12);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(11), 0.123456789 * 11);
  EXPECT_EQ(storage.m_xyArea.GetNumPoints(), 10);
}

// A volume below 0 or an elevation beyond any ground typed in the table is refused naming
// the field, and the table keeps its value.
TEST_F(DlgStorageCapTest, ATableValueOutsideItsRangeIsRefusedAsTyped) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  StorageDlg dialog(&storage);
  dialog.show();
  MessageCollector messages;
  AnswerNextDialog([](QWidget* editor) {
    CSpreadSheetTavik* grid = EditorGrid(editor);
    ASSERT_NE(grid, nullptr);
    // Grid rows and columns count from 1 here: row 3 is the point at index 2, column 1 its
    // elevation and column 2 its volume. Events are processed after typing so that a queued
    // reaction is finished before the cell is read.
    for (const auto& [column, typed] : {std::pair{2, "-1"}, std::pair{1, "40000"}}) {
      const std::string shown = grid->GetItemText(3, column);
      TypeInGridCell(*grid, 3, column, typed);
      QCoreApplication::processEvents();
      EXPECT_EQ(grid->GetItemText(3, column), shown) << typed;
    }
    // The last volume, so that the volume still rises with the elevation.
    TypeInGridCell(*grid, 30, 2, "12.5");
    QCoreApplication::processEvents();
    Click(editor, XYSeries::CDlgXYSeries::kOkId);
  });
  Click(&dialog, StorageDlg::kDefineVolumeId);
  // Comparing the whole list checks the order as well, and shows that the valid 12.5 typed last
  // brought no message of its own.
  std::vector<std::string> texts;
  for (const auto& message : messages.Messages()) {
    texts.push_back(message.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Volume must be from 0 to 1000000 ac-ft.",
                                             "Elevation must be from -2000 to 30000 ft."}));
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(2), 0.123456789 * 2);
  EXPECT_EQ(storage.m_xyVolume.GetXValue(2), 102.0);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(29), 12.5);
}

// Cancelling the editor keeps the count typed in the dialog but changes no table. Typing 4 would
// drop six of the area table's ten rows, which the collector allows; the geometry method chosen
// afterwards takes the 4 as its own count, so all 10 rows are still there after OK.
TEST_F(DlgStorageCapTest, CancelInTheEditorLeavesTheTableAsItWas) {
  const MessageCollector dropRows(ZovCalcs::MessageBox::kIdYes);
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownArea);
  StorageDlg dialog(&storage);
  dialog.show();
  Type(&dialog, StorageDlg::kPointCountId, "4");
  AnswerNextDialog([](QWidget* editor) { Click(editor, XYSeries::CDlgXYSeries::kCancelId); });
  Click(&dialog, StorageDlg::kDefineAreaId);
  EXPECT_EQ(Count(&dialog), "4");
  // Geometry keeps the count shown and sizes no table: both stay whole.
  Find<QRadioButton>(&dialog, StorageDlg::kKnownGeometryId)->click();
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_xyArea.GetNumPoints(), 10);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 30);
  EXPECT_EQ(storage.m_numPoints, 4);
}

TEST_F(DlgStorageCapTest, WithoutTheDemOptionItsControlsNeverShow) {
  EStorageCapCalcs storage = GeometryBasin();
  StorageDlg dialog(&storage);
  dialog.show();
  for (const int id :
       {StorageDlg::kUseDemId, StorageDlg::kDemTopElevationId, StorageDlg::kDemUnitsId}) {
    EXPECT_FALSE(Visible(&dialog, id)) << id;
  }
  // Choosing another method must not bring the DEM controls out either. It also moves the enabled
  // state: the volume table's button opens, while the area button and the geometry fields, base
  // elevation included, are locked.
  Find<QRadioButton>(&dialog, StorageDlg::kKnownVolumeId)->click();
  EXPECT_FALSE(Visible(&dialog, StorageDlg::kUseDemId));
  EXPECT_TRUE(Enabled(&dialog, StorageDlg::kDefineVolumeId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kDefineAreaId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kLengthId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kBaseElevationId));
  SaveScreenshot(dialog, "storage_volume_us.png");
}

// A read-only DEM option still shows its controls but locks the count, the top elevation and the
// base elevation. The count reads "30", the size of the volume table, not the basin's own 21.
TEST_F(DlgStorageCapTest, AReadOnlyDemOptionLocksTheCountAndTheTopElevation) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kDem);
  storage.m_showDemOption = true;
  storage.m_demOptionReadOnly = true;
  storage.m_demTopElevation = 830.5;
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_TRUE(Visible(&dialog, StorageDlg::kUseDemId));
  EXPECT_TRUE(Visible(&dialog, StorageDlg::kDemTopElevationId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kPointCountId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kDemTopElevationId));
  EXPECT_FALSE(Enabled(&dialog, StorageDlg::kBaseElevationId));
  EXPECT_EQ(Count(&dialog), "30");
  EXPECT_EQ(Text(&dialog, StorageDlg::kDemTopElevationId), "830.5000");
  SaveScreenshot(dialog, "storage_dem_us.png");
}

// The counterpart of the read-only case: with the option shown and not locked, the same three
// fields accept input. The top elevation is typed in metres and stored in feet, 250 / 0.3048 or
// about 820.21, while the volume table keeps its 30 points.
TEST_F(DlgStorageCapTest, AnEditableDemOptionOpensTheTopElevation) {
  EKorvaneProject::SetUnits(true);
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kDem);
  storage.m_showDemOption = true;
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_TRUE(Enabled(&dialog, StorageDlg::kPointCountId));
  EXPECT_TRUE(Enabled(&dialog, StorageDlg::kDemTopElevationId));
  EXPECT_TRUE(Enabled(&dialog, StorageDlg::kBaseElevationId));
  Type(&dialog, StorageDlg::kDemTopElevationId, "250");
  SaveScreenshot(dialog, "storage_dem_si.png");
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_NEAR(storage.m_demTopElevation, 250.0 / 0.3048, 1e-9);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 30);
}

TEST_F(DlgStorageCapTest, SwitchingMethodsKeepsBothTablesWholeAndTheFileHoldsBoth) {
  {
    // First, OK without touching anything under the geometry method, whose count of 21 fits
    // neither table. The block ends the dialog before the units change, so no open dialog sees the
    // switch.
    EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownGeometry);
    StorageDlg dialog(&storage);
    dialog.show();
    PressButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 30);
    EXPECT_EQ(storage.m_xyArea.GetNumPoints(), 10);
  }
  EKorvaneProject::SetUnits(true);
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownGeometry);
  StorageDlg dialog(&storage);
  dialog.show();
  // The count follows the chosen method: 10 for the area table, then 30 for the volume table.
  // Going back to area before OK checks that passing through a method does not resize the table
  // left behind.
  Find<QRadioButton>(&dialog, StorageDlg::kKnownAreaId)->click();
  EXPECT_EQ(Count(&dialog), "10");
  SaveScreenshot(dialog, "storage_area_si.png");
  Find<QRadioButton>(&dialog, StorageDlg::kKnownVolumeId)->click();
  EXPECT_EQ(Count(&dialog), "30");
  SaveScreenshot(dialog, "storage_volume_si.png");
  Find<QRadioButton>(&dialog, StorageDlg::kKnownAreaId)->click();
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_storageType, StorageCapCalcs::kKnownArea);
  EXPECT_EQ(storage.m_xyArea.GetNumPoints(), 10);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 30);
  // The area table gave the curve: 10 elevations.
  EXPECT_EQ(storage.GetElevationCurve().size(), 10u);

  TestSupport::ScratchFile file;
  ASSERT_TRUE(storage.WriteToFile(file.get()));
  // Writing leaves the file position at the end, so it is moved back to the start. The header line
  // is then read separately, before ReadFromFile takes the rest; leaving that out would hand it
  // the header first.
  std::rewind(file.get());
  std::string header;
  ASSERT_TRUE(KeywordCards::ReadCardLine(header, file.get()));
  EStorageCapCalcs read;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  // Both tables must come back from the file, although only the area table was in use when it was
  // written.
  EXPECT_EQ(read.m_xyArea.GetNumPoints(), 10);
  EXPECT_EQ(read.m_xyVolume.GetNumPoints(), 30);
}

// The count box stops at 200, so it cannot show the true size of 250, and a note appears beside
// it. OK must not take the displayed 200 as a wish to cut the table: 50 points would be lost
// without an edit.
TEST_F(DlgStorageCapTest, ALongTableKeepsEveryPointUnlessACountIsTyped) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  storage.m_xyVolume = RisingTable(250);
  StorageDlg dialog(&storage);
  dialog.show();
  EXPECT_EQ(Count(&dialog), "200");
  EXPECT_TRUE(Visible(&dialog, StorageDlg::kPointCountNoteId));
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 250);
}

// Changes a count, the method and the depth before cancelling, so that an edit written to the
// basin too early would show in the comparison of its written text.
TEST_F(DlgStorageCapTest, CancelLeavesTheTargetAsItWas) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  const std::string before = Written(storage);
  StorageDlg dialog(&storage);
  dialog.show();
  Type(&dialog, StorageDlg::kPointCountId, "5");
  Find<QRadioButton>(&dialog, StorageDlg::kKnownGeometryId)->click();
  Type(&dialog, StorageDlg::kDepthId, "7");
  PressButton(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(Written(storage), before);
}

// One typed count and its full outcome. The answer is what the collector gives to a question; it
// has no effect on the result where the message is a plain refusal.
struct TypedCountCase {
  const char* typed;
  int answer;
  // The messages shown, the count shown after them and the table's points after OK.
  std::vector<std::string> messages;
  const char* shown;
  int kept;
  // True by default, so a case states it only when OK must refuse the table.
  bool accepted = true;
};

class DlgStorageCapTypedCountTest : public DlgStorageCapTest,
                                    public ::testing::WithParamInterface<TypedCountCase> {};

// An 11-point volume table: a count below 2 is refused by name, a count that drops
// points asks first and keeps them on No.
TEST_P(DlgStorageCapTypedCountTest, ACountNeverCutsTheTableWithoutAsking) {
  const TypedCountCase& c = GetParam();
  const MessageCollector messages(c.answer);
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  storage.m_xyVolume = RisingTable(11);
  StorageDlg dialog(&storage);
  dialog.show();
  Type(&dialog, StorageDlg::kPointCountId, c.typed);
  // Emits the signal directly, so that the check on a finished entry runs before the count is read
  // and before OK is pressed.
  Find<CEditTavikInt>(&dialog, StorageDlg::kPointCountId)->editingFinished();
  EXPECT_EQ(Count(&dialog), c.shown);
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), c.kept);
  // The index of the last point that still holds an entered value: 9 when the table was cut to 10
  // points, 10 when all 11 were kept. Its value shows that rows were dropped from the end.
  const int lastEntered = std::min(c.kept, 11) - 1;
  EXPECT_EQ(storage.m_xyVolume.GetYValue(lastEntered), 0.123456789 * lastEntered);
  std::vector<std::string> shown;
  for (const MessageCollector::Message& message : messages.Messages()) {
    shown.push_back(message.text);
    // Only the question about dropping rows contains "Drop" with a capital. Its second button must
    // be the default, so that pressing Enter does not discard the values.
    if (message.text.find("Drop") != std::string::npos) {
      EXPECT_NE(message.type & ZovCalcs::MessageBox::kDefaultButton2, 0u);
    }
  }
  EXPECT_EQ(shown, c.messages);
  // A refused OK leaves the dialog open, so it is closed here before the test ends.
  if (!c.accepted) {
    PressButton(dialog, QDialogButtonBox::Cancel);
  }
}

// The counts 0 and 201 lie outside the limits and bring back 11. A count of 2 on 11 points drops
// rows 3 to 11 and is answered No; a count of 10 drops row 11 alone, which changes the wording to
// the singular, and is answered Yes.
INSTANTIATE_TEST_SUITE_P(
    Counts, DlgStorageCapTypedCountTest,
    ::testing::Values(
        TypedCountCase{"0",
                       ZovCalcs::MessageBox::kIdOk,
                       {"Number of Data Points must be from 2 to 200."},
                       "11",
                       11},
        TypedCountCase{"201",
                       ZovCalcs::MessageBox::kIdOk,
                       {"Number of Data Points must be from 2 to 200."},
                       "11",
                       11},
        TypedCountCase{"2",
                       ZovCalcs::MessageBox::kIdNo,
                       {"Number of Data Points 2 drops rows 3 to 11 of the table, which hold "
                        "values. Drop them?"},
                       "11",
                       11},
        TypedCountCase{"10",
                       ZovCalcs::MessageBox::kIdYes,
                       {"Number of Data Points 10 drops row 11 of the table, which holds "
                        "values. Drop it?"},
                       "10",
                       10},
        // Three rows more leave points 12 to 14 at an elevation of 0, which does not rise:
        // OK refuses the table by the point and the basin keeps its 11 points.
        TypedCountCase{"14",
                       ZovCalcs::MessageBox::kIdNo,
                       {"Elevation must rise from point to point: point 12 lies at or below "
                        "point 11."},
                       "14",
                       11,
                       false}));

// A count that is no number, or an emptied one, is refused by the field's name (its label
// before it in its row), never as "The number field"; the count stays.
TEST_F(DlgStorageCapTest, ACountThatIsNoNumberIsRefusedByTheFieldsName) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  storage.m_xyVolume = RisingTable(11);
  StorageDlg dialog(&storage);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Waits until the window system has really made the dialog active, since the refusals depend on
  // the count box losing the focus to the Define button.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* count = Find<CEditTavikInt>(&dialog, StorageDlg::kPointCountId);
  QWidget* other = FindControl(&dialog, StorageDlg::kDefineVolumeId);
  MessageCollector messages;
  count->setFocus(Qt::TabFocusReason);
  count->selectAll();
  // This number is beyond the range of a double, whose largest value is about 1.8e308, so it reads
  // as a number but cannot be held. The message repeats the entry, unlike the one for an empty
  // field.
  QTest::keyClicks(count, QStringLiteral("1e400"));
  other->setFocus(Qt::OtherFocusReason);
  // Lets the first refusal finish before the field is emptied, so the two messages arrive
  // separately and in order.
  SettleEventLoop();
  EmptyField(*count, Emptying::kBackspace, *other);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Number of Data Points takes a number that the program can hold: \"1e400\" was not "
            "taken, and the value stays as it was.");
  EXPECT_EQ(messages.Messages()[1].text,
            "Number of Data Points takes a number: an empty entry was not taken, and the value "
            "stays as it was.");
  EXPECT_EQ(Count(&dialog), "11");
}

// An elevation or volume emptied by Backspace, by Delete or by a key typed over and taken
// back is refused by its name; OK keeps the table as it was, never a 0.
TEST_F(DlgStorageCapTest, AnEmptiedTableCellIsRefusedByNameAndOkKeepsTheTable) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  // The table as a basin names its columns.
  const EXYSeries rising = storage.m_xyVolume;
  // The plain series from the helper is replaced by the one a new basin starts with, and the 30
  // points are copied into it one by one. The numbers stay the same, while the table has whatever
  // setup a basin gives its own.
  storage.m_xyVolume = EStorageCapCalcs().m_xyVolume;
  storage.m_xyVolume.SetNumPoints(rising.GetNumPoints());
  for (int i = 0; i < rising.GetNumPoints(); ++i) {
    storage.m_xyVolume.SetXValue(i, rising.GetXValue(i));
    storage.m_xyVolume.SetYValue(i, rising.GetYValue(i));
  }
  const EXYSeries before = storage.m_xyVolume;
  StorageDlg dialog(&storage);
  dialog.show();
  MessageCollector messages;
  AnswerNextDialog([](QWidget* editor) {
    CSpreadSheetTavik* grid = EditorGrid(editor);
    ASSERT_NE(grid, nullptr);
    for (const int column : {1, 2}) {
      // Three ways of emptying in two columns give six refusals. After each one the cell must show
      // its earlier text again, so the next attempt starts from the same state.
      for (const Emptying how : {Emptying::kBackspace, Emptying::kDelete, Emptying::kTypedOver}) {
        SCOPED_TRACE(std::to_string(column) + EmptyingName(how));
        const std::string shown = grid->GetItemText(3, column);
        EmptyGridCell(*grid, 3, column, how);
        EXPECT_EQ(grid->GetItemText(3, column), shown);
      }
    }
    Click(editor, XYSeries::CDlgXYSeries::kOkId);
  });
  Click(&dialog, StorageDlg::kDefineVolumeId);
  ASSERT_EQ(messages.Messages().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // Follows the order of the loops in the editor: messages 0 to 2 come from the elevation column
    // and 3 to 5 from the volume column. Searching backwards from position 0 finds the name only
    // at the very start of the text.
    const std::string field = i < 3 ? "Elevation" : "Volume";
    EXPECT_EQ(messages.Messages()[i].text.rfind(field, 0), 0u) << messages.Messages()[i].text;
    EXPECT_NE(messages.Messages()[i].text.find("takes a number: an empty entry was not taken"),
              std::string::npos)
        << messages.Messages()[i].text;
  }
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  for (int i = 0; i < before.GetNumPoints(); ++i) {
    EXPECT_EQ(storage.m_xyVolume.GetXValue(i), before.GetXValue(i)) << i;
    EXPECT_EQ(storage.m_xyVolume.GetYValue(i), before.GetYValue(i)) << i;
  }
}

// A storage curve's volume rises with the elevation: OK refuses 1.0, 0.0, 0.0, 4.0 ac-ft at
// rising elevations, naming the point, and the editor stays open until it is mended.
TEST_F(DlgStorageCapTest, AVolumeThatFallsAsTheElevationRisesIsRefusedOnOk) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  EXYSeries falling = EStorageCapCalcs().m_xyVolume;
  falling.SetNumPoints(4);
  for (int i = 0; i < 4; ++i) {
    falling.SetXValue(i, 100.0 + i);
  }
  // Only the step from 1.0 to 0.0 is at fault. The two equal zeros are allowed, because the rule
  // is that the volume must not fall, not that it must rise.
  falling.SetYValue(0, 1.0);
  falling.SetYValue(1, 0.0);
  falling.SetYValue(2, 0.0);
  falling.SetYValue(3, 4.0);
  storage.m_xyVolume = falling;
  StorageDlg dialog(&storage);
  dialog.show();
  MessageCollector messages;
  bool stayedOpen = false;
  AnswerNextDialog([&stayedOpen](QWidget* editor) {
    CSpreadSheetTavik* grid = EditorGrid(editor);
    ASSERT_NE(grid, nullptr);
    {
      // The message box shot lives in its own block, so it is gone before the mended table is
      // accepted by the second OK. The refusal is read through it, and the outer collector must
      // stay empty.
      const ScopedMessageBoxShot box(editor, "storage_falling_volume_refused.png");
      Click(editor, XYSeries::CDlgXYSeries::kOkId);
      EXPECT_EQ(box.Shown(),
                "Volume must not fall as the elevation rises: point 2 holds less than point 1.");
    }
    // Recorded inside the callback, because the editor closes before the Define click returns and
    // could no longer be asked.
    stayedOpen = editor->isVisible();
    // Mended, the curve is taken.
    TypeInGridCell(*grid, 1, 2, "0");
    Click(editor, XYSeries::CDlgXYSeries::kOkId);
  });
  Click(&dialog, StorageDlg::kDefineVolumeId);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(messages.Messages().empty());
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(0), 0.0);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(3), 4.0);
  EXPECT_EQ(StorageCapCalcs::VolumeTableProblem(storage.m_xyVolume), "");
}

// A storage table's elevation rises from point to point: OK in the volume and in the area
// table's editor refuses 100, 101, 99, 103, 104 ft (0.5 to 4 ac-ft, or acres), naming the
// point, and the editor stays open until it is mended; a table kept as read so is refused by
// the storage dialog's OK, its value kept.
TEST_F(DlgStorageCapTest, AnElevationThatDoesNotRiseIsRefusedOnOkNamingThePoint) {
  const std::string refusal =
      "Elevation must rise from point to point: point 3 lies at or below point 2.";
  for (const bool area : {false, true}) {
    SCOPED_TRACE(area ? "area" : "volume");
    EStorageCapCalcs storage =
        TwoTableBasin(area ? StorageCapCalcs::kKnownArea : StorageCapCalcs::kKnownVolume);
    // A reference into the basin, so the checks after the dialog has closed read what OK wrote
    // back to that table.
    EXYSeries& table = area ? storage.m_xyArea : storage.m_xyVolume;
    table.SetNumPoints(5);
    const double elevations[] = {100.0, 101.0, 99.0, 103.0, 104.0};
    const double values[] = {0.5, 1.0, 2.0, 3.0, 4.0};
    for (int i = 0; i < 5; ++i) {
      table.SetXValue(i, elevations[i]);
      table.SetYValue(i, values[i]);
    }
    {
      StorageDlg dialog(&storage);
      dialog.show();
      MessageCollector messages;
      bool stayedOpen = false;
      AnswerNextDialog([&stayedOpen, &refusal, area](QWidget* editor) {
        CSpreadSheetTavik* grid = EditorGrid(editor);
        ASSERT_NE(grid, nullptr);
        {
          const ScopedMessageBoxShot box(editor, area ? "storage_area_elevation_refused.png"
                                                      : "storage_volume_elevation_refused.png");
          Click(editor, XYSeries::CDlgXYSeries::kOkId);
          EXPECT_EQ(box.Shown(), refusal);
        }
        stayedOpen = editor->isVisible();
        // Cancel leaves the faulty table in the dialog, which sets up the next step: the dialog's
        // own OK must find the same fault with the same words.
        Click(editor, XYSeries::CDlgXYSeries::kCancelId);
      });
      Click(&dialog, area ? StorageDlg::kDefineAreaId : StorageDlg::kDefineVolumeId);
      EXPECT_TRUE(stayedOpen);
      EXPECT_TRUE(messages.Messages().empty());
      // The table kept as it was: the storage dialog's OK refuses it too.
      PressButton(dialog, QDialogButtonBox::Ok);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, refusal);
      EXPECT_TRUE(dialog.isVisible());
      // Mended in the editor, the table is taken.
      AnswerNextDialog([](QWidget* editor) {
        CSpreadSheetTavik* grid = EditorGrid(editor);
        ASSERT_NE(grid, nullptr);
        // An elevation of 102 ft in the third row gives 100, 101, 102, 103, 104. The volume or
        // area beside it was not touched and must still be 2.0 at the end.
        TypeInGridCell(*grid, 3, 1, "102");
        Click(editor, XYSeries::CDlgXYSeries::kOkId);
      });
      Click(&dialog, area ? StorageDlg::kDefineAreaId : StorageDlg::kDefineVolumeId);
      PressButton(dialog, QDialogButtonBox::Ok);
      ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(table.GetXValue(2), 102.0);
    EXPECT_EQ(table.GetYValue(2), 2.0);
  }
}

// A falling volume table kept as read from a file: OK without edits refuses it by its
// point and leaves the target as it was; another method is taken.
TEST_F(DlgStorageCapTest, AStoredVolumeThatFallsIsRefusedOnOkUntilAnotherMethodIsChosen) {
  EStorageCapCalcs storage = TwoTableBasin(StorageCapCalcs::kKnownVolume);
  // Index 5 is point 6. Point 5 holds 0.123456789 × 4 = 0.493827156, so a value of 0.1 falls below
  // it and the message names these two points.
  storage.m_xyVolume.SetYValue(5, 0.1);
  const std::string before = Written(storage);
  StorageDlg dialog(&storage);
  dialog.show();
  MessageCollector messages;
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Volume must not fall as the elevation rises: point 6 holds less than point 5.");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Written(storage), before);
  // The geometry method does not use the volume table, so its fault no longer blocks OK. The table
  // is neither mended nor cleared: the 0.1 is still there afterwards.
  Find<QRadioButton>(&dialog, StorageDlg::kKnownGeometryId)->click();
  PressButton(dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(storage.m_storageType, StorageCapCalcs::kKnownGeometry);
  EXPECT_EQ(storage.m_xyVolume.GetYValue(5), 0.1);
}
