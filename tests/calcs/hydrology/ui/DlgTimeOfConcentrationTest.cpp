/*
 * Drives the time-of-concentration dialog through its grid as a user would, typing, pressing and
 * choosing, then compares the cells shown with the record the dialog keeps. The record holds US
 * customary units, so most tests run once in US units and once in SI and expect the same stored
 * feet with different shown text. Elevations chain downstream: the sheet bottom becomes the
 * shallow top, and the shallow bottom the channel top. Several tests add channels to the shared
 * project, whose index, GUID and written form show what the dialog took or put back. Events queued
 * by an action must be run before its effects are checked.
 */
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/hydrology/ui/DlgInconsistentSlopes.h"
#include "core/KorvaneProject.h"
#include "tavikutil/ControlId.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using namespace TimeDialogTest;

namespace {

// Only the opening words of the explanation are held, so the test that presses "Explain..."
// matches a prefix and the rest of the text may change freely.
const char* const kExplanationStart =
    "The solution is calculated based on an assumption of the final flow and the depth";

// Conversions of the unit converter.

// The row whose first cell holds the text; -1 when none.
int RowWithText(const CSpreadSheetTavik& grid, const std::string& text) {
  // Scans from the top, so the first match wins. A text that occurs in several sections, such as
  // "Length", would yield the sheet flow's row; those need a lookup by section and label instead.
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == text) {
      return row;
    }
  }
  return -1;
}

double ShownNumber(const CSpreadSheetTavik& grid, const std::string& section,
                   const std::string& label) {
  // Reads the leading number of the cell as displayed, already rounded, so callers must allow for
  // the shown decimals. std::stod throws when the cell does not start with a number, which fails
  // the test rather than giving zero.
  return std::stod(Shown(grid, section, label));
}

// A channel segment 100 ft to 99 ft over 200 ft (S 0.005, as the trapezoid's).
ETimeOfConcentration ChannelOnly() {
  // With both upstream segments off, the channel's top elevation follows nothing and keeps the
  // value set here. The local channel's results are not pulled into the segment, so a velocity
  // seen later comes from what the dialog did.
  ETimeOfConcentration record;
  record.m_enableSheetFlow = false;
  record.m_enableShallowFlow = false;
  record.m_channelFlow.m_topElevation = 100.0;
  record.m_channelFlow.m_bottomElevation = 99.0;
  record.m_channelFlow.m_length = 200.0;
  record.m_channelFlow.m_localChannel = Trapezoid();
  return record;
}

}  // namespace

// The dialog in U.S. customary units (false) and in SI (true).
class DlgTimeOfConcentrationTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The units are a project-wide setting, not one of the dialog's. They are set once the base
  // fixture is ready and before a test body opens a dialog, so labels, ranges and conversions
  // follow them from the start.
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
  // A length or elevation (ft) as typed in the project's units.
  std::string Length(double feet) const {
    // std::to_string writes six decimals. At 0.3048 m per foot, a value with up to two decimals in
    // feet converts without loss, as 100.6 ft gives "30.662880"; that is why stored values can be
    // compared to 1e-9 after the round trip.
    return std::to_string(SI() ? feet * TestSupport::kMetresPerFoot : feet);
  }
};

// The name function makes the test names end in US or SI instead of 0 or 1, so a failure tells at
// once which units it belongs to.
INSTANTIATE_TEST_SUITE_P(Units, DlgTimeOfConcentrationTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SI" : "US"; });

TEST_P(DlgTimeOfConcentrationTest, ANewRecordShowsTheThreeSectionsAndNoTotal) {
  auto dialog = OpenDialog(ETimeOfConcentration());
  const CSpreadSheetTavik& grid = *dialog->Grid();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Time of Concentration"));
  // The rows are one of column headings, 6 of sheet flow (1 to 6), 5 of shallow flow (7 to 11) and
  // 8 of channel flow (12 to 19). The fixed indices below rest on this layout, in which no result
  // rows are present yet.
  ASSERT_EQ(grid.GetRowCount(), 20);
  EXPECT_EQ(grid.GetColumnCount(), 4);
  EXPECT_EQ(grid.GetItemText(0, 3), "Notes");
  EXPECT_EQ(grid.GetItemText(1, 0), kSheet);
  EXPECT_EQ(grid.GetItemText(7, 0), kShallow);
  EXPECT_EQ(grid.GetItemText(12, 0), kChannel);
  EXPECT_EQ(grid.GetItemText(17, 0), "Define Channel as:");
  EXPECT_EQ(grid.GetItemText(17, 1), "Channel Calculation");
  EXPECT_EQ(grid.GetItemText(18, 0), "  Select Channel");
  EXPECT_EQ(grid.GetItemText(18, 1), "<Define Local Data>");
  EXPECT_EQ(grid.GetItemText(19, 1), "Channel Calculator");
  EXPECT_EQ(RowWithText(grid, kTotal), -1);
  // Column 1 holds the value, which Shown reads by default; column 2 holds the unit and column 3
  // the note.
  EXPECT_EQ(Shown(grid, kSheet, "Top Elevation", 2), SI() ? "m" : "ft");
  EXPECT_EQ(Shown(grid, kSheet, "2-year 24-hour precipitation depth", 2), SI() ? "mm" : "in");
  EXPECT_EQ(Shown(grid, kSheet, "Length", 3),
            SI() ? "Recommended length not to exceed 30 m.  Maximum length is 90 m"
                 : "Recommended length not to exceed 100'.  Maximum length is 300'");
  // The enabling check box sits in the value column of the section's heading row. The cast gives
  // null for another kind of cell, so the fatal check must come before the cell is used.
  auto* check = dynamic_cast<CGridCellCheckbox*>(grid.GetCell(1, 1));
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->IsChecked());
  // The shallow top follows the sheet bottom; the channel top the segment upstream.
  EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, kShallow, "Top Elevation"), 1));
  EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, kChannel, "Top Elevation"), 1));
  EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, kChannel, "Manning's n"), 1));
}

