#include "tavikutil/DlgPlotViewValues.h"

#include <gtest/gtest.h>

#include "tavikutil/PlotProperties.h"
#include "tests/tavikutil/PlotTestSupport.h"

namespace {

struct DlgPlotViewValuesTest : ::testing::Test {
  TestSupport::WithApplication application;
};

// Every cell of the grid, row by row.
std::vector<std::vector<std::string>> Cells(const CDlgPlotViewValues& dialog) {
  std::vector<std::vector<std::string>> cells(dialog.RowCount());
  for (int row = 0; row < dialog.RowCount(); ++row) {
    for (int column = 0; column < dialog.ColumnCount(); ++column) {
      cells[row].push_back(dialog.CellText(row, column));
    }
  }
  return cells;
}

TEST_F(DlgPlotViewValuesTest, OneNamedCurveListsItsPointsUnderItsTitles) {
  CDlgPlotViewValues dialog({{0.0, 5.0, 10.0}}, {{10.0, 8.0, 10.0}}, {"Ground"}, false);
  dialog.SetXTitle("Station (ft)");
  dialog.SetYTitle("Elevation (ft)");
  dialog.show();
  EXPECT_EQ(Cells(dialog),
            (std::vector<std::vector<std::string>>{{"", "", ""},
                                                   {"", "Ground", ""},
                                                   {"", "Station (ft)", "Elevation (ft)"},
                                                   {"1", "0.0", "10.0"},
                                                   {"2", "5.0", "8.0"},
                                                   {"3", "10.0", "10.0"}}));
  EXPECT_EQ(dialog.GetMinTrackSize(), QSize(200, 150));
  QApplication::processEvents();
  dialog.grab().save(QCoreApplication::applicationDirPath() + "/plot_view_values.png");
}

TEST_F(DlgPlotViewValuesTest, UnnamedCurvesGapsAndNegatedValues) {
  CDlgPlotViewValues dialog({{1.0, -9999.0}, {2.0, 3.0}}, {{3.5, 4.0}, {0.25, -1.5}},
                            {"only one name"}, true);
  dialog.show();
  ASSERT_EQ(dialog.RowCount(), 5);
  ASSERT_EQ(dialog.ColumnCount(), 5);
  EXPECT_EQ(dialog.CellText(1, 1), "Plot 1");
  EXPECT_EQ(dialog.CellText(1, 3), "Plot 2");
  EXPECT_EQ(dialog.CellText(2, 1), "x");
  EXPECT_EQ(dialog.CellText(3, 2), "-3.5");
  EXPECT_EQ(dialog.CellText(4, 1), "");
  EXPECT_EQ(dialog.CellText(4, 2), "");
  EXPECT_EQ(dialog.CellText(4, 4), "1.5");
}

TEST_F(DlgPlotViewValuesTest, APlotWithoutDataShowsOnlyTheTitleRows) {
  CDlgPlotViewValues dialog({}, {}, {}, false);
  dialog.show();
  EXPECT_EQ(dialog.RowCount(), 3);
  EXPECT_EQ(dialog.ColumnCount(), 1);
}

TEST_F(DlgPlotViewValuesTest, TheMenuHandlerShowsThePlotsPoints) {
  PlotTestSupport::CanvasPlot canvasPlot;
  EPlot& plot = *canvasPlot.plot;
  PlotTestSupport::Fill(plot, {{{0.5, 1.25}, {1.0, 2.5}}}, {"Normal depth"});
  plot.SetXAxisTitle("Flow (ft^3/s)");
  plot.SetYAxisTitle("Depth (ft)");
  std::vector<std::vector<std::string>> shown;
  PlotTestSupport::OnNextDialog<CDlgPlotViewValues>([&shown](CDlgPlotViewValues* dialog) {
    shown = Cells(*dialog);
    dialog->accept();
  });
  plot.HandlePlotViewValues();
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"", "", ""},
                                                          {"", "Normal depth", ""},
                                                          {"", "Flow (ft^3/s)", "Depth (ft)"},
                                                          {"1", "0.5", "1.25"},
                                                          {"2", "1.0", "2.5"}}));
}

}  // namespace
