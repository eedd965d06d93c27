/*
 * Checks where plot windows open and that a window and its plot go away together. The fixture
 * registers a main window with a tabbed area before any plot is made, and on the way out removes
 * plots, pending deletes and the registration in that order. The tests create plots without a
 * parent, as a tab or as a popup, close their windows in different ways and then look at the plot
 * list and the list of tabs. Deletions are posted, so they are delivered by hand before the
 * results are read.
 */
#include "tavikutil/PlotWindow.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>

#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tests/common/QtTestApp.h"

namespace {

// A main window with a tabbed document area, known to the plot layer; closing a plot
// window deletes its plot.
struct PlotWindowTest : ::testing::Test {
  // The main window is registered last but before any test body runs, since plots created without
  // a parent look for their place there.
  PlotWindowTest() {
    area = new QMdiArea(&main);
    area->setViewMode(QMdiArea::TabbedView);
    main.setCentralWidget(area);
    main.resize(900, 700);
    main.show();
    SetPlotMainWindow(&main);
    pmPlotDefaults(false);
  }
  // The plots go first, while the main window still exists, and their posted deletions are
  // delivered before the main window is unregistered. Members are destroyed only after this body,
  // so no chart is left pointing at a dead window.
  ~PlotWindowTest() override {
    pmDeletePlots("Plots All");
    PlotTestSupport::ProcessDeletes();
    SetPlotWindowCallback(nullptr);
    SetPlotMainWindow(nullptr);
  }

  TestSupport::WithApplication application;
  QMainWindow main;
  QMdiArea* area = nullptr;
};

// The last constructor flag asks for a maximized tab here. The plots are not deleted in the test;
// the fixture's destructor takes care of them.
TEST_F(PlotWindowTest, WithoutTheTopLevelFlagAPlotOpensAsATab) {
  auto* plot = new EPlot(304, "Rating Curve", nullptr, false, true);
  ASSERT_NE(plot->GetHwnd(), nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  QMdiSubWindow* tab = area->subWindowList()[0];
  EXPECT_NE(qobject_cast<CPlotWindow*>(tab), nullptr);
  EXPECT_EQ(plot->GetHwnd()->window(), &main);
  EXPECT_EQ(tab->windowTitle(), "Rating Curve - Right click for options");
  EXPECT_TRUE(tab->isMaximized());

  auto* popup = new EPlot(304, "Outline", nullptr, true, false);
  // A popup's chart belongs to a window other than the main one, and the number of tabs stays at
  // one.
  EXPECT_NE(popup->GetHwnd()->window(), &main);
  EXPECT_EQ(area->subWindowList().size(), 1);
}

// Popup and tab alike: closing the window frees its plot, and only that plot.
TEST_F(PlotWindowTest, ClosingAnyPlotWindowFreesItsPlot) {
  struct Case {
    const char* name;
    bool topLevel;
  };
  for (const Case c : {Case{"tab", false}, Case{"popup", true}}) {
    SCOPED_TRACE(c.name);
    auto* kept = new EPlot(304, "Kept", nullptr, c.topLevel, false);
    auto* closed = new EPlot(304, "Closed", nullptr, c.topLevel, false);
    // Counted with both plots open, so closing one must lower it by exactly one.
    const int before = ThePlotList().NumPlots();
    QWidget* window = closed->GetHwnd()->parentWidget();
    ASSERT_NE(qobject_cast<CPlotWindowTop*>(window), nullptr);
    ASSERT_EQ(ClosePlotHostOfChart(closed->GetHwnd()), 1);
    PlotTestSupport::ProcessDeletes();
    EXPECT_EQ(ThePlotList().NumPlots(), before - 1);
    EXPECT_EQ(ThePlotList().PlotFromId(kept->GetPlotId()), kept);
    // The kept plot still has its tab in the first case, while popups never show up in the area's
    // list.
    EXPECT_EQ(area->subWindowList().size(), c.topLevel ? 0 : 1);
    // Now the other direction: deleting the plot itself has to take its window away too.
    delete kept;
    PlotTestSupport::ProcessDeletes();
    EXPECT_TRUE(area->subWindowList().isEmpty());
  }
}

// The user closing the tab itself goes the same way.
TEST_F(PlotWindowTest, ClosingTheTabFreesThePlot) {
  auto* plot = new EPlot(304, "Tab", nullptr, false, false);
  // The id is saved first because the plot is freed by the close and may not be touched
  // afterwards.
  const int id = plot->GetPlotId();
  int closedMessages = 0;
  const auto connection = QObject::connect(&PlotMessages(), &EPlotMessages::plotWindowClosed,
                                           [&closedMessages] { ++closedMessages; });
  area->subWindowList()[0]->close();
  PlotTestSupport::ProcessDeletes();
  // The slot counts in a local variable, so it is disconnected before the test returns.
  QObject::disconnect(connection);
  EXPECT_EQ(ThePlotList().PlotFromId(id), nullptr);
  EXPECT_EQ(ThePlotList().NumPlots(), 0);
  EXPECT_EQ(closedMessages, 1);
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

}  // namespace