TEST_P(DlgTimeOfConcentrationTest, TheWorkedCaseTypedInGivesItsTravelTimes) {
  auto dialog = OpenDialog(ETimeOfConcentration());
  CSpreadSheetTavik& grid = *dialog->Grid();
  // The shallow top is never typed: it has to arrive from the sheet bottom of 100 ft. The sheet
  // slope is then (101 - 100) / 100 = 0.0100, and the shallow segment falls 1 ft over 200 ft.
  Type(grid, kSheet, "Top Elevation", Length(101).c_str());
  Type(grid, kSheet, "Bottom Elevation", Length(100).c_str());
  Type(grid, kSheet, "Length", Length(100).c_str());
  Type(grid, kSheet, "Manning's n", "0.24");
  Type(grid, kSheet, "2-year 24-hour precipitation depth", SI() ? "88.9" : "3.5");
  Type(grid, kShallow, "Bottom Elevation", Length(99).c_str());
  Type(grid, kShallow, "Length", Length(200).c_str());
  Type(grid, kShallow, "k (0.076-0.619)", "0.619");

  EXPECT_EQ(Shown(grid, kSheet, "Time of Concentration"), "18.00");
  EXPECT_EQ(Shown(grid, kSheet, "Slope"), "0.0100");
  // The shown figures agree with one another: 200 ft at 1.4444 ft/s takes 138.5 s, or 2.31 min,
  // and 18.00 + 2.31 = 20.31 min. Times are in minutes in both unit systems, so just the velocity
  // differs.
  EXPECT_EQ(Shown(grid, kShallow, "Time of Concentration"), "2.31");
  EXPECT_EQ(Shown(grid, kShallow, "Velocity"), SI() ? "0.44026" : "1.4444");
  EXPECT_EQ(Shown(grid, kShallow, "Velocity", 2), SI() ? "m/s" : "ft/s");
  EXPECT_EQ(Shown(grid, kTotal, "Time of Concentration"), "20.31");
  const ETimeOfConcentration& record = dialog->Record();
  EXPECT_NEAR(record.m_sheetFlow.m_travelTime, kWorkedSheetTime, 1e-5);
  EXPECT_NEAR(record.m_shallowFlow.m_travelTime, kWorkedShallowTime, 1e-5);
  EXPECT_NEAR(record.m_totalTime, kWorkedTotalTime, 1e-5);
  EXPECT_NEAR(record.m_shallowFlow.m_topElevation, 100.0, 1e-9);

  // Channel flow has no data yet: the solution is not final.
  const int warning = RowWithText(grid, "This solution is NOT a final solution!");
  // Stops the test here if the row is absent, since the cells are fetched by this index next and
  // -1 is no row.
  ASSERT_GT(warning, 0);
  EXPECT_EQ(grid.GetItemText(warning, 1), "Explain...");
  EXPECT_TRUE(grid.GetCell(warning, 0)->font().bold());
  EXPECT_TRUE(grid.GetCell(warning, 1)->font().bold());
  // Pressing the channel heading's row turns that segment off. With the one segment lacking data
  // gone, the remaining two make the solution final. The row is looked up afresh because result
  // rows added above have moved it from its first place.
  PressInRow(grid, RowWithText(grid, kChannel));
  SettleEventLoop();
  EXPECT_FALSE(dialog->Record().m_enableChannelFlow);
  EXPECT_TRUE(dialog->Record().m_channelFlow.m_solution);
  EXPECT_GT(RowWithText(grid, "This solution is a final solution."), 0);
  EXPECT_EQ(RowWithText(grid, "This solution is NOT a final solution!"), -1);
}

