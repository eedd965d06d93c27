/*
 * Checks the data set that is filled point by point and then pushed to a chart, and the colour
 * type it uses. Initialize comes first, because it fixes the kind and the numbers of sets and
 * points that the setters are held to. UpdatePlotFromData then writes everything to the chart,
 * where the tests read it back by property.
 */
#include "tavikutil/PlotData.h"

#include <gtest/gtest.h>

#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotProperties.h"
#include "tests/common/QtTestApp.h"

using namespace PlotProperty;

namespace {

struct PlotDataTest : ::testing::Test {
  // Built before the chart, which needs the application.
  TestSupport::WithApplication application;
  PlotChart chart{304, nullptr};
};

TEST_F(PlotDataTest, InitializeFillsEveryPointWithTheNoValueMarker) {
  EPlotData data;
  data.Initialize(2, 3, EPlotData::kXYPairs);
  EXPECT_EQ(data.GetNumSets(), 2);
  EXPECT_EQ(data.CurveNames(), std::vector<std::string>(2, " "));
  EXPECT_EQ(data.Colors(), std::vector<MUcolor>(2, MUcolor(0, 255, 0)));
  // A point that was never set holds -9999.0 in both x and y.
  EXPECT_EQ(data.XRows(), std::vector<std::vector<double>>(2, std::vector<double>(3, -9999.0)));
  EXPECT_EQ(data.YRows(), data.XRows());
  EXPECT_EQ(data.PointLabels(),
            std::vector<std::vector<std::string>>(2, std::vector<std::string>(3)));
}

TEST_F(PlotDataTest, IndexesOutsideTheSizesAreIgnored) {
  EPlotData data;
  data.Initialize(1, 2, EPlotData::kXYPairs);
  // With one set of two points the valid indexes are set 0 and points 0 and 1, so these three
  // calls each miss by one.
  data.SetDataForPoint(1, 0, 5.0, 5.0);
  data.SetDataForPoint(0, 2, 5.0, 5.0);
  data.SetDataForPoint(-1, 0, 5.0, 5.0);
  data.SetCurveName(3, "lost");
  data.SetSubsetColor(1, MUcolor(1, 2, 3));
  EXPECT_EQ(data.XRows(), std::vector<std::vector<double>>(1, std::vector<double>(2, -9999.0)));
  EXPECT_EQ(data.CurveNames(), std::vector<std::string>(1, " "));

  EPlotData bars;
  bars.Initialize(1, 2, EPlotData::kBars);
  bars.SetDataForPoint(0, 0, 1.0, 2.0);
  // The setter must fit the kind given to Initialize: a bar set ignores SetDataForPoint and takes
  // SetDataForBar.
  EXPECT_EQ(bars.YRows()[0][0], -9999.0);
  bars.SetDataForBar(0, 0, 2.0);
  EXPECT_EQ(bars.YRows()[0][0], 2.0);
}

TEST_F(PlotDataTest, PushWritesTheSetsOneAfterTheOther) {
  EPlotData data;
  data.Initialize(2, 3, EPlotData::kXYPairs);
  for (int j = 0; j < 3; ++j) {
    data.SetDataForPoint(0, j, j, 10.0 + j);
    data.SetDataForPoint(1, j, j, 20.0 + j);
  }
  data.SetCurveName(0, "Depth");
  data.SetCurveName(1, "Velocity");
  data.SetSubsetColor(1, MUcolor(255, 0, 0));
  data.UpdatePlotFromData(&chart);
  EXPECT_EQ(chart.GetNumber(kSubsets), 2);
  EXPECT_EQ(chart.GetNumber(kPoints), 3);
  // Point j of set i lands at i * 3 + j, so the 21 of set 1, point 1 is at position 4 of the y
  // values.
  EXPECT_EQ(chart.GetDoubles(kXData), (std::vector<double>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(chart.GetDoubles(kYData), (std::vector<double>{10, 11, 12, 20, 21, 22}));
  EXPECT_EQ(chart.GetTextArray(kSubsetLabels), (std::vector<std::string>{"Depth", "Velocity"}));
  // Red is the lowest byte: the default green of set 0 packs to 255 * 256 = 65280 and the red of
  // set 1 to 255.
  EXPECT_EQ(chart.GetInts(kSubsetColors), (std::vector<std::int32_t>{65280, 255}));
  EXPECT_EQ(chart.GetNumber(kDateTimeMode), 0);
}

TEST_F(PlotDataTest, PushingNoSetsEmptiesAChartThatHasData) {
  EPlotData filled;
  filled.Initialize(1, 2, EPlotData::kXYPairs);
  // The chart needs data first, because an empty push is written only over existing data. The
  // fresh chart below shows the other case: its legend property stays unwritten.
  filled.UpdatePlotFromData(&chart);
  EPlotData empty;
  empty.UpdatePlotFromData(&chart);
  EXPECT_EQ(chart.GetNumber(kSubsets), 0);
  EXPECT_EQ(chart.GetNumber(kPoints), 0);
  EXPECT_TRUE(chart.GetDoubles(kXData).empty());
  EXPECT_EQ(chart.GetInts(kLegendSubsets), std::vector<std::int32_t>{-1});

  PlotChart fresh(304, nullptr);
  empty.UpdatePlotFromData(&fresh);
  EXPECT_EQ(fresh.GetArrayBytes(kLegendSubsets), 0);
  // A null chart is accepted and nothing happens.
  empty.UpdatePlotFromData(nullptr);
}

TEST_F(PlotDataTest, ASmallerDataSetLeavesNoOldNamesBehind) {
  EPlotData three;
  three.Initialize(3, 1, EPlotData::kXYPairs);
  three.UpdatePlotFromData(&chart);
  EPlotData one;
  one.Initialize(1, 1, EPlotData::kXYPairs);
  one.SetCurveName(0, "Only");
  // The label array must shrink from three entries to one.
  one.UpdatePlotFromData(&chart);
  EXPECT_EQ(chart.GetTextArray(kSubsetLabels), std::vector<std::string>{"Only"});
}

TEST_F(PlotDataTest, DateTimeStartSwitchesTheDateAxisOn) {
  EPlotData data;
  data.Initialize(1, 1, EPlotData::kXYPairs);
  data.UseDateTime(45000.0);
  data.UpdatePlotFromData(&chart);
  EXPECT_EQ(chart.GetNumber(kDateTimeMode), 1);
}

TEST(MUcolorTest, TheFourthByteTakesNoPartInComparisons) {
  EXPECT_EQ(MUcolor(1, 2, 3, 0), MUcolor(1, 2, 3, 9));
  // Red is equal, so green decides, 2 before 3. The packed values would order them the other way,
  // 197121 against 769.
  EXPECT_TRUE(MUcolor(1, 2, 3) < MUcolor(1, 3, 0));
  EXPECT_FALSE(MUcolor(1, 2, 3, 0) < MUcolor(1, 2, 3, 9));
  EXPECT_EQ(MUcolor(0, 0, 255).Value(), 16711680u);
  // The fourth byte is kept, although comparisons skip it: 1 in the top byte is 16777216.
  EXPECT_EQ(MUcolor(0, 0, 0, 1).FullValue(), 16777216u);
}

}  // namespace
