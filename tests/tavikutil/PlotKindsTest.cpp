/*
 * Creates scatter, bar and realtime plots in a visible canvas and inspects both the properties
 * their constructors set and the Qt series that get drawn. Values reach the chart through a
 * separate data object for scatter and bar plots, and point by point for realtime plots. The tests
 * then look inside the drawn QChart for series types, point positions and axes, and save a picture
 * of each kind. A last table checks how date numbers are turned into chart dates.
 */
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <cmath>
#include <functional>
#include <memory>

#include "core/OleDate.h"
#include "tavikutil/PlotBar.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/PlotRealtime.h"
#include "tavikutil/PlotScatter.h"
#include "tavikutil/PlotWindow.h"
#include "tests/common/DrawnChart.h"
#include "tests/common/QtTestApp.h"

using namespace PlotProperty;

namespace {

constexpr int kChartType = 304;

struct PlotKindsTest : ::testing::Test {
  PlotKindsTest() : canvas(std::make_unique<PlotCanvas>()) {
    canvas->resize(640, 460);
    canvas->show();
  }
  // The drawn series of the chart of the given kind.
  template <typename Series>
  int CountSeries(const EPlot& plot) const {
    // Scatter and line series are siblings under QXYSeries, so the cast tells them apart and a
    // scatter series isn't counted as a line.
    int count = 0;
    for (QAbstractSeries* series : DrawnChart(plot.GetHwnd())->series()) {
      count += qobject_cast<Series*>(series) != nullptr ? 1 : 0;
    }
    return count;
  }
  void Save(const EPlot& plot, const QString& name) const {
    // Pending layout events are delivered first so that the grabbed picture shows the finished
    // chart. The picture isn't compared with anything; only the saving is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(plot.GetHwnd()->grab().save(QCoreApplication::applicationDirPath() + "/" + name));
  }