TEST_P(DlgTimeOfConcentrationTest, TypedValuesAreKeptInStepAndRefusedOutsideTheirRanges) {
  // The pair starts out inverted, top 0 ft under bottom 100 ft. This lets a typed top of 90 ft,
  // though higher than the stored one, still be refused, and later lets a bottom of -3 ft be
  // accepted because it lies below the top of 0.
  ETimeOfConcentration start;
  start.m_sheetFlow.m_topElevation = 0.0;
  start.m_sheetFlow.m_bottomElevation = 100.0;
  auto dialog = OpenDialog(start);
  CSpreadSheetTavik& grid = *dialog->Grid();
  // Below the bottom: refused, the top stays.
  {
    TestSupport::MessageCollector messages;
    Type(grid, kSheet, "Top Elevation", Length(90).c_str());
    // Pending events are run before the messages are counted, so one raised through the event
    // queue is not missed.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->Record().m_sheetFlow.m_topElevation, 0.0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              SI() ? "Sheet Flow Top Elevation must be above its Bottom Elevation, 30.48 m."
                   : "Sheet Flow Top Elevation must be above its Bottom Elevation, 100 ft.");
  }
  // A negative length, n or k, and one beyond its range, is refused naming the field and
  // the range; the stored value stays.
  {
    // The stored values are read before typing instead of being written out as numbers, so the
    // test does not depend on the record's defaults. The exact comparisons afterwards require that
    // a refusal leaves them untouched.
    const double length = dialog->Record().m_sheetFlow.m_length;
    const double n = dialog->Record().m_sheetFlow.m_mannings;
    const double k = dialog->Record().m_shallowFlow.m_k;
    TestSupport::MessageCollector messages;
    Type(grid, kSheet, "Length", Length(-5).c_str());
    Type(grid, kSheet, "Length", Length(2e6).c_str());
    Type(grid, kSheet, "Manning's n", "-0.2");
    Type(grid, kShallow, "k (0.076-0.619)", "-1");
    Type(grid, kShallow, "k (0.076-0.619)", "11");
    // 40000 ft is well above the bottom of 100 ft, so the order rule is met and the range alone
    // refuses it. The message therefore names the range and not the other elevation.
    Type(grid, kSheet, "Top Elevation", Length(40000).c_str());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->Record().m_sheetFlow.m_length, length);
    EXPECT_EQ(dialog->Record().m_sheetFlow.m_mannings, n);
    EXPECT_EQ(dialog->Record().m_shallowFlow.m_k, k);
    EXPECT_EQ(dialog->Record().m_sheetFlow.m_topElevation, 0.0);
    const std::string lengthRange = SI() ? "Length of the sheet flow must be from 0 to 304800 m."
                                         : "Length of the sheet flow must be from 0 to 1000000 ft.";
    const std::vector<std::string> expected = {
        lengthRange,
        lengthRange,
        "Manning's n of the sheet flow must be from 0 to 10.",
        "k of the shallow concentrated flow must be from 0 to 10.",
        "k of the shallow concentrated flow must be from 0 to 10.",
        SI() ? "Elevation of the sheet flow must be from -609.6 to 9144 m."
             : "Elevation of the sheet flow must be from -2000 to 30000 ft."};
    std::vector<std::string> texts;
    for (const auto& message : messages.Messages()) {
      texts.push_back(message.text);
    }
    // Compares the whole list in typing order: six refused entries must give exactly six messages,
    // so a missing, doubled or swapped one fails.
    EXPECT_EQ(texts, expected);
  }
  // Elevations below datum are kept; the shallow top and the channel top follow.
  Type(grid, kSheet, "Bottom Elevation", Length(-3).c_str());
  EXPECT_NEAR(dialog->Record().m_sheetFlow.m_bottomElevation, -3.0, 1e-9);
  EXPECT_NEAR(dialog->Record().m_shallowFlow.m_topElevation, -3.0, 1e-9);
  // The record keeps the unrounded -3 ft, while the cell shows -0.9144 m to three decimals as
  // -0.914. The tight tolerance thus applies to the rounded figure.
  EXPECT_NEAR(ShownNumber(grid, kShallow, "Top Elevation"), SI() ? -0.914 : -3.0, 1e-9);
  // -7 ft is accepted because the shallow top has just moved to -3 ft; it then passes on as the
  // channel top.
  Type(grid, kShallow, "Bottom Elevation", Length(-7).c_str());
  EXPECT_NEAR(dialog->Record().m_channelFlow.m_topElevation, -7.0, 1e-9);
}

