/*
 * Drives the legend of a plot with five named subsets and checks it at two levels: the properties
 * stored in the chart, and the markers Qt shows after a redraw. The legend object keeps its own
 * list of visible subsets and its last location, and writes them to the chart when it is shown or
 * refreshed. RedrawPlot has to follow before the drawn legend reflects them.
 */
#include "tavikutil/PlotLegend.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLegend>
#include <QLegendMarker>

#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotProperties.h"
#include "tests/common/DrawnChart.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;
using PlotTestSupport::CanvasPlot;

namespace {

// Inheriting from the canvas plot gives the tests direct use of its plot and chart.
struct PlotLegendTest : ::testing::Test, CanvasPlot {
  void SetUp() override {
    PlotTestSupport::Fill(*plot, {{{0, 1}, {1, 2}}, {{0, 2}, {1, 3}}, {{0, 3}}, {{0, 4}}, {{0, 5}}},
                          {"A", "B", "C", "D", "E"});
  }
  // The legend lays its markers out when events are processed.
  std::vector<QString> ShownNames() const {
    QApplication::processEvents();
    std::vector<QString> names;
    for (QLegendMarker* marker : DrawnChart(Chart())->legend()->markers()) {
      // A marker can exist while its subset isn't listed, so only the visible ones count as shown.
      if (marker->isVisible()) {
        names.push_back(marker->label());
      }
    }
    return names;
  }
};

TEST_F(PlotLegendTest, DisplaySubsetBuildsTheListFromTheChartAfterReset) {
  EPlotLegend& legend = plot->m_legend;
  // Reset leaves no list, so the next call has to take its length from the chart: five entries,
  // all off except the one asked for. Subsets count from 0, which makes number 1 the curve "B".
  legend.Reset();
  legend.DisplaySubset(1, true);
  EXPECT_EQ(legend.GetSubsetVisibility(), (std::vector<unsigned char>{0, 1, 0, 0, 0}));
  // A location of -1 means the one the legend remembers, which is the bottom after a reset.
  legend.ShowLegend(true, -1);
  EXPECT_EQ(Chart()->GetInts(kLegendSubsets), std::vector<std::int32_t>{1});
  EXPECT_EQ(Chart()->GetNumber(kLegendLocation), EPlotLegend::kBottom);
  plot->RedrawPlot();
  EXPECT_EQ(ShownNames(), std::vector<QString>{"B"});
  // A number past the end lengthens the list: subset 6 needs seven entries.
  legend.DisplaySubset(6, true);
  EXPECT_EQ(legend.GetSubsetVisibility().size(), 7u);
}

TEST_F(PlotLegendTest, HidingStoresTheLocationForTheNextShow) {
  EPlotLegend& legend = plot->m_legend;
  // The chart receives 0 as location and a list holding just -1, while the legend object remembers
  // the left side. The later call with -1 brings it back.
  legend.ShowLegend(false, EPlotLegend::kLeft);
  EXPECT_FALSE(legend.IsShown());
  EXPECT_EQ(Chart()->GetNumber(kLegendLocation), 0);
  EXPECT_EQ(Chart()->GetInts(kLegendSubsets), std::vector<std::int32_t>{-1});
  plot->RedrawPlot();
  EXPECT_FALSE(DrawnChart(Chart())->legend()->isVisible());
  legend.ShowLegend(true, -1);
  EXPECT_EQ(Chart()->GetNumber(kLegendLocation), EPlotLegend::kLeft);
}

TEST_F(PlotLegendTest, TheLegendStandsAtEachLocation) {
  const std::pair<int, Qt::Alignment> cases[] = {{EPlotLegend::kTop, Qt::AlignTop},
                                                 {EPlotLegend::kBottom, Qt::AlignBottom},
                                                 {EPlotLegend::kLeft, Qt::AlignLeft},
                                                 {EPlotLegend::kRight, Qt::AlignRight}};
  for (const auto& [location, alignment] : cases) {
    plot->m_legend.ShowLegend(true, location);
    plot->RedrawPlot();
    EXPECT_EQ(pmGetLegendLocation(Chart()), location);
    EXPECT_TRUE(DrawnChart(Chart())->legend()->isVisible());
    EXPECT_EQ(DrawnChart(Chart())->legend()->alignment(), alignment) << location;
    // No subset was ever chosen here, and in that state showing the legend lists all five.
    EXPECT_EQ(ShownNames().size(), 5u);
  }
  plot->HandlePlotLegendNone();
  // With no legend the function answers -1, a value that none of the four locations has.
  EXPECT_EQ(pmGetLegendLocation(Chart()), -1);
  EXPECT_FALSE(DrawnChart(Chart())->legend()->isVisible());
}

TEST_F(PlotLegendTest, CustomEntriesReplaceTheSubsets) {
  EPlotLegendAnnot entry;
  entry.SetText("Design flow");
  // The fourth argument goes into the top byte, so the stored number is 255 + 2 * 16777216 =
  // 33554687.
  entry.SetColor(MUcolor(255, 0, 0, 2));
  entry.SetSymbol(4);
  plot->m_legend.UseCustomLegends({entry});
  plot->m_legend.ShowLegend(true, EPlotLegend::kRight);
  // Text, colour and symbol go into three parallel arrays, one element for each entry.
  EXPECT_EQ(Chart()->GetTextArray(kLegendTexts), std::vector<std::string>{"Design flow"});
  EXPECT_EQ(Chart()->GetInts(kLegendColors), std::vector<std::int32_t>{255 + 2 * 16777216});
  EXPECT_EQ(Chart()->GetInts(kLegendSymbols), std::vector<std::int32_t>{4});
  plot->RedrawPlot();
  EXPECT_EQ(ShownNames(), std::vector<QString>{"Design flow"});
}

TEST_F(PlotLegendTest, RefreshWithAnEmptyListListsNoSubset) {
  plot->m_legend.ShowLegend(true, EPlotLegend::kTop);
  // The list is still empty because no subset was chosen. ShowLegend alone treats that as all
  // subsets, but a refresh writes the empty list itself and so hides every name.
  plot->m_legend.RefreshLegend();
  plot->RedrawPlot();
  EXPECT_TRUE(ShownNames().empty());
}

}  // namespace
