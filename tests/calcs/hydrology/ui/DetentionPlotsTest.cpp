/*
 * Builds the detention basin's two plots from a reference project and reads them back from the
 * chart: titles, curve names, units, colours and the last points of the curves. A new plot is
 * entered in ThePlotList, and its GetHwnd gives the chart that holds the data. Units and project
 * are global, so the loops over both unit systems end with ResetAll and open the basin anew on
 * each pass. Plots outlive the calls that create them: they go when their window closes or in
 * TearDown, and the event loop runs before the list is counted.
 */
#include "calcs/hydrology/ui/DetentionPlots.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QMenu>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "core/KorvaneProject.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/calcs/hydrology/ui/DetentionDialogTestSupport.h"
#include "tests/common/DrawnChart.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using namespace PlotProperty;
using DetentionCalcs::EDetentionCalcs;
using DetentionDlg::CDlgDetentionCalculations;
using KorvaneProject::EKorvaneProject;

namespace {

// The last point of the subset that the chart draws (-9999 marks points left out).
std::pair<double, double> LastDrawnPoint(const PlotChart& chart, int subset) {
  const long long points = chart.GetNumber(kPoints);
  // The subsets lie one after the other in a single array, each taking the same number of places:
  // with 21 points, subset 1 begins at index 21 and ends at 41. A shorter curve is padded with the
  // marker, so its end has to be searched for.
  const std::vector<double> xs = chart.GetDoubles(kXData);
  const std::vector<double> ys = chart.GetDoubles(kYData);
  // Returned as it is when the subset has no drawn point, so a caller then sees the marker in both
  // numbers.
  std::pair<double, double> last{kNoValue, kNoValue};
  for (long long j = 0; j < points; ++j) {
    const std::size_t k = static_cast<std::size_t>(subset * points + j);
    if (xs[k] != kNoValue) {
      last = {xs[k], ys[k]};
    }
  }
  return last;
}

std::vector<std::string> MenuTexts(const QMenu& menu) {
  std::vector<std::string> texts;
  for (const QAction* action : menu.actions()) {
    texts.push_back(action->text().toStdString());
  }
  return texts;
}

}  // namespace

class DetentionPlotsTest : public ShellTest {
 protected:
  // Deletes the plots a test has left open, then lets pending events run, since windows may be
  // freed only from the event loop. The count follows that, and the base class comes last.
  void TearDown() override {
    ThePlotList().DeletePlots("Plots All");
    SettleEventLoop();
    EXPECT_EQ(ThePlotList().NumPlots(), 0);
    ShellTest::TearDown();
  }
};

// The reference basin at 20 ft: 22.4058 ac-ft and 590.153 cfs, in SI 27637.24 m^3
// (1233.4818 m^3/ac-ft), 16.711 cms (0.0283168 cms/cfs) at 6.096 m.
TEST_F(DetentionPlotsTest, StorageAndDischargeShareTheElevationsOnTwoXAxes) {
  for (const bool si : {false, true}) {
    EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
    // Set before plotting, because the plot takes both its titles and its numbers from the units
    // in force.
    EKorvaneProject::SetUnits(si);
    EPlot* plot = DetentionPlots::PlotStorageDischargeCurves(basin);
    ASSERT_NE(plot, nullptr);
    const PlotChart& chart = *plot->GetHwnd();
    EXPECT_EQ(chart.GetNumber(kSubsets), 2);
    EXPECT_EQ(chart.GetNumber(kPoints), 21);
    EXPECT_EQ(plot->GetMainTitle(), "Storage Discharge Curves");
    EXPECT_EQ(plot->GetCurveName(0), "Discharge");
    EXPECT_EQ(plot->GetCurveName(1), "Storage");
    EXPECT_EQ(plot->GetXAxisTitle(), si ? "Discharge (m^3/s)" : "Discharge (ft^3/s)");
    EXPECT_EQ(plot->GetYAxisTitle(), si ? "Elevations (m)" : "Elevations (ft)");
    EXPECT_EQ(chart.GetNumber(kSecondXAxis), 1);
    EXPECT_EQ(chart.GetString(kSecondXAxisTitle), si ? "Storage (m^3)" : "Storage (acre-ft)");
    // Discharge is blue and storage red. The next test finds storage red although it is then the
    // first subset, so the colour belongs to the curve and not to its position.
    EXPECT_EQ(chart.GetInts(kSubsetColors),
              (std::vector<std::int32_t>{static_cast<std::int32_t>(MUcolor(0, 0, 255).Value()),
                                         static_cast<std::int32_t>(MUcolor(255, 0, 0).Value())}));
    EXPECT_TRUE(plot->m_legend.IsShown());
    EXPECT_EQ(chart.GetNumber(kLegendLocation), EPlotLegend::kBottom);
    const auto discharge = LastDrawnPoint(chart, 0);
    const auto storage = LastDrawnPoint(chart, 1);
    EXPECT_NEAR(discharge.first, si ? 16.711 : 590.153, 1e-3);
    EXPECT_NEAR(storage.first, si ? 27637.24 : 22.4058, si ? 0.01 : 1e-4);
    EXPECT_NEAR(storage.second, si ? 6.096 : 20.0, 1e-9);
    EXPECT_EQ(discharge.second, storage.second);
    // The storage curve is drawn against the top axis.
    const QList<QAbstractAxis*> axes = DrawnChart(&chart)->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 2);
    EXPECT_EQ(axes.at(1)->alignment(), Qt::AlignTop);
    EXPECT_EQ(axes.at(1)->titleText().toStdString(), si ? "Storage (m^3)" : "Storage (acre-ft)");
    if (!si) {
      SaveScreenshot(*plot->GetHwnd()->window(), "detention_storage_plot.png");
    }
    EKorvaneProject::ResetAll();
  }
}