// An elevation that would put a segment's top at or below its bottom is refused by name
// with the elevation it must lie above or below, and the stored one stays: the sheet top
// 2.384 ft below the bottom 107.77 ft, a bottom above its top.
// A segment that holds no elevation yet takes either first.
TEST_P(DlgTimeOfConcentrationTest, AnElevationAtOrPastTheOtherIsRefusedAndTheValueKept) {
  // The shallow top is left unset on purpose. The 107.77 ft expected of it below is the sheet
  // bottom, carried over by the dialog.
  ETimeOfConcentration start;
  start.m_sheetFlow.m_topElevation = 110.0;
  start.m_sheetFlow.m_bottomElevation = 107.77;
  start.m_shallowFlow.m_bottomElevation = 105.0;
  auto dialog = OpenDialog(start);
  CSpreadSheetTavik& grid = *dialog->Grid();
  struct Case {
    const char* section;
    const char* label;
    double typed;
    const char* us;
    const char* si;
  };
  const Case cases[] = {
      {kSheet, "Top Elevation", 2.384,
       "Sheet Flow Top Elevation must be above its Bottom Elevation, 107.77 ft.",
       "Sheet Flow Top Elevation must be above its Bottom Elevation, 32.8483 m."},
      {kSheet, "Bottom Elevation", 120.0,
       "Sheet Flow Bottom Elevation must be below its Top Elevation, 110 ft.",
       "Sheet Flow Bottom Elevation must be below its Top Elevation, 33.528 m."},
      {kShallow, "Bottom Elevation", 108.0,
       "Shallow Concentrated Flow Bottom Elevation must be below its Top Elevation, 107.77 ft.",
       "Shallow Concentrated Flow Bottom Elevation must be below its Top Elevation, 32.8483 m."},
  };
  // All cases share one dialog, and the four elevations are checked after each, so a refused value
  // that slipped into the record would show up at once. The collector is created anew per case,
  // which makes the count of one apply to that entry alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.label);
    MessageCollector messages;
    Type(grid, c.section, c.label, Length(c.typed).c_str());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, SI() ? c.si : c.us);
    const ETimeOfConcentration& record = dialog->Record();
    EXPECT_EQ(record.m_sheetFlow.m_topElevation, 110.0);
    EXPECT_EQ(record.m_sheetFlow.m_bottomElevation, 107.77);
    EXPECT_EQ(record.m_shallowFlow.m_topElevation, 107.77);
    EXPECT_EQ(record.m_shallowFlow.m_bottomElevation, 105.0);
  }
  EXPECT_NEAR(ShownNumber(grid, kSheet, "Top Elevation"), SI() ? 33.528 : 110.0, 1e-9);
  EXPECT_NEAR(ShownNumber(grid, kSheet, "Bottom Elevation"), SI() ? 32.8483 : 107.77, 1e-4);

  // A channel segment with no elevation yet takes its bottom first, then a top above it.
  ETimeOfConcentration none;
  none.m_enableSheetFlow = false;
  none.m_enableShallowFlow = false;
  auto fresh = OpenDialog(none);
  MessageCollector messages;
  // The bottom goes in while no top has been given, so the order rule has nothing to compare it
  // with and must not refuse it. The top of 96 ft can then be typed because no enabled segment
  // lies upstream, and it passes as it is above 95 ft.
  Type(*fresh->Grid(), kChannel, "Bottom Elevation", Length(95).c_str());
  Type(*fresh->Grid(), kChannel, "Top Elevation", Length(96).c_str());
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(fresh->Record().m_channelFlow.m_bottomElevation, 95.0, 1e-9);
  EXPECT_NEAR(fresh->Record().m_channelFlow.m_topElevation, 96.0, 1e-9);
}

using DlgTimeOfConcentrationSITest = ShellTest;

TEST_F(DlgTimeOfConcentrationSITest, SIValuesAreStoredInUSUnits) {
  EKorvaneProject::SetUnits(true);
  auto dialog = OpenDialog(ETimeOfConcentration());
  CSpreadSheetTavik& grid = *dialog->Grid();
  // 30.48 m is exactly 100 ft and 88.9 mm is 88.9 / 25.4 = 3.5 in. The record must hold the US
  // values, while the cells still show the metric ones with three and four decimals.
  Type(grid, kSheet, "Top Elevation", "30.48");
  Type(grid, kSheet, "2-year 24-hour precipitation depth", "88.9");
  EXPECT_NEAR(dialog->Record().m_sheetFlow.m_topElevation, 100.0, 1e-9);
  EXPECT_NEAR(dialog->Record().m_sheetFlow.m_p2, 3.5, 1e-12);
  EXPECT_EQ(Shown(grid, kSheet, "Top Elevation"), "30.480");
  EXPECT_EQ(Shown(grid, kSheet, "2-year 24-hour precipitation depth"), "88.9000");
}

