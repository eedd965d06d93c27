/*
 * Checks the table that lists the points of a plot's curves. The dialog takes the x lists, the y
 * lists, the names and a flag that negates y; the grid then has a point number column followed by
 * an x and a y column for each curve. Row 0 of the cell texts holds the headings, so a point's row
 * equals its number. The helpers read the cells through the dialog, but the header and scroll bars
 * through the grid itself.
 */
#include "tavikutil/DlgPlotViewValues.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>

#include "tavikutil/ControlId.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/tavikutil/PlotTestSupport.h"

namespace {

struct DlgPlotViewValuesTest : ::testing::Test {
  TestSupport::WithApplication application;
};

// Every cell of the grid, row by row.
std::vector<std::vector<std::string>> Cells(const CDlgPlotViewValues& dialog) {
  // One empty row is made for each grid row up front, so the loop can append to cells[row]
  // directly.
  std::vector<std::vector<std::string>> cells(dialog.RowCount());
  for (int row = 0; row < dialog.RowCount(); ++row) {
    for (int column = 0; column < dialog.ColumnCount(); ++column) {
      cells[row].push_back(dialog.CellText(row, column));
    }
  }
  return cells;
}

// Finds the grid by its control id, which gives the tests its header, scroll bars and hidden rows.
CSpreadSheetTavik& Grid(const CDlgPlotViewValues& dialog) {
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(&dialog, CDlgPlotViewValues::kGridId));
  EXPECT_NE(grid, nullptr);
  return *grid;
}

// The texts of the header that the grid shows above its rows.
std::vector<std::string> HeaderTexts(const CDlgPlotViewValues& dialog) {
  const CSpreadSheetTavik& grid = Grid(dialog);
  std::vector<std::string> texts;
  for (int column = 0; column < grid.columnCount(); ++column) {
    texts.push_back(grid.model()->headerData(column, Qt::Horizontal).toString().toStdString());
  }
  return texts;
}

TEST_F(DlgPlotViewValuesTest, OneNamedCurveListsItsPointsUnderAHeaderOfItsNameAndTitles) {
  CDlgPlotViewValues dialog({{0.0, 5.0, 10.0}}, {{10.0, 8.0, 10.0}}, {"Ground"}, false);
  dialog.SetXTitle("Station (ft)");
  dialog.SetYTitle("Elevation (ft)");
  dialog.show();
  EXPECT_EQ(Cells(dialog), (std::vector<std::vector<std::string>>{
                               {"Point", "Ground\nStation (ft)", "Ground\nElevation (ft)"},
                               {"1", "0.0", "10.0"},
                               {"2", "5.0", "8.0"},
                               {"3", "10.0", "10.0"}}));
  EXPECT_EQ(HeaderTexts(dialog),
            (std::vector<std::string>{"Point", "Ground\nStation (ft)", "Ground\nElevation (ft)"}));
  EXPECT_TRUE(Grid(dialog).horizontalHeader()->isVisible());
  // The headings exist twice, in row 0 and in the grid's own header. Row 0 is hidden so that they
  // show only once.
  EXPECT_TRUE(Grid(dialog).isRowHidden(0));
  EXPECT_EQ(dialog.GetMinTrackSize(), QSize(200, 150));
  QApplication::processEvents();
  dialog.grab().save(QCoreApplication::applicationDirPath() + "/plot_view_values.png");
}

// The names and titles stand in the grid's header, which stays in view while a long list of
// values scrolls to its end; no row of the list repeats them.
TEST_F(DlgPlotViewValuesTest, TheHeaderStaysInViewWhileTheValuesScroll) {
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i < 200; ++i) {
    x.push_back(i);
    y.push_back(0.5 * i);
  }
  CDlgPlotViewValues dialog({x}, {y}, {"Hydrograph"}, false);
  dialog.SetXTitle("Time (min)");
  dialog.SetYTitle("Flow (cfs)");
  dialog.show();
  QApplication::processEvents();
  CSpreadSheetTavik& grid = Grid(dialog);
  // Without something to scroll, the checks below would pass without proving anything, so the test
  // stops here.
  ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(grid.horizontalHeader()->isVisible());
  EXPECT_GT(grid.horizontalHeader()->height(), 0);
  EXPECT_EQ(HeaderTexts(dialog)[2], "Hydrograph\nFlow (cfs)");
  // rowAt(0) is the row at the top edge of the visible part; a number above 100 shows that the
  // list really moved.
  EXPECT_GT(grid.rowAt(0), 100);
  // Starts at 1 because row 0 holds the headings; the last of the 201 rows is point 200.
  for (int row = 1; row < dialog.RowCount(); ++row) {
    EXPECT_EQ(dialog.CellText(row, 0), std::to_string(row)) << row;
  }
  dialog.grab().save(QCoreApplication::applicationDirPath() + "/plot_view_values_scrolled.png");
}

