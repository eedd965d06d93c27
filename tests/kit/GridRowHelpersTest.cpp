/*
 * Builds parameter grids through the row helpers and checks the texts, colours, units, editing,
 * pasting and row heights that come out. The fixture's Fill lays out one grid in a fixed order of
 * calls, passing a single row index through all of them, and most fixture tests address its rows
 * by the numbers that order gives. Column count and unit system reach the helpers through the
 * globals GridColumnCount and GridUnitsSI, which therefore must be set before a row is added. The
 * plain tests at the end work on small grids of their own or call the unit and colour helpers
 * directly.
 */
#include "kit/GridRowHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>

#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

namespace {

using KorvaneProject::EKorvaneProject;

// A GridColour keeps red in its lowest byte, then green, then blue: 0xC0FFFF becomes red 255,
// green 255, blue 192.
QColor Colour(GridColour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A parameter / value / units / notes grid with one row of each kind, filled the way
// calculator dialogs fill theirs, in U.S. customary units or in SI.
class ParameterGrid : public ::testing::Test {
 protected:
  // Row 0 is the heading. Each Add call steps the row index before it writes, so the index
  // afterwards names the row just filled: 14 calls end at row 14, the last of the 15. A call
  // inserted in the middle shifts every row number the tests use below it.
  void Fill(bool si) {
    // Both globals outlive a test, so they are set again here, before the first row is added.
    GridColumnCount = 4;
    GridUnitsSI = si;
    grid.SetRowCount(15);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    const int widths[] = {190, 110, 70, 230};
    for (int column = 0; column < 4; ++column) {
      grid.setColumnWidth(column, widths[column]);
    }
    SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
    int row = 0;
    AddGridSectionRow(grid, row, "Input Parameters");
    double flow = 150.0;  // cfs
    AddGridValueRow(grid, row, "Discharge", flow, "cfs", "cms", "Design flow", false, -1);
    double intensity = 1.0;  // in/hr
    // The last argument is the number of decimals: 2 shows 1.00, and 3 shows the normal depth as
    // 2.500. With -1 the helper chooses, and 150 shows as 150.0. The flag before it makes the
    // value cell read-only.
    AddGridValueRow(grid, row, "Rainfall intensity", intensity, "in/hr", "mm/hr", "", false, 2);
    double weir = 3.0;
    AddGridValueRow(grid, row, "Weir coefficient", weir, "englishWeir", "metricWeir", "", false,
                    -1);
    AddGridIntRow(grid, row, "Number of barrels", &barrels, "", false, "");
    AddGridChoiceRow(grid, row, "Channel shape", {"Trapezoidal", "Rectangular", "Triangular"}, 0,
                     "");
    AddGridCheckRow(grid, row, "Compute critical depth", true, "");
    AddGridButtonRow(grid, row, "Irregular section", "Edit...", "Station and elevation points");
    AddGridTextRow(grid, row, "Channel name", "Main ditch", "", false);
    const OleDate::Date date{45730.5, true};
    AddGridTimeRow(grid, row, "Survey date", &date, "", false);
    AddGridSubsectionRow(grid, row, "Results");
    double depth = 2.5;  // ft
    AddGridValueRow(grid, row, "Normal depth", depth, "ft", "m", "Computed", true, 3);
    AddGridWarningRow(grid, row, "Flow is supercritical");
    AddGridStatusRow(grid, row, "Input complete");
    lastRow = row;
    grid.resize(650, 15 * 22 + 4);
    // The typing test waits for this window to become active, which a hidden window cannot do.
    grid.show();
  }
  // Asks the cell object for its number instead of parsing the shown text. The row must hold a
  // real-number cell, as AddGridValueRow makes.
  double RealAt(int row) {
    double value = -1;
    EXPECT_TRUE(dynamic_cast<CGridCellFltCtrl*>(grid.GetCell(row, 1))->GetValue(value));
    return value;
  }

  // Must stay ahead of the grid: members are built in order, and a Qt widget needs the application
  // to exist first.
  TestSupport::WithApplication application;
  CSpreadSheetTavik grid;
  int barrels = 2;
  // Index of the last row Fill wrote; the warning row is found by counting back from it.
  int lastRow = 0;
};

}  // namespace

TEST_F(ParameterGrid, RowsFillTheirColumnsInUSUnits) {
  Fill(false);
  EXPECT_EQ(lastRow, 14);
  EXPECT_EQ(grid.GetItemText(1, 0), "Input Parameters");
  EXPECT_EQ(grid.GetCell(1, 0)->data(Qt::BackgroundRole).value<QColor>(), Colour(GridSectionColor));
  EXPECT_EQ(grid.GetItemText(2, 1), "150.0");
  EXPECT_EQ(grid.GetItemText(2, 2), "cfs");
  EXPECT_EQ(grid.GetItemText(2, 3), "Design flow");
  EXPECT_TRUE(grid.IsCellEditable(2, 1));
  EXPECT_FALSE(grid.IsCellEditable(2, 0));
  EXPECT_FALSE(grid.IsCellEditable(2, 2));
  EXPECT_EQ(grid.GetItemText(3, 1), "1.00");
  EXPECT_EQ(grid.GetItemText(3, 2), "in/hr");
  EXPECT_EQ(grid.GetItemText(4, 2), "");
  EXPECT_EQ(grid.GetItemText(5, 1), "2");
  EXPECT_EQ(grid.GetItemText(6, 1), "Trapezoidal");
  // A check cell gives its state as item data: 1 is ticked, 0 is clear.
  EXPECT_EQ(grid.GetItemData(7, 1), 1);
  EXPECT_EQ(grid.GetItemText(8, 1), "Edit...");
  EXPECT_EQ(grid.GetItemText(9, 1), "Main ditch");
  // Only the presence of some text is checked, so the date's format is left open.
  EXPECT_NE(grid.GetItemText(10, 1), "");
  EXPECT_EQ(grid.GetItemText(12, 1), "2.500");
  EXPECT_FALSE(grid.IsCellEditable(12, 1));
  EXPECT_EQ(grid.GetCell(12, 1)->data(Qt::BackgroundRole).value<QColor>(),
            Colour(GridReadOnlyColor));
}

TEST_F(ParameterGrid, SIShowsConvertedValuesAndSILabels) {
  Fill(true);
  // 150 cfs = 150 x 0.0283168 cms; 1 in/hr converts as inches: 25.4 mm/hr.
  EXPECT_NEAR(RealAt(2), 150.0 * 0.3048 * 0.3048 * 0.3048, 1e-3);
  EXPECT_EQ(grid.GetItemText(2, 2), "cms");
  EXPECT_EQ(grid.GetItemText(3, 1), "25.40");
  EXPECT_EQ(grid.GetItemText(3, 2), "mm/hr");
  EXPECT_EQ(grid.GetItemText(4, 2), "");
  // 2.5 ft x 0.3048 = 0.762 m, with the three decimals the row was given.
  EXPECT_EQ(grid.GetItemText(12, 1), "0.762");
  EXPECT_EQ(grid.GetItemText(12, 2), "m");
  // Read back and converted to U.S. customary units as a dialog does.
  EXPECT_NEAR(UnitConverter::ConvertUnits("m", "ft", RealAt(12)), 2.5, 1e-9);
}

TEST_F(ParameterGrid, TheUserTypesPicksTogglesAndReadsBack) {
  Fill(false);
  QApplication::setActiveWindow(&grid);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  grid.setFocus();
  // Typing into the discharge cell.
  grid.SetFocusCell(2, 1);
  // The first key goes to the grid, which opens the editor and starts it with that character in
  // place of 150.0. The remaining keys go to the editor that now has the focus, so 2 and 75.5 make
  // 275.5.
  QTest::keyClick(&grid, Qt::Key_2);
  QWidget* editor = QApplication::focusWidget();
  QTest::keyClicks(editor, QStringLiteral("75.5"));
  QTest::keyClick(editor, Qt::Key_Return);
  // Work queued by the Return key has to run before the cell is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(RealAt(2), 275.5);
  // Picking from the list.
  grid.SetFocusCell(6, 1);
  // The list is looked up as the widget placed on the cell, so editing has to be opened first.
  grid.edit(grid.model()->index(6, 1));
  auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(6, 1)));
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(2);
  QTest::keyClick(list, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.GetItemText(6, 1), "Triangular");
  EXPECT_EQ(dynamic_cast<CGridCellCombo*>(grid.GetCell(6, 1))->GetIndex(), 2);
  // Toggling the check box with the space key.
  grid.SetFocusCell(7, 1);
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_EQ(grid.GetItemData(7, 1), 0);
  // Read-only result cells take nothing.
  grid.SetFocusCell(12, 1);
  QTest::keyClick(&grid, Qt::Key_9);
  EXPECT_EQ(grid.GetItemText(12, 1), "2.500");
}