TEST_P(DlgTimeOfConcentrationTest, EditingTheSheetBottomMovesTheShallowTop) {
  auto dialog = OpenDialog(WorkedCase());
  CSpreadSheetTavik& grid = *dialog->Grid();
  // 100.6 ft stays below the sheet top of 101 ft and above the shallow bottom of 99 ft, so both
  // segments remain valid and the entry is accepted. In SI the new shallow top is 30.66288 m,
  // shown as 30.663.
  Type(grid, kSheet, "Bottom Elevation", Length(100.6).c_str());
  EXPECT_NEAR(dialog->Record().m_shallowFlow.m_topElevation, 100.6, 1e-9);
  EXPECT_EQ(Shown(grid, kShallow, "Top Elevation"), SI() ? "30.663" : "100.600");
  // 1.6 ft over 200 ft.
  EXPECT_EQ(Shown(grid, kShallow, "Slope"), "0.0080");
}

// An older file without the source's GUID, whose channels have since been deleted: the list
// selects nothing, and the position stays as read until OK settles it on the local data.
TEST_P(DlgTimeOfConcentrationTest, AStoredSourceChoiceBeyondTheListSelectsNothing) {
  ETimeOfConcentration record;
  // The list starts with local data at 0 and "<Create New>" at 1, and project channels follow from
  // 2. Position 4 would need three channels, and this project has none. The field is written
  // directly, as a value read from a file would be.
  record.m_channelFlow.m_chanCurb = 4;
  auto dialog = OpenDialog(record);
  const CSpreadSheetTavik& grid = *dialog->Grid();
  const int source = RowOf(grid, kChannel, "  Select Channel");
  ASSERT_GT(source, 0);
  EXPECT_EQ(grid.GetItemText(source, 1), "");
  EXPECT_EQ(grid.GetItemData(source, 1), -1);
  // The row under the source list holds the calculator button, which must be disabled while no
  // source is selected.
  EXPECT_FALSE(grid.IsCellEditable(source + 1, 1));
  EXPECT_EQ(dialog->Record().m_channelFlow.m_chanCurb, 4);
  PressButton(*dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(dialog->Record().m_channelFlow.m_chanCurb, TimeOfConcentration::kLocalSource);
}

// A source kind outside its list shows as an unknown code, with the refusal beside it; no
// total is shown, OK without an edit keeps the code, and picking a kind takes it.
TEST_P(DlgTimeOfConcentrationTest, AMethodOutsideItsListIsShownAndKeptUntilOneIsPicked) {
  ETimeOfConcentration record = ChannelOnly();
  record.m_channelFlow.m_method = 7;
  auto dialog = OpenDialog(record);
  CSpreadSheetTavik& grid = *dialog->Grid();
  const int method = RowOf(grid, kChannel, "Define Channel as:");
  ASSERT_GT(method, 0);
  EXPECT_EQ(grid.GetItemText(method, 1), "(unknown code 7)");
  EXPECT_EQ(grid.GetItemText(method, 3),
            "The card METHOD holds 7, which is not one of its choices: please pick one in the "
            "dialog before computing.");
  EXPECT_EQ(RowWithText(grid, "Total Time of Concentration"), -1);
  SaveScreenshot(*dialog, SI() ? "time_unknown_method_si.png" : "time_unknown_method_us.png");
  // The refusal shows whole, wrapped in its notes cell.
  EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
  // The written form is compared as well as the field, so that accepting the dialog may not alter
  // another part of the record either.
  const std::string before = Written(dialog->Record());
  dialog->accept();
  EXPECT_EQ(dialog->Record().m_channelFlow.m_method, 7);
  EXPECT_EQ(Written(dialog->Record()), before);

  // A second dialog is opened on the same untouched record, so picking a kind starts from the
  // unknown code again and not from the dialog already accepted.
  auto picked = OpenDialog(record);
  CSpreadSheetTavik& pickedGrid = *picked->Grid();
  ChooseInRow(pickedGrid, RowOf(pickedGrid, kChannel, "Define Channel as:"), 0);
  EXPECT_EQ(picked->Record().m_channelFlow.m_method, TimeOfConcentration::kChannelSource);
}

TEST_P(DlgTimeOfConcentrationTest, ExplainAndAClearedCellChangeNothing) {
  auto dialog = OpenDialog(WorkedCase());
  CSpreadSheetTavik& grid = *dialog->Grid();
  const std::string before = Written(dialog->Record());
  const int rows = grid.GetRowCount();
  MessageCollector messages;
  PressInRow(grid, RowWithText(grid, "This solution is NOT a final solution!"));
  SettleEventLoop();
  ASSERT_EQ(messages.Messages().size(), 1u);
  // rfind with start position 0 can match at the beginning only, so this is a starts-with test.
  EXPECT_EQ(messages.Messages()[0].text.rfind(kExplanationStart, 0), 0u);
  EXPECT_EQ(Written(dialog->Record()), before);
  EXPECT_EQ(grid.GetRowCount(), rows);

  // An empty entry counts as no entry: the old length comes back into the cell, and no zero is
  // stored.
  Type(grid, kSheet, "Length", "");
  EXPECT_EQ(Written(dialog->Record()), before);
  EXPECT_EQ(Shown(grid, kSheet, "Length"), SI() ? "30.480" : "100.000");
  // Committing the shown text again keeps the stored value exactly.
  ETimeOfConcentration exact = WorkedCase();
  // The cell shows this length as 100.000, or 30.480 in SI. Parsing that text back would give 100
  // ft and lose the last digits, so the dialog must recognise unchanged text and leave the stored
  // number alone; hence the exact comparison.
  exact.m_sheetFlow.m_length = 100.0001234;
  auto second = OpenDialog(exact);
  Type(*second->Grid(), kSheet, "Length", Shown(*second->Grid(), kSheet, "Length").c_str());
  EXPECT_EQ(second->Record().m_sheetFlow.m_length, 100.0001234);
}

TEST_P(DlgTimeOfConcentrationTest, EnterTabAndDownMoveToTheNextValue) {
  auto dialog = OpenDialog(ETimeOfConcentration());
  CSpreadSheetTavik& grid = *dialog->Grid();
  const int top = RowOf(grid, kSheet, "Top Elevation");
  // The same row is typed into three times, once per key. Focus must land one row down in the
  // value column each time, even with Tab, which does not move sideways here.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}) {
    TypeInRow(grid, top, Length(101).c_str(), key);
    EXPECT_EQ(grid.GetFocusRow(), top + 1) << key;
    EXPECT_EQ(grid.GetFocusColumn(), 1) << key;
  }
  // Past a row that cannot be typed in: from the sheet bottom to the shallow bottom.
  ETimeOfConcentration record = WorkedCase();
  record.m_enableSheetFlow = true;
  auto worked = OpenDialog(record);
  CSpreadSheetTavik& workedGrid = *worked->Grid();
  // This is the last input of the sheet section. The next row that accepts typing is the shallow
  // bottom, since the shallow top follows the sheet bottom and is skipped. The rows to compare are
  // looked up after typing, so they match the grid as it then stands.
  TypeInRow(workedGrid, RowOf(workedGrid, kSheet, "2-year 24-hour precipitation depth"),
            SI() ? "88.9" : "3.5");
  EXPECT_EQ(workedGrid.GetFocusRow(), RowOf(workedGrid, kShallow, "Bottom Elevation"));
}

