/*
 * Follows plots from creation to deletion through the program-wide plot list: their ids, their
 * windows or canvas, and what remains when either side goes away first. Closing a window and
 * deleting a plot are separate paths that meet in the list, and the tests check which path sends a
 * message and which pointers are cleared. Window deletion is deferred, so a test processes the
 * pending deletes before it looks at the result. As the list outlives each test, the fixture
 * empties it at the start.
 */
#include "tavikutil/PlotList.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <cstdlib>

#include "tavikutil/PlotInterface.h"
#include "tests/tavikutil/PlotTestSupport.h"

namespace {

struct PlotListTest : ::testing::Test {
  void SetUp() override {
    // Deleting everything also restarts the ids, which the tests that expect id 1 depend on.
    pmDeletePlots("Plots All");
    PlotTestSupport::ProcessDeletes();
  }
  void TearDown() override {
    // The callback and the main window are program-wide. One would delete plots that a later test
    // owns itself, and the other points at a local widget that ends with its test.
    SetPlotWindowCallback(nullptr);
    SetPlotMainWindow(nullptr);
  }
  TestSupport::WithApplication application;
};

TEST_F(PlotListTest, PlotsInWindowsOfTheirOwnAreNumberedAndTitled) {
  // An empty title is replaced by "Plot" and the id. The last argument adds the hint about the
  // right click to the window title.
  EPlot first(304, "", nullptr, true, false);
  EPlot second(304, "Rating Curve", nullptr, true, true);
  EXPECT_EQ(first.GetPlotId(), 1);
  EXPECT_EQ(second.GetPlotId(), 2);
  EXPECT_EQ(first.GetHwnd()->window()->windowTitle(), "Plot 1");
  EXPECT_EQ(second.GetHwnd()->window()->windowTitle(),
            "Rating Curve - Right click for options");
  EXPECT_EQ(ThePlotList().PlotFromId(2), &second);
  EXPECT_EQ(ThePlotList().PlotFromHwnd(first.GetHwnd()), &first);
  EXPECT_EQ(ThePlotList().PlotFromId(-1), nullptr);
  EXPECT_EQ(ThePlotList().PlotFromHwnd(nullptr), nullptr);
  EXPECT_EQ(ThePlotList().GetActivePlot(), nullptr);
  int count = 0;
  int* ids = nullptr;
  // The function allocates the array and the caller must release it with free, not delete. When no
  // plot matches, the count is 0 and the pointer is null, so there is nothing to release.
  pmGetPlotIds(count, ids, "Generic");
  ASSERT_EQ(count, 2);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 2);
  std::free(ids);
  pmGetPlotIds(count, ids, "Scatter");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ids, nullptr);
}

TEST_F(PlotListTest, APopupOpensOverTheMiddleOfTheMainWindow) {
  QWidget main;
  main.setGeometry(0, 0, 800, 600);
  SetPlotMainWindow(&main);
  EPlot plot(304, "Plot", nullptr, true, false);
  // Half the main window's size, centred on it: (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150. A
  // rectangle passed by the caller is used as it is.
  EXPECT_EQ(plot.GetHwnd()->window()->geometry(), QRect(200, 150, 400, 300));
  const QRect given(15, 30, 500, 400);
  EPlot placed(304, "Plot", &given, true, false);
  EXPECT_EQ(placed.GetHwnd()->window()->geometry(), given);
}

TEST_F(PlotListTest, TheKeyOfAnOpenWindowReusesItsChart) {
  EPlot plot(304, "Plot", nullptr, true, false);
  // Passing the id of a plot whose window is open returns the existing chart instead of building
  // another.
  EXPECT_EQ(CreatePlotHost(304, "", plot.GetPlotId(), -1, nullptr, nullptr, true), plot.GetHwnd());
}

TEST_F(PlotListTest, ClosingAWindowTellsTheProgramAndLeavesNoChartBehind) {
  auto* plot = new EPlot(304, "Plot", nullptr, true, false);
  std::vector<std::pair<int, PlotChart*>> closed;
  const auto connection =
      QObject::connect(&PlotMessages(), &EPlotMessages::plotWindowClosed,
                       [&closed](int key, PlotChart* chart) { closed.emplace_back(key, chart); });
  // Kept before closing because the plot forgets its chart. Afterwards it serves only as a value
  // to compare, since the chart itself is gone.
  PlotChart* const chart = plot->GetHwnd();
  EXPECT_TRUE(chart->window()->close());
  PlotTestSupport::ProcessDeletes();
  // The slot writes into a local vector, so it must not stay connected beyond this test.
  QObject::disconnect(connection);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], std::make_pair(plot->GetPlotId(), chart));
  // The plot lives on (no callback installed) but points at no chart.
  EXPECT_EQ(plot->GetHwnd(), nullptr);
  EXPECT_EQ(plot->GetMainTitle(), "NONE");
  delete plot;
  EXPECT_FALSE(pmPlotDataExists());
}