  // Declared before the canvas because members are built in this order and destroyed in reverse:
  // no widget may exist before the application or outlive it.
  TestSupport::WithApplication application;
  std::unique_ptr<PlotCanvas> canvas;
};

// Two subsets of four points, the second a straight line, pushed to the plot.
void FillTwoCurves(EPlot& plot) {
  // The values collect in this local object and reach the chart only with UpdatePlotFromData. The
  // object is gone when the function returns, so the chart can't depend on it later.
  EPlotData data;
  data.Initialize(2, 4, EPlotData::kXYPairs);
  const double ys[2][4] = {{2.5, 4.0, 3.25, 6.0}, {1.0, 2.0, 3.0, 4.0}};
  for (int set = 0; set < 2; ++set) {
    for (int point = 0; point < 4; ++point) {
      data.SetDataForPoint(set, point, point + 1.0, ys[set][point]);
    }
  }
  data.SetCurveName(0, "Measured");
  data.SetCurveName(1, "Design");
  data.SetSubsetColor(0, MUcolor(200, 0, 0));
  data.SetSubsetColor(1, MUcolor(0, 0, 200));
  data.UpdatePlotFromData(plot.GetHwnd());
  plot.SetMainTitle("Flow at the gauge");
  plot.SetXAxisTitle("Day");
  plot.SetYAxisTitle("Flow (cfs)");
  plot.RedrawPlot();
}

TEST_F(PlotKindsTest, AScatterPlotDrawsSymbolsWithoutLines) {
  EPlotScatter plot(kChartType, "", 7, 0, canvas.get());
  EXPECT_EQ(plot.GetHwnd()->GetNumber(kFitMethod), kMethodPoints);
  EXPECT_EQ(plot.GetHwnd()->GetNumber(3081), 2);
  FillTwoCurves(plot);
  EXPECT_EQ(CountSeries<QLineSeries>(plot), 0);
  ASSERT_EQ(CountSeries<QScatterSeries>(plot), 2);
  const auto* first = qobject_cast<QScatterSeries*>(DrawnChart(plot.GetHwnd())->series()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count(), 4);
  EXPECT_EQ(first->color(), QColor(200, 0, 0));
  Save(plot, "plot_kind_scatter.png");
}

TEST_F(PlotKindsTest, AScatterPlotWithoutChartTakesNoDefaults) {
  EPlotScatter plot;
  EXPECT_EQ(plot.GetHwnd(), nullptr);
  // Without a chart there is nowhere to store the defaults, and the call has to say so.
  EXPECT_FALSE(plot.SetPlotDefaults());
}

TEST_F(PlotKindsTest, ABarPlotDrawsBarsStandingOnZero) {
  EPlotBar plot(kChartType, "", 7, 0, canvas.get());
  EXPECT_EQ(plot.GetHwnd()->GetNumber(kFitMethod), kMethodBars);
  EXPECT_EQ(plot.GetHwnd()->GetNumber(2240), 2);
  std::uint32_t colour = 0;
  ASSERT_TRUE(plot.GetHwnd()->GetItem(kSubsetColors, 1, &colour, 4));
  EXPECT_EQ(colour, 65536u);
  EPlotData data;
  data.Initialize(1, 4, EPlotData::kBars);
  const double values[] = {12.0, 7.5, 20.25, 3.0};
  for (int bar = 0; bar < 4; ++bar) {
    data.SetDataForBar(0, bar, values[bar]);
  }
  data.SetCurveName(0, "Peak flow");
  data.UpdatePlotFromData(plot.GetHwnd());
  plot.SetMainTitle("Peak flows");
  plot.RedrawPlot();
  ASSERT_EQ(CountSeries<QAreaSeries>(plot), 1);
  const auto* bars = qobject_cast<QAreaSeries*>(DrawnChart(plot.GetHwnd())->series()[0]);
  // Four corners a bar, each bar 0.8 wide around its x (1 to 4) and as high as its value.
  const QList<QPointF> outline = bars->upperSeries()->points();
  ASSERT_EQ(outline.size(), 16);
  for (int bar = 0; bar < 4; ++bar) {
    SCOPED_TRACE(bar);
    // The second bar begins at index 4: it starts on zero at x 1.6, rises to 7.5 and comes to its
    // right side at x 2.4. The x values get a tolerance because 0.4 has no exact binary form.
    EXPECT_NEAR(outline[4 * bar].x(), bar + 1.0 - 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(outline[4 * bar].y(), 0.0);
    EXPECT_DOUBLE_EQ(outline[4 * bar + 1].y(), values[bar]);
    EXPECT_NEAR(outline[4 * bar + 2].x(), bar + 1.0 + 0.4, 1e-12);
  }
  // The y axis reaches down to zero.
  double x = 0.0;
  double y = 0.0;
  const QPointF bottom = plot.GetHwnd()->GraphToPixel(1.0, 0.0);
  // The position is rounded to a whole pixel before it is converted back, so y returns only near
  // zero.
  ASSERT_TRUE(plot.GetHwnd()->PixelToGraph(bottom.toPoint(), x, y));
  EXPECT_NEAR(y, 0.0, 0.1);
  Save(plot, "plot_kind_bar.png");
}

TEST_F(PlotKindsTest, ARealtimePlotKeepsTheLastTenPoints) {
  EPlotRealtime plot(kChartType, "", 7, 0, canvas.get());
  PlotChart* chart = plot.GetHwnd();
  EXPECT_EQ(chart->GetNumber(kSubsets), 1);
  EXPECT_EQ(chart->GetNumber(kPoints), 10);
  EXPECT_FALSE(plot.IsXDateTime());
  plot.AppendPoint(1.0, 0.5);
  // The first point goes into the last place and the nine before it stay empty. Comparing whole
  // vectors relies on kNoValue being equal to itself.
  std::vector<double> gaps(9, kNoValue);
  gaps.push_back(1.0);
  EXPECT_EQ(chart->GetDoubles(kXData), gaps);
  for (int i = 2; i <= 25; ++i) {
    plot.AppendPoint(i, 0.123456789 * i * i);
  }
  std::vector<double> xs;
  std::vector<double> ys;
  // After 25 points only 16 to 25 remain, oldest first. The same expression computes the expected
  // values, so they can be compared exactly.
  for (int i = 16; i <= 25; ++i) {
    xs.push_back(i);
    ys.push_back(0.123456789 * i * i);
  }
  EXPECT_EQ(chart->GetDoubles(kXData), xs);
  EXPECT_EQ(chart->GetDoubles(kYData), ys);
  ASSERT_EQ(CountSeries<QLineSeries>(plot), 1);
  EXPECT_EQ(qobject_cast<QLineSeries*>(DrawnChart(chart)->series()[0])->count(), 10);
  plot.SetMainTitle("Stage");
  plot.RedrawPlot();
  Save(plot, "plot_kind_realtime.png");

  plot.SetNumberOfPoints(5);
  EXPECT_EQ(chart->GetNumber(kPoints), 5);
  // Changing the length discards the points held so far; the last five aren't carried over.
  EXPECT_EQ(chart->GetDoubles(kYData), std::vector<double>(5, kNoValue));
}

TEST_F(PlotKindsTest, DateTimeXValuesShowAsDates) {
  EPlotRealtime plot(kChartType, "", 7, 0, canvas.get());
  plot.XdataIsDateTime(true);
  // Set before any point is appended, since setting the length empties the plot.
  plot.SetNumberOfPoints(4);
  const OleDate::Date day = OleDate::FromCalendarDay(3, 14, 2026);
  ASSERT_TRUE(day.valid);
  for (int hour = 0; hour < 4; ++hour) {
    // Each step is six hours, so the four points fall at 0:00, 6:00, 12:00 and 18:00. Quarters of
    // a day are exact in binary, which allows the exact comparison with 0.75 below.
    plot.AppendPoint(day.value + hour * 6.0 / 24.0, 1.5 + hour);
  }
  EXPECT_EQ(plot.GetHwnd()->GetDoubles(kXData).back(), day.value + 0.75);
  const QList<QAbstractAxis*> axes = DrawnChart(plot.GetHwnd())->axes(Qt::Horizontal);
  ASSERT_EQ(axes.size(), 1);
  const auto* dates = qobject_cast<QDateTimeAxis*>(axes[0]);
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->min(), QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
  EXPECT_EQ(dates->max(), QDateTime(QDate(2026, 3, 14), QTime(18, 0)));
  EXPECT_TRUE(dates->format().contains("yyyy-MM-dd"));
  plot.SetMainTitle("Stage by the hour");
  plot.RedrawPlot();
  Save(plot, "plot_kind_realtime_dates.png");
}

TEST(ChartDateFromVariantTime, GivesTheDayCountReadToTheSecond) {
  struct Case {
    double date;
    double expected;
  };
  // A negative date has its day before the point and its time of day after it, without the sign:
  // -1.25 is day -1 plus 0.25, which gives -0.75 on a steadily running scale.
  const Case cases[] = {
      {46095.5, 46095.5},
      // Within a second of midnight.
      {2.0 + 3.7e-8, 2.0},
      // 0.123456789 of a day is 2:57:46.67, read as 2:57:47.
      {0.123456789, (2 * 3600 + 57 * 60 + 47) / 86400.0},
      // Before 1900 the time of day still runs forward: 29 December 1899, 6:00.
      {-1.25, -0.75},
      // No calendar date.
      {1.0e9, kNoValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // The tolerance is about a tenth of a millisecond, far below a second, so a date that skipped
    // the rounding to seconds would fail.
    EXPECT_NEAR(ChartDateFromVariantTime(c.date), c.expected, 1e-9);
  }
}

}  // namespace