TEST_P(DlgTimeOfConcentrationTest, ALocalChannelSourceGivesTheChannelFlowTime) {
  auto dialog = OpenDialog(ChannelOnly());
  CSpreadSheetTavik& grid = *dialog->Grid();
  bool shown = false;
  PressInRow(grid, RowWithText(grid, "  Select Channel") + 1);
  // The reply is registered before the event loop is settled, so that it is in place when the
  // channel dialog comes up and waits for an answer. The flag is captured by reference and stays
  // false if another kind of dialog appears.
  AnswerNextDialog([&shown](QWidget* channelDialog) {
    shown = qobject_cast<ChannelDlg::CDlgChannelCalculations*>(channelDialog) != nullptr;
    PressButton(*channelDialog, QDialogButtonBox::Ok);
  });
  SettleEventLoop();
  ASSERT_TRUE(shown);
  // The channel as its dialog handed it back, computed by itself.
  const ETimeOfConcentration& record = dialog->Record();
  // Calculates on a copy, because the record is read-only here and must not be changed by the
  // check. At about 2.745 ft/s, 200 ft takes 200 / 60 / 2.745 = 1.21 min.
  EChannelCalcs byHand = record.m_channelFlow.m_localChannel;
  ASSERT_TRUE(byHand.Calculate(true));
  const double velocity = byHand.GetVelocity();  // ft/s
  EXPECT_NEAR(velocity, 2.745, 0.001);
  EXPECT_NEAR(record.m_channelFlow.m_velocity, velocity, 1e-9);
  EXPECT_EQ(record.m_channelFlow.m_mannings, 0.03);
  EXPECT_NEAR(record.m_channelFlow.m_travelTime, 200.0 / 60.0 / velocity, 1e-9);
  EXPECT_EQ(Shown(grid, kChannel, "Manning's n"), "0.0300");
  EXPECT_NEAR(ShownNumber(grid, kChannel, "Velocity"),
              SI() ? velocity * TestSupport::kMetresPerFoot : velocity, 0.0005);
  // A time shows two decimals, as the paper prints it.
  EXPECT_NEAR(ShownNumber(grid, kChannel, "Time of Concentration"), 200.0 / 60.0 / velocity, 0.005);
  SaveScreenshot(
      *dialog, SI() ? "time_of_concentration_local_si.png" : "time_of_concentration_local_us.png");
}