TEST_F(PlotListTest, WithTheCallbackClosingAWindowDeletesItsPlot) {
  // Installs the callback that deletes a plot when its window closes. The plot is therefore not
  // deleted here; doing so would free it twice.
  pmPlotDefaults(false);
  auto* plot = new EPlot(304, "Plot", nullptr, true, false);
  EXPECT_TRUE(pmPlotDataExists());
  plot->GetHwnd()->window()->close();
  PlotTestSupport::ProcessDeletes();
  EXPECT_FALSE(pmPlotDataExists());
}

TEST_F(PlotListTest, DeletingAPlotClosesItsWindowQuietly) {
  auto plot = std::make_unique<EPlot>(304, "Plot", nullptr, true, false);
  // A QPointer becomes null when its widget is destroyed, so it can be asked safely after the
  // deletes.
  QPointer<QWidget> window = plot->GetHwnd()->window();
  int messages = 0;
  const auto connection = QObject::connect(&PlotMessages(), &EPlotMessages::plotWindowClosed,
                                           [&messages] { ++messages; });
  {
    // The copy shares the chart without owning the window: its end leaves the window open, and
    // only the original closes it. That close sends no message, unlike one made through the
    // window.
    const EPlot copy(*plot);
    EXPECT_EQ(copy.GetHwnd(), plot->GetHwnd());
  }
  PlotTestSupport::ProcessDeletes();
  EXPECT_FALSE(window.isNull());
  plot.reset();
  PlotTestSupport::ProcessDeletes();
  QObject::disconnect(connection);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(messages, 0);
}

TEST_F(PlotListTest, DeletingAllPlotsStartsTheIdsAgain) {
  pmPlotDefaults(false);
  new EPlot(304, "", nullptr, true, false);
  new EPlot(304, "", nullptr, true, false);
  // Deleting by kind removes both plots but lets the numbering go on, so the next plot gets 3.
  // Only "Plots All" starts again at 1. Both calls free the plots made with new.
  pmDeletePlots("Generic");
  PlotTestSupport::ProcessDeletes();
  EXPECT_FALSE(pmPlotDataExists());
  auto* third = new EPlot(304, "", nullptr, true, false);
  EXPECT_EQ(third->GetPlotId(), 3);
  pmDeletePlots("Plots All");
  PlotTestSupport::ProcessDeletes();
  EPlot next(304, "", nullptr, true, false);
  EXPECT_EQ(next.GetPlotId(), 1);
}

TEST_F(PlotListTest, ASecondPlotInACanvasReplacesTheFirstChart) {
  PlotCanvas canvas;
  canvas.resize(300, 200);
  canvas.show();
  EPlot first(304, "", 5, 0, &canvas);
  QPointer<PlotChart> firstChart = first.GetHwnd();
  EXPECT_EQ(canvas.GetPlotHwnd(), firstChart.data());
  // A canvas holds one chart. The first is destroyed at once, without waiting for deferred
  // deletes, and its plot stays alive with a null chart.
  EPlot second(304, "", 6, 0, &canvas);
  EXPECT_TRUE(firstChart.isNull());
  EXPECT_EQ(first.GetHwnd(), nullptr);
  EXPECT_EQ(canvas.GetPlotHwnd(), second.GetHwnd());
  EXPECT_EQ(second.GetHwnd()->geometry(), canvas.contentsRect());
  // The call returns the border that was set before, not the new one.
  EXPECT_EQ(canvas.SetBorderType(PlotCanvas::kNoBorder), PlotCanvas::kDefaultBorder);
  // Removing the chart from the canvas side also clears the plot's pointer, and the canvas then
  // reports type -1 for having none.
  canvas.DeletePlotWindow();
  EXPECT_EQ(second.GetHwnd(), nullptr);
  EXPECT_EQ(canvas.GetPlotType(), -1);
}

TEST_F(PlotListTest, FileEntryPointsReadAndWriteNothing) {
  EXPECT_FALSE(ThePlotList().ImportFile("x"));
  EXPECT_FALSE(ThePlotList().ExportFile("x"));
  EXPECT_FALSE(pmExportPlotFile("x"));
  EXPECT_FALSE(pmImportPlotFile("x"));
  EXPECT_FALSE(pmImportPlotsZMPF(0));
}

}  // namespace