TEST_F(DetentionPlotsTest, WithoutAnOutflowCurveTheStorageIsPlottedAlone) {
  EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
  // With the outflow curve empty, storage moves to subset 0 and to the main X axis, and there is
  // no second axis.
  basin.m_discharge.m_xyDischarge.Clear();
  EPlot* plot = DetentionPlots::PlotStorageDischargeCurves(basin);
  ASSERT_NE(plot, nullptr);
  const PlotChart& chart = *plot->GetHwnd();
  EXPECT_EQ(chart.GetNumber(kSubsets), 1);
  EXPECT_EQ(plot->GetCurveName(0), "Storage");
  EXPECT_EQ(plot->GetXAxisTitle(), "Storage (acre-ft)");
  EXPECT_EQ(plot->GetYAxisTitle(), "Elevations (ft)");
  EXPECT_EQ(chart.GetNumber(kSecondXAxis), 0);
  EXPECT_EQ(chart.GetInts(kSubsetColors),
            std::vector<std::int32_t>{static_cast<std::int32_t>(MUcolor(255, 0, 0).Value())});
  EXPECT_EQ(DrawnChart(&chart)->axes(Qt::Horizontal).size(), 1);
  EXPECT_NEAR(LastDrawnPoint(chart, 0).first, 22.4058, 1e-4);
}

TEST_F(DetentionPlotsTest, TheHydrographsAreTitledAfterTheInflowSeries) {
  for (const bool si : {false, true}) {
    EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
    EKorvaneProject::SetUnits(si);
    ASSERT_TRUE(basin.Compute());
    EPlot* plot = DetentionPlots::PlotRoutedHydrographs(basin, QPoint(40, 40));
    ASSERT_NE(plot, nullptr);
    const PlotChart& chart = *plot->GetHwnd();
    EXPECT_EQ(plot->GetMainTitle(), "Routed Hydrographs");
    EXPECT_EQ(plot->GetXAxisTitle(), "Time (min)");
    EXPECT_EQ(plot->GetYAxisTitle(), si ? "Discharge (cms)" : "Discharge (cfs)");
    // The routing runs past the inflow's end: as many points as the routed series.
    ASSERT_GT(basin.m_xyRoutedHydrograph.GetXSize(), basin.m_xyHydrograph.GetXSize());
    EXPECT_EQ(chart.GetNumber(kPoints), basin.m_xyRoutedHydrograph.GetXSize());
    EXPECT_EQ(LastDrawnPoint(chart, 0).first,
              basin.m_xyHydrograph.GetXValue(basin.m_xyHydrograph.GetXSize() - 1));
    // The basin keeps its series in cfs under either system, so the expected SI value is converted
    // here.
    EXPECT_NEAR(
        LastDrawnPoint(chart, 1).second,
        si ? basin.m_xyRoutedHydrograph.GetYValue(basin.m_xyRoutedHydrograph.GetXSize() - 1) *
                 0.0283168
           : basin.m_xyRoutedHydrograph.GetYValue(basin.m_xyRoutedHydrograph.GetXSize() - 1),
        1e-6);
    EXPECT_EQ(plot->GetCurveName(0), "Inflow Hydrograph");
    EXPECT_EQ(plot->GetCurveName(1), "Routed Hydrograph");
    EXPECT_FALSE(plot->m_legend.IsShown());
    EXPECT_EQ(plot->m_menu.GetMenuID(), 189u);
    if (!si) {
      SaveScreenshot(*plot->GetHwnd()->window(), "detention_hydrograph_plot.png");
    }
    EKorvaneProject::ResetAll();
  }
}