TEST_P(DlgTimeOfConcentrationTest, AProjectChannelChosenInTheListIsKeptByItsGuid) {
  // Two channels are added and the second is chosen, so that taking the first one by mistake would
  // show in the name, the GUID and the index.
  const int first = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const int second = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(second, ZovCalcs::CHANNEL);
  *channel = Trapezoid();
  // The name is set after the assignment, so that copying the trapezoid over the channel cannot
  // overwrite it.
  channel->SetName("Ditch B");
  ASSERT_NE(first, second);
  auto dialog = OpenDialog(ChannelOnly());
  CSpreadSheetTavik& grid = *dialog->Grid();
  // Position 3 is the second project channel: two fixed entries come first, then the channels in
  // project order. The list position therefore differs from the project index, which is checked
  // separately below.
  ChooseInRow(grid, RowWithText(grid, "  Select Channel"), 3);
  EXPECT_EQ(grid.GetItemText(RowWithText(grid, "  Select Channel"), 1), "Ditch B");
  const ETimeOfConcentration& record = dialog->Record();
  ASSERT_TRUE(record.m_channelFlow.GetSourceGuid().has_value());
  EXPECT_EQ(*record.m_channelFlow.GetSourceGuid(), channel->GetGuid());
  EXPECT_EQ(record.m_channelFlow.GetSourceCalcIndex(), second);
  EChannelCalcs byHand = Trapezoid();
  ASSERT_TRUE(byHand.Calculate(true));
  EXPECT_NEAR(record.m_channelFlow.m_velocity, byHand.GetVelocity(), 1e-9);
  EXPECT_EQ(record.m_channelFlow.m_mannings, 0.03);
  dialog->accept();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// A ditch at its own slope of 0.02 gives its velocity to a segment whose elevations fall 4 ft
// over 500 ft (0.008): the slope row says that its slope is not the one the velocity was
// computed at; a segment at the ditch's slope says nothing.
TEST_P(DlgTimeOfConcentrationTest, ASlopeOtherThanTheSourcesIsNotedBesideIt) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* ditch = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *ditch = Trapezoid();
  // Replaces the trapezoid's own slope of 0.005.
  ditch->SetLongSlope(0.02);
  ditch->SetName("Ditch");
  // A bottom of 96 ft gives (100 - 96) / 500 = 0.008, which differs from the ditch's 0.02 and
  // needs the note. A bottom of 90 ft gives 10 / 500 = 0.02, the same slope, so the note cell must
  // be empty.
  for (const double bottom : {96.0, 90.0}) {
    ETimeOfConcentration record = ChannelOnly();
    record.m_channelFlow.m_bottomElevation = bottom;
    record.m_channelFlow.m_length = 500.0;
    auto dialog = OpenDialog(record);
    CSpreadSheetTavik& grid = *dialog->Grid();
    ChooseInRow(grid, RowWithText(grid, "  Select Channel"), 2);
    ASSERT_EQ(grid.GetItemText(RowWithText(grid, "  Select Channel"), 1), "Ditch");
    EXPECT_NEAR(dialog->Record().m_channelFlow.m_slope, (100.0 - bottom) / 500.0, 1e-12);
    EXPECT_EQ(Shown(grid, kChannel, "Slope", 3),
              bottom == 96.0 ? std::string("From the elevations; velocity at the channel's own "
                                           "slope, 0.0200 ") +
                                   (SI() ? "m/m" : "ft/ft")
                             : "");
    if (bottom == 96.0) {
      SaveScreenshot(*dialog, SI() ? "time_of_concentration_slope_note_si.png"
                                   : "time_of_concentration_slope_note_us.png");
    }
  }
}