TEST_F(ParameterGrid, ABlockPastedIntoTheValueColumnGoesThroughTheCells) {
  Fill(false);
  grid.SetFocusCell(2, 1);
  // The four lines run down from the focus cell into rows 2 to 5, so 3.9 lands on the number of
  // barrels.
  QApplication::clipboard()->setText(QStringLiteral("12.5\n0.25\n4.4\n3.9\n"));
  // Must exist before the paste, so that it is in place when the refusal is reported.
  TestSupport::MessageCollector messages;
  grid.PasteTextToGrid();
  EXPECT_EQ(grid.GetItemText(2, 1), "12.5");
  EXPECT_EQ(grid.GetItemText(3, 1), "0.25");
  EXPECT_EQ(grid.GetItemText(4, 1), "4.4");
  // The count of barrels takes a whole number: 3.9 is refused by name, never cut to 3.
  EXPECT_EQ(grid.GetItemText(5, 1), "2");
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.Messages().size(), 1u);
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the message and leaves its ending open.
  EXPECT_EQ(messages.Messages()[0].text.rfind("Number of barrels takes a whole number", 0), 0u);
}

TEST_F(ParameterGrid, WarningRowsAreBoldWhiteOnRedUpToTheUnits) {
  Fill(false);
  const int warning = lastRow - 1;  // the row before the status row
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(grid.GetCell(warning, column)->font().weight(), QFont::Bold) << column;
    EXPECT_EQ(grid.GetCell(warning, column)->data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white));
  }
  // The notes cell shares the row's background colour but not its bold text.
  EXPECT_NE(grid.GetCell(warning, 3)->font().weight(), QFont::Bold);
  EXPECT_EQ(grid.GetCell(warning, 3)->data(Qt::BackgroundRole).value<QColor>(),
            Colour(GridWarningColor));
}

