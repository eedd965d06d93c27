/*
 * Checks the gradation plot of a list of riprap classes, where each class becomes one closed band
 * on a logarithmic size axis. The tests hand the list to ShowRiprapClassPlot and read the sets,
 * names, colours and titles back from the plot it returns. The project's unit system has to be set
 * before that call, as it decides both the sizes and the axis title. Plots are kept in a shared
 * list that outlives a test, so the fixture deletes them after each one. The colour sequence is
 * checked by subset number alone, without a plot.
 */
#include "calcs/profiles/ui/RiprapClassPlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/profiles/Profile.h"
#include "core/KorvaneProject.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using Profiles::ERiprapClass;
using Rows = std::vector<std::vector<double>>;

namespace {

class RiprapClassPlotTest : public ShellTest {
 protected:
  void TearDown() override {
    pmDeletePlots("Plots All");
    // Objects given to deleteLater go only when their deferred delete event is delivered. Sending
    // those events here destroys them before the shell is taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }

  // The classes a default-constructed profile starts with.
  const std::vector<ERiprapClass> standard = Profiles::EProfile().m_riprapClasses;
};

// Each band runs up the upper curve, back down the lower curve and closes on the first
// upper point: CLASS I upper 6, 8, 11, 15 in and lower 3, 5, 7, 9 in at 15 to 100 %.
TEST_F(RiprapClassPlotTest, TheStandardClassesAreTenClosedBands) {
  ASSERT_EQ(standard.size(), 10u);
  EPlot* plot = Profiles::ShowRiprapClassPlot(standard, QPoint(20, 30));
  ASSERT_NE(plot, nullptr);
  // A new plot goes to the end of the shared list, and the returned pointer is that same entry.
  EXPECT_EQ(ThePlotList().Plots().back(), plot);
  Rows x;
  Rows y;
  plot->GetPlotData(x, y);
  ASSERT_EQ(x.size(), 10u);
  for (const std::vector<double>& set : x) {
    // Four upper points, four lower points and the closing point.
    EXPECT_EQ(set.size(), 9u);
  }
  EXPECT_EQ(x[0], (std::vector<double>{6, 8, 11, 15, 9, 7, 5, 3, 6}));
  EXPECT_EQ(y[0], (std::vector<double>{15, 50, 85, 100, 100, 85, 50, 15, 15}));
  // The lower curve appears reversed: 26, 41, 55, 78 in at rising percentages is drawn as 78, 55,
  // 41, 26.
  EXPECT_EQ(x[9], (std::vector<double>{36, 48, 64, 90, 78, 55, 41, 26, 36}));
  std::vector<std::string> names;
  plot->GetCurveNames(names);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], "CLASS I");
  EXPECT_EQ(names[9], "CLASS X");
  // Ten sets exceed the six base colours, so sets 6 to 9 take the darker second round.
  for (int set = 0; set < 10; ++set) {
    MUcolor colour;
    plot->GetProperty(PlotProperty::kSubsetColors, set, colour);
    EXPECT_EQ(colour, Profiles::GetPlotSubsetColor(set)) << set;
    EXPECT_EQ(plot->GetLineType(set), 9) << set;
  }
  int scale = 0;
  plot->GetProperty(PlotProperty::kXScale, scale);
  EXPECT_EQ(scale, PlotProperty::kLogScale);
  EXPECT_EQ(plot->GetMainTitle(), "Semi-log Gradation Plot");
  EXPECT_EQ(plot->GetXAxisTitle(), "Grain Size in inches");
  EXPECT_EQ(plot->GetYAxisTitle(), "Percent Finer by particle size - %");
  SaveScreenshot(*plot->GetHwnd()->window(), "RiprapClassPlot.png");
}

TEST_F(RiprapClassPlotTest, InSISizesAreMillimetres) {
  KorvaneProject::EKorvaneProject::SetUnits(true);
  EPlot* plot = Profiles::ShowRiprapClassPlot(standard, QPoint(20, 30));
  ASSERT_NE(plot, nullptr);
  Rows x;
  Rows y;
  plot->GetPlotData(x, y);
  // The whole closed band in inches, not just the upper curve; the first size becomes 6 * 25.4 =
  // 152.4 mm.
  const double upper[] = {6, 8, 11, 15, 9, 7, 5, 3, 6};
  ASSERT_EQ(x[0].size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(x[0][i], upper[i] * 25.4, 1e-9) << i;
  }
  EXPECT_EQ(plot->GetXAxisTitle(), "Grain Size in millimeters");
}

TEST_F(RiprapClassPlotTest, AnEmptyListGivesAPlotWithoutSets) {
  EPlot* plot = Profiles::ShowRiprapClassPlot({}, QPoint(0, 0));
  ASSERT_NE(plot, nullptr);
  Rows x;
  Rows y;
  plot->GetPlotData(x, y);
  EXPECT_TRUE(x.empty());
}

// Zero sizes cannot stand on a log axis: the user is told once per plot, however many
// there are; the band still holds the points.
TEST_F(RiprapClassPlotTest, ZeroSizesAreReportedOnce) {
  // Two zero sizes in a class that is passed twice make four zero points, yet one message is
  // expected.
  ERiprapClass zeroes(1);
  zeroes.m_lowerLimit.SetXValue(0, 0.0);
  zeroes.m_lowerLimit.SetXValue(1, 0.0);
  TestSupport::MessageCollector messages;
  EPlot* plot = Profiles::ShowRiprapClassPlot({zeroes, zeroes}, QPoint(0, 0));
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Data contains an x value of zero.  The data can not be plotted on a log-linear "
            "scale.");
  Rows x;
  Rows y;
  plot->GetPlotData(x, y);
  // The lower curve is walked from 100 % down, so its points 0 and 1 land at positions 7 and 6 of
  // the band.
  EXPECT_EQ(x[1], (std::vector<double>{6, 8, 11, 15, 9, 7, 0, 0, 6}));
}

struct ColourCase {
  int subset;
  int red;
  int green;
  int blue;
};

class SubsetColourTest : public ::testing::TestWithParam<ColourCase> {};

// The remainder by six picks the base colour and the quotient the round. Subset 11 is orange in
// round 1: 251 - 50 = 201, 132 - 50 = 82, and 5 - 50 stops at 0. Subset 40 is yellow in round 6,
// held at 3: 251 - 150 = 101 and 231 - 150 = 81. A negative subset gets the colour of subset 0.
TEST_P(SubsetColourTest, DarkensEachRoundOfSix) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(Profiles::GetPlotSubsetColor(c.subset), MUcolor(c.red, c.green, c.blue));
}

// Red, magenta, blue, green, yellow (251, 231, 5), orange (251, 132, 5); 50 off each
// component per round, at most three rounds.
INSTANTIATE_TEST_SUITE_P(Subsets, SubsetColourTest,
                         ::testing::Values(ColourCase{0, 255, 5, 5}, ColourCase{1, 255, 0, 255},
                                           ColourCase{5, 251, 132, 5}, ColourCase{6, 205, 0, 0},
                                           ColourCase{11, 201, 82, 0}, ColourCase{17, 151, 32, 0},
                                           ColourCase{23, 101, 0, 0}, ColourCase{40, 101, 81, 0},
                                           ColourCase{-1, 255, 5, 5}));

}  // namespace