// Cancel puts the project back as it was when the dialog opened, file and tree.
TEST_P(DlgTimeOfConcentrationTest, CancelRemovesAChannelMadeThroughCreateNew) {
  const int existing = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  *EKorvaneProject::GetCalc<EChannelCalcs>(existing, ZovCalcs::CHANNEL) = Trapezoid();
  // With no calculation current at the start, the test can tell whether cancelling also restores
  // this index and not just the list of channels.
  EKorvaneProject::SetCurrentCalcIndex(-1);
  // Taken once the set-up is complete and before the dialog opens: this is the state that both
  // cancels must lead back to.
  const std::string before = TestSupport::WrittenProject();
  int treeRefreshes = 0;
  KorvaneProject::ProjectListener listener;
  listener.calcListChanged = [&treeRefreshes] { ++treeRefreshes; };
  EKorvaneProject::SetListener(listener);

  auto dialog = OpenDialog(ChannelOnly());
  CSpreadSheetTavik& grid = *dialog->Grid();
  // Choosing "<Create New>" alone makes no channel; that is left to the calculator button in the
  // row below.
  ChooseInRow(grid, RowWithText(grid, "  Select Channel"), 1);
  EXPECT_EQ(dialog->Record().m_channelFlow.m_chanCurb, 1);
  bool shown = false;
  PressInRow(grid, RowWithText(grid, "  Select Channel") + 1);
  AnswerNextDialog([&shown](QWidget* channelDialog) {
    shown = qobject_cast<ChannelDlg::CDlgChannelCalculations*>(channelDialog) != nullptr;
    PressButton(*channelDialog, QDialogButtonBox::Cancel);
  });
  SettleEventLoop();
  EXPECT_TRUE(shown);
  // The cancelled channel dialog leaves nothing made: no new channel, "<Create New>" still
  // chosen.
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(dialog->Record().m_channelFlow.m_chanCurb, 1);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  EXPECT_GT(treeRefreshes, 0);

  // Set back to zero so that the count checked after the reject comes from the reject alone, not
  // from the channel dialog before it.
  treeRefreshes = 0;
  dialog->reject();
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  EXPECT_GT(treeRefreshes, 0);
  // The listener refers to a local counter, so it must be removed before the test returns, or
  // later project changes would write to a variable that no longer exists.
  EKorvaneProject::SetListener({});
}

TEST_P(DlgTimeOfConcentrationTest, CancelTakesBackASlopeSetOnAProjectChannel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *channel = Trapezoid();
  const std::string before = TestSupport::WrittenProject();
  ETimeOfConcentration record = ChannelOnly();
  record.m_channelFlow.m_bottomElevation = 98.0;  // S 0.01 against the channel's 0.005
  // Position 2 is the project's only channel. The segment falls 2 ft over 200 ft, so its slope of
  // 0.01 conflicts with the channel's 0.005 and CheckSlopes has something to ask about.
  record.m_channelFlow.ChooseSource(2);
  auto dialog = OpenDialog(record);
  // Registered before the call, because CheckSlopes opens the question itself and returns only
  // when it has been answered.
  AnswerNextDialog([](QWidget* slopes) {
    qobject_cast<QAbstractButton*>(
        FindControl(slopes, RationalDlg::TimeDlg::CDlgInconsistentSlopes::kSetCalculatorSlopeId))
        ->click();
  });
  EXPECT_TRUE(dialog->CheckSlopes());
  // The new slope reaches the project's channel at once, before OK, so rejecting the dialog has to
  // undo it actively. The channel is read through the pointer taken at the start, so the test also
  // relies on the restore keeping that object in place.
  EXPECT_NEAR(channel->GetLongSlope(), 0.01, 1e-12);
  dialog->reject();
  EXPECT_EQ(channel->GetLongSlope(), 0.005);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_P(DlgTimeOfConcentrationTest, AllThreeSegmentsWithData) {
  ETimeOfConcentration record = WorkedCase();
  record.m_channelFlow.m_bottomElevation = 98.0;
  record.m_channelFlow.m_length = 200.0;
  record.m_channelFlow.m_localChannel = Trapezoid();
  // The channel top matches the worked case's shallow bottom of 99 ft, which keeps the chain
  // consistent. The fall to 98 ft over 200 ft gives 0.005, the trapezoid's own slope, so the two
  // agree. The channel's results are then pulled in, after the local channel is set.
  record.m_channelFlow.m_topElevation = 99.0;
  record.m_channelFlow.PullFromLocalChannel();
  auto dialog = OpenDialog(record);
  const CSpreadSheetTavik& grid = *dialog->Grid();
  // This makes 31 rows against the 20 of a new record; the extra ones appear once the segments
  // have results to show.
  EXPECT_EQ(grid.GetRowCount(), 4 + 7 + 7 + 10 + 3);
  EXPECT_GT(RowOf(grid, kChannel, "Velocity"), 0);
  EXPECT_EQ(Shown(grid, kChannel, "Velocity", 3),
            "Determined by Channel or Curb & Gutter Calculator");
  // Tall enough to show every row.
  dialog->resize(dialog->width(), 1000);
  SaveScreenshot(*dialog, SI() ? "time_of_concentration_si.png" : "time_of_concentration_us.png");
}