// Each column shows its values at its series' precision: as many decimals as a value has,
// up to six significant digits of the column's largest value and never fewer than three,
// the same decimals down the column. Computed flows of some 12 to 1,234 cfs never show 13
// decimals; typed stations stay whole.
TEST_F(DlgPlotViewValuesTest, EachColumnShowsItsValuesAtItsSeriesPrecision) {
  // The largest value sets the limit. With 1234.57, six digits leave two decimals, raised to the
  // least of three: 12.346. With 12.0 they leave four, just what 0.0004 needs. With 0.987654321
  // they leave six: 0.123457. The first x column needs three for 1000.125, so 1010 becomes
  // 1010.000.
  CDlgPlotViewValues dialog(
      {{1000.125, 1010.0, 1020.5}, {0.0004, 0.002, 12.0}},
      {{12.3456789012345, 234.567890123456, 1234.56789012345}, {0.123456789, 0.5, 0.987654321}},
      {"Rating", "Sizes"}, false);
  dialog.show();
  ASSERT_EQ(dialog.RowCount(), 4);
  const std::vector<std::vector<std::string>> cells = Cells(dialog);
  // Drops the row of headings, which leaves one row for each point.
  const std::vector<std::vector<std::string>> values(cells.begin() + 1, cells.end());
  EXPECT_EQ(values, (std::vector<std::vector<std::string>>{
                        {"1", "1000.125", "12.346", "0.0004", "0.123457"},
                        {"2", "1010.000", "234.568", "0.0020", "0.500000"},
                        {"3", "1020.500", "1234.568", "12.0000", "0.987654"}}));
}

// The same decimals down a column (5.9290 beside 7.9053, never 5.929), and at its first size
// the window shows every column of several curves without a scroll bar.
TEST_F(DlgPlotViewValuesTest, AtItsFirstSizeEveryColumnShowsWithTheSameDecimalsDownIt) {
  // 5.929 has three decimals and 7.9053 four, so both show four; 1.25 likewise makes 2.5 read
  // 2.50.
  CDlgPlotViewValues dialog({{0.0, 10.0}, {0.0, 10.0}}, {{5.929, 7.9053}, {1.25, 2.5}},
                            {"Channel Lining Depth", "Second Curve Depth"}, false);
  dialog.SetXTitle("Station (ft)");
  dialog.SetYTitle("Depth of Flow (ft)");
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.CellText(1, 2), "5.9290");
  EXPECT_EQ(dialog.CellText(2, 2), "7.9053");
  EXPECT_EQ(dialog.CellText(1, 4), "1.25");
  EXPECT_EQ(dialog.CellText(2, 4), "2.50");
  CSpreadSheetTavik& grid = Grid(dialog);
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  // A maximum of 0 means that the columns fit the width, which says more than a bar that is merely
  // not visible.
  EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
  dialog.grab().save(QCoreApplication::applicationDirPath() + "/plot_view_values_columns.png");
}

TEST_F(DlgPlotViewValuesTest, UnnamedCurvesGapsAndNegatedValues) {
  // One name for two curves is not used at all: both are called by number, and missing axis titles
  // become x and y. The second point of the first curve has the x value -9999, which empties its x
  // and y cells while the other curve's cells in that row stay filled. Negation applies to y
  // alone, so 3.5 reads -3.5 and -1.5 reads 1.50, with the two decimals that 0.25 calls for.
  CDlgPlotViewValues dialog({{1.0, -9999.0}, {2.0, 3.0}}, {{3.5, 4.0}, {0.25, -1.5}},
                            {"only one name"}, true);
  dialog.show();
  ASSERT_EQ(dialog.RowCount(), 3);
  ASSERT_EQ(dialog.ColumnCount(), 5);
  EXPECT_EQ(dialog.CellText(0, 1), "Plot 1\nx");
  EXPECT_EQ(dialog.CellText(0, 3), "Plot 2\nx");
  EXPECT_EQ(dialog.CellText(0, 4), "Plot 2\ny");
  EXPECT_EQ(dialog.CellText(1, 2), "-3.5");
  EXPECT_EQ(dialog.CellText(2, 1), "");
  EXPECT_EQ(dialog.CellText(2, 2), "");
  EXPECT_EQ(dialog.CellText(2, 4), "1.50");
}

TEST_F(DlgPlotViewValuesTest, APlotWithoutDataShowsOnlyTheHeader) {
  // With no curves there are no x and y columns, so the point number column and the row of
  // headings are all that is left.
  CDlgPlotViewValues dialog({}, {}, {}, false);
  dialog.show();
  EXPECT_EQ(dialog.RowCount(), 1);
  EXPECT_EQ(dialog.ColumnCount(), 1);
  EXPECT_EQ(HeaderTexts(dialog), std::vector<std::string>{"Point"});
}

TEST_F(DlgPlotViewValuesTest, TheMenuHandlerShowsThePlotsPoints) {
  PlotTestSupport::CanvasPlot canvasPlot;
  EPlot& plot = *canvasPlot.plot;
  // Fill() takes points as pairs, unlike the dialog's separate x and y lists: {1.0, 2.5} has to
  // arrive as 1.0 in the x column and 2.50 in the y column.
  PlotTestSupport::Fill(plot, {{{0.5, 1.25}, {1.0, 2.5}}}, {"Normal depth"});
  plot.SetXAxisTitle("Flow (ft^3/s)");
  plot.SetYAxisTitle("Depth (ft)");
  std::vector<std::vector<std::string>> shown;
  PlotTestSupport::OnNextDialog<CDlgPlotViewValues>([&shown](CDlgPlotViewValues* dialog) {
    // The cells are copied while the dialog is open, so they can be compared after the handler
    // returns.
    shown = Cells(*dialog);
    dialog->accept();
  });
  plot.HandlePlotViewValues();
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                       {"Point", "Normal depth\nFlow (ft^3/s)", "Normal depth\nDepth (ft)"},
                       {"1", "0.5", "1.25"},
                       {"2", "1.0", "2.50"}}));
}

}  // namespace