TEST_F(DetentionPlotsTest, TheHydrographPlotsMenuIsTheProgramsPlotMenu) {
  CMainFrame frame;
  EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
  EPlot* plot = DetentionPlots::PlotRoutedHydrographs(basin, QPoint(40, 40));
  ASSERT_NE(plot, nullptr);
  std::vector<std::string> entries;
  std::vector<std::string> legend;
  // The menu request further down does not return while the menu is open. The timer, set
  // beforehand, fires inside the menu's own event loop, where it reads the entries and closes the
  // menu; without it the test would hang.
  QTimer::singleShot(0, [&entries, &legend] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    entries = MenuTexts(*menu);
    for (const QAction* action : menu->actions()) {
      if (action->menu() != nullptr) {
        legend = MenuTexts(*action->menu());
      }
    }
    menu->close();
  });
  EXPECT_EQ(plot->HandlePlotEvent(PlotChart::kMenuRequest), 1);
  EXPECT_EQ(entries,
            (std::vector<std::string>{"Refresh Plot", "Display Options...", "Axis Titles...",
                                      "Set As Display Defaults", "Legend", "Frame Plot",
                                      "Maximize Plot", "View Values...", "Export/Print..."}));
  EXPECT_EQ(legend, (std::vector<std::string>{"NONE", "Top", "Bottom", "Left", "Right"}));
  // The plot goes with its window, before the main window that owns the window.
  plot->GetHwnd()->window()->close();
  SettleEventLoop();
  EXPECT_EQ(ThePlotList().NumPlots(), 0);
}

// A drawdown limit of 100 min under a triangular inflow of 100 cfs at 60 min stepping 10 min
// to 240 min: the whole inflow is routed, and the routed curve ends at the first step past
// it, 250 min (26 points). Each press opens a window that outlives the dialog, and closing them
// frees both plots.
TEST_F(DetentionPlotsTest, EachPressOpensAWindowThatOutlivesTheDialog) {
  EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
  std::vector<double> times;
  std::vector<double> flows;
  for (int i = 0; i <= 24; ++i) {
    times.push_back(10.0 * i);
    // Steps 0 to 6 rise and 6 to 24 fall: step 3 gives 100 * 3 / 6 = 50 cfs at 30 min, step 15
    // gives 100 * 9 / 18 = 50 cfs at 150 min, and step 24 gives 0.
    flows.push_back(i <= 6 ? 100.0 * i / 6.0 : 100.0 * (24 - i) / 18.0);
  }
  basin.m_xyHydrograph.SetXValues(times);
  basin.m_xyHydrograph.SetYValues(flows);
  basin.m_maxTDrawdown = 100.0;
  TestSupport::MessageCollector messages;
  // Only registers the answer; it runs once EditDetentionCalc opens the dialog, so it must come
  // before that call.
  AnswerNextDialog([](QWidget* dialog) {
    DetentionDialogTest::Click(dialog, CDlgDetentionCalculations::kPlotHydrographsId);
    DetentionDialogTest::Click(dialog, CDlgDetentionCalculations::kPlotHydrographsId);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  // False because of Cancel. The plots stay all the same: discarding the edit does not take back
  // the windows opened from it.
  EXPECT_FALSE(EditDetentionCalc(0));
  // Routed whole, the outflow held to the water the basin holds follows the falling limb
  // without a swing: nothing to say.
  EXPECT_TRUE(messages.Messages().empty());
  ASSERT_EQ(ThePlotList().NumPlots(), 2);
  for (EPlot* plot : ThePlotList().Plots()) {
    const PlotChart& chart = *plot->GetHwnd();
    EXPECT_TRUE(chart.window()->isVisible());
    EXPECT_EQ(chart.GetNumber(kPoints), 26);
    // The inflow has 25 points in a chart of 26, so its last place is padding and the curve ends
    // at 240 min.
    EXPECT_EQ(LastDrawnPoint(chart, 0).first, 240.0);
    EXPECT_EQ(LastDrawnPoint(chart, 1).first, 250.0);
  }
  // Runs over a copy of the list, because closing a window takes its plot out of ThePlotList and
  // could change the container being walked.
  for (EPlot* plot : std::vector<EPlot*>(ThePlotList().Plots())) {
    plot->GetHwnd()->window()->close();
  }
  SettleEventLoop();
  EXPECT_EQ(ThePlotList().NumPlots(), 0);
}
