// The rows of a calculator's results in the results grid: bold rows, and a warning that
// spans the row instead of widening the parameter column.
#include "kit/ResultsGrid.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/QtTestApp.h"

namespace {

using ZovCalcs::EResultRow;

const char* const kLongWarning =
    "The approach velocity is greater than the splash over velocity!  Please consider a longer "
    "grate or a different configuration.";

class ResultRowsGrid : public ::testing::Test {
 protected:
  ResultRowsGrid() { grid.resize(400, 240); }

  TestSupport::WithApplication application;
  CSpreadSheetTavik grid;
};

}  // namespace

TEST_F(ResultRowsGrid, RowsGoUnderTheHeadingWithTheirBoldness) {
  const std::vector<EResultRow> rows = {
      {"Intercepted Flow", "2.165", "cfs", false},
      {"Approach Velocity", "4.689", "fps", true},
      {"Efficiency", "0.288", "", false},
  };
  ShowResultRows(grid, rows, {160, 30, 12});
  ASSERT_EQ(grid.GetRowCount(), 4);
  EXPECT_EQ(grid.GetItemText(0, 0), "Parameter");
  EXPECT_EQ(grid.GetItemText(0, 1), "Value");
  EXPECT_EQ(grid.GetItemText(0, 2), "Unit");
  for (int row = 1; row <= 3; ++row) {
    const EResultRow& expected = rows[row - 1];
    EXPECT_EQ(grid.GetItemText(row, 0), expected.parameter);
    EXPECT_EQ(grid.GetItemText(row, 1), expected.value);
    EXPECT_EQ(grid.GetItemText(row, 2), expected.unit);
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(grid.GetCell(row, column)->font().bold(), expected.bold) << row << column;
      EXPECT_FALSE(grid.IsCellEditable(row, column));
    }
  }
  EXPECT_GE(grid.columnWidth(0), 160);
}

TEST_F(ResultRowsGrid, AWarningSpansItsRowAndWrapsWithoutWideningTheColumns) {
  ShowResultRows(grid,
                 {{"Splash-over Velocity", "2.924", "fps", true}, {kLongWarning, "", "", true}},
                 {160, 30, 12});
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetItemText(2, 0), kLongWarning);
  EXPECT_EQ(grid.columnSpan(2, 0), 3);
  EXPECT_TRUE(grid.GetCell(2, 0)->font().bold());
  // The parameter column is as wide as "Splash-over Velocity" needs, not the warning.
  const QFontMetrics metrics(grid.font());
  EXPECT_LT(grid.columnWidth(0), metrics.horizontalAdvance(QString::fromUtf8(kLongWarning)) / 2);
  // The wrapped warning gets the lines it needs.
  EXPECT_GT(grid.rowHeight(2), 2 * metrics.height());

  // Shown again without the warning, the row spans no more.
  ShowResultRows(grid, {{"Efficiency", "0.288", "", false}, {"Bypass Flow", "5.334", "cfs", false}},
                 {160, 30, 12});
  EXPECT_EQ(grid.columnSpan(2, 0), 1);
  EXPECT_EQ(grid.GetItemText(2, 0), "Bypass Flow");
}