TEST_F(ParameterGrid, AShotOfTheGridLooksLikeAParameterGrid) {
  Fill(true);
  grid.EnableCell(5, 1, false);
  FitGridRowHeights(grid);
  // The header's length is the sum of the row heights, so this has to follow the fitting of the
  // rows.
  grid.resize(650, grid.verticalHeader()->length() + 4);
  const QString path = QCoreApplication::applicationDirPath() + "/parameter_grid.png";
  // The picture is for looking at; the test itself checks only that it could be saved.
  ASSERT_TRUE(grid.grab().save(path));
}

TEST(GridRowHelpers, NarrowGridsGetNoNotes) {
  TestSupport::TestApplication();
  CSpreadSheetTavik grid;
  grid.SetRowCount(3);
  grid.SetColumnCount(4);
  // The grid has four columns but the helpers are told of three, so the note must not reach column
  // 3.
  GridColumnCount = 3;
  GridUnitsSI = false;
  grid.SetItemText(1, 3, "untouched");
  int row = 0;
  double value = 4.0;
  AddGridValueRow(grid, row, "Bottom width", value, "ft", "m", "a note", false, -1);
  EXPECT_EQ(grid.GetItemText(1, 3), "untouched");
  // The global outlives this test, so the usual four columns are put back.
  GridColumnCount = 4;
}

TEST(GridRowHelpers, AChoiceBeyondTheOptionsIsEmpty) {
  TestSupport::TestApplication();
  CSpreadSheetTavik grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(4);
  // Three options have indexes 0 to 2; index 5 selects nothing and reads back as -1.
  SetGridCellChoice(grid, 1, 1, {"A", "B", "C"}, 5);
  EXPECT_EQ(grid.GetItemText(1, 1), "");
  EXPECT_EQ(grid.GetItemData(1, 1), -1);
  EXPECT_EQ(dynamic_cast<CGridCellCombo*>(grid.GetCell(1, 1))->GetIndex(), -1);
}

TEST(GridRowHelpers, RowsGrowNineteenPixelsPerWrappedLine) {
  TestSupport::TestApplication();
  CSpreadSheetTavik grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  const QFontMetrics metrics(grid.font());
  const std::string text = "Flow is supercritical; check the outlet protection downstream";
  const int textWidth = metrics.horizontalAdvance(QString::fromStdString(text));
  // A column that holds a third of the text per line (plus its 8 pixels of margin).
  grid.setColumnWidth(0, textWidth / 3 + 1 + 8);
  // Narrower than the margin alone, but without text in row 1, so it must not add lines to the
  // row.
  grid.setColumnWidth(1, 4);
  grid.SetItemText(1, 0, text);
  FitGridRowHeight(grid, 1);
  EXPECT_EQ(grid.GetRowHeight(1), 3 * 19);
  FitGridRowHeight(grid, 0);
  EXPECT_EQ(grid.GetRowHeight(0), 19);
}

TEST(GridRowHelpers, ConvertForDisplayFollowsTheProjectsUnits) {
  double result = -1;
  // Zero is not converted: the call returns false and leaves the result at its earlier -1. The
  // metric unit comes first here, the reverse of AddGridValueRow.
  EXPECT_FALSE(ConvertForDisplay(0.0, result, "m", "ft"));
  EXPECT_EQ(result, -1);
  EKorvaneProject::SetUnits(false);
  EXPECT_TRUE(ConvertForDisplay(10.0, result, "m", "ft"));
  EXPECT_EQ(result, 10.0);
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(ConvertForDisplay(10.0, result, "m", "ft"));
  EXPECT_NEAR(result, 3.048, 1e-12);
  // The unit system is shared by the whole program, so the test leaves it at U.S. customary units.
  EKorvaneProject::SetUnits(false);
}

TEST(GridRowHelpers, ColoursLoseTheirFourthByte) {
  GridColour result = 1;
  // The cleared colour comes back both as the return value and through the first argument; only
  // the top byte, 0xAB, is lost.
  EXPECT_EQ(ColorRefToRGB(result, 0xAB00C0FFu), 0x0000C0FFu);
  EXPECT_EQ(result, 0x0000C0FFu);
  EXPECT_EQ(GridSectionColor, 0xC0FFFFu);
}
