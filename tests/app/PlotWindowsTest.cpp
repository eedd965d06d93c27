// The program's plot windows: every kind opens the program's plot menu on a right click,
// and a plot opened from a modal dialog can be used and closed while the dialog runs,
// opens beside it and outlives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/ChannelSectionPlot.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/channel/ui/RatingCurveWindows.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/ui/DetentionPlots.h"
#include "calcs/profiles/Profile.h"
#include "calcs/profiles/ui/RiprapClassPlot.h"
#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/ui/FilterGradationPlot.h"
#include "core/KorvaneProject.h"
#include "kit/GradationPlotWindow.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/ChannelReferenceCases.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// A fresh project, and no plot window left over afterwards.
using PlotWindowsTest = ChannelUiTest::ChannelDialogTest;

// The reference trapezoid with its flow given, computed.
ChannelCalcs::EChannelCalcs ReferenceTrapezoid() {
  ChannelCalcs::EChannelCalcs channel =
      ChannelReferenceCases::ReferenceChannel(ChannelCalcs::TRAPEZOIDAL);
  channel.SetSolveFor(1);
  EXPECT_TRUE(channel.Compute());
  return channel;
}

DetentionCalcs::EDetentionCalcs& ReferenceBasin() {
  EXPECT_TRUE(
      EKorvaneProject::OpenFile(TestSupport::TestDataPath("fuzz/project_reader/detention.kvn")));
  return *EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(0, ZovCalcs::DETENTION);
}

// A filter set with a curve on each of the riprap, one sand layer and the soil (sizes in
// inches), whose plot's legend names all three.
EPlot* PlotReferenceFilter() {
  using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;
  RiprapCalcs::FilterCalcs::EFilterCalcs set;
  const auto setCurve = [](EFilterBaseCalcs& item, const std::vector<double>& sizes) {
    item.GradationCurve().Clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      item.GradationCurve().AddPoint(sizes[i], 10.0 + 80.0 * static_cast<double>(i) / 3.0, "");
    }
  };
  setCurve(set.Soil(), {0.0004, 0.002, 0.004, 0.008});
  EFilterBaseCalcs& sand = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  sand.SetName("Sand");
  set.RenumberItems();
  sand.m_baseId = set.Soil().m_index;
  setCurve(sand, {0.01, 0.03, 0.05, 0.08});
  setCurve(set.Riprap(), {3.0, 6.0, 9.0, 12.0});
  set.LinkLayers();
  return PlotFilterGradationCurves(set, QPoint(30, 30));
}

std::vector<std::string> MenuTexts(const QMenu& menu) {
  std::vector<std::string> texts;
  for (const QAction* action : menu.actions()) {
    texts.push_back(action->text().toStdString());
  }
  return texts;
}

// The texts of the menu that a right click on the plot opens (the legend submenu's after
// its own), as the chart reports the click; empty when none opens.
std::vector<std::string> RightClickMenu(const EPlot& plot) {
  std::vector<std::string> texts;
  QTimer::singleShot(0, [&texts] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    texts = MenuTexts(*menu);
    for (const QAction* action : menu->actions()) {
      if (action->menu() != nullptr) {
        for (const std::string& text : MenuTexts(*action->menu())) {
          texts.push_back(text);
        }
      }
    }
    menu->close();
  });
  emit plot.GetHwnd()->notification(PlotChart::kMenuRequest);
  SettleEventLoop();
  return texts;
}

const std::vector<std::string> kProgramPlotMenuTexts = {"Refresh Plot",
                                                        "Display Options...",
                                                        "Axis Titles...",
                                                        "Set As Display Defaults",
                                                        "Legend",
                                                        "Frame Plot",
                                                        "Maximize Plot",
                                                        "View Values...",
                                                        "Export/Print...",
                                                        "NONE",
                                                        "Top",
                                                        "Bottom",
                                                        "Left",
                                                        "Right"};

struct PlotKind {
  const char* name;
  std::function<EPlot*()> open;
};

// Every kind of plot window the program opens; the cross-section editor's plot comes from
// the editor given.
std::vector<PlotKind> EveryPlotKind(Tailwater::CDlgIrregTWChannel& editor, int& counter) {
  return {
      {"channel cross section", [] { return PlotChannelSection(ReferenceTrapezoid()); }},
      {"rating curve",
       [&counter] {
         return MakeCurvePlot({0.0, 1.0}, {0.0, 50.0}, "Flow vs. Depth", "Flow (cfs)", "Depth (ft)",
                              counter);
       }},
      {"cross-section editor", [&editor] { return editor.OnPlot(); }},
      {"storage discharge curves",
       [] { return DetentionPlots::PlotStorageDischargeCurves(ReferenceBasin()); }},
      {"routed hydrographs",
       [] { return DetentionPlots::PlotRoutedHydrographs(ReferenceBasin(), QPoint(40, 40)); }},
      {"gradation",
       [] {
         return Profiles::OpenGradationPlotWindow("Gradation", "Percent Finer - %",
                                                  QRect(20, 20, 500, 400));
       }},
      {"filter gradation", [] { return PlotReferenceFilter(); }},
      {"riprap classes",
       [] {
         return Profiles::ShowRiprapClassPlot(Profiles::EProfile().m_riprapClasses, QPoint(20, 30));
       }},
  };
}

TEST_F(PlotWindowsTest, ARightClickOnEveryKindOfPlotOpensTheProgramsPlotMenu) {
  CMainFrame frame;
  int counter = 0;
  ChannelCalcs::ETailwaterChannel valley = ChannelUiTest::ValleySection();
  Tailwater::CDlgIrregTWChannel editor(valley, nullptr);
  editor.show();
  const std::vector<PlotKind> kinds = EveryPlotKind(editor, counter);
  for (const PlotKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    EPlot* plot = kind.open();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(RightClickMenu(*plot), kProgramPlotMenuTexts);
    // A title that names a gesture names the one that opens the menu.
    const std::string title = plot->GetHwnd()->window()->windowTitle().toStdString();
    EXPECT_EQ(title.find("ouble click"), std::string::npos) << title;
    const std::string hint = " - Right click for options";
    EXPECT_TRUE(
        title.find(" click") == std::string::npos ||
        title.compare(title.size() - std::min(title.size(), hint.size()), hint.size(), hint) == 0)
        << title;
    EKorvaneProject::ResetAll();
  }
}

// The window that shows the plot.
QWidget* PlotWindow(const EPlot& plot) {
  return plot.GetHwnd()->window();
}

// Every kind of plot window shows its titles, axis titles and legend entries whole and
// lies inside the screen, at the application's font and at one 1.25 times as large.
TEST_F(PlotWindowsTest, EveryKindOfPlotShowsEveryTextWholeInsideTheScreen) {
  CMainFrame frame;
  const QFont font = QApplication::font();
  for (const double scale : {1.0, 1.25}) {
    ScaleApplicationFont(font, scale);
    int counter = 0;
    ChannelCalcs::ETailwaterChannel valley = ChannelUiTest::ValleySection();
    Tailwater::CDlgIrregTWChannel editor(valley, nullptr);
    editor.show();
    for (const PlotKind& kind : EveryPlotKind(editor, counter)) {
      SCOPED_TRACE(std::string(kind.name) + (scale > 1.0 ? " at 1.25" : ""));
      EPlot* plot = kind.open();
      ASSERT_NE(plot, nullptr);
      SettleEventLoop();
      QWidget& window = *PlotWindow(*plot);
      EXPECT_EQ(LayoutCheck::Problems(window), std::vector<std::string>{});
      if (scale > 1.0) {
        SaveScreenshot(window, std::string("plot_window_") + kind.name + ".png");
      }
      EKorvaneProject::ResetAll();
    }
  }
  QApplication::setFont(font);
}

// The cross-section editor runs modally; its plot opens beside it (on the screen), clear of
// its buttons, belongs to it while it runs (so the modal dialog does not block it), opens
// its menu, and closes while the editor stays open; a second plot outlives the editor.
TEST_F(PlotWindowsTest, APlotFromAModalDialogIsUsableBesideItAndOutlivesIt) {
  CMainFrame frame;
  ChannelCalcs::ETailwaterChannel valley = ChannelUiTest::ValleySection();
  bool checked = false;
  AnswerNextDialog([&checked](QWidget* dialog) {
    auto* plotButton =
        qobject_cast<QPushButton*>(FindControl(dialog, Tailwater::CDlgIrregTWChannel::kPlot));
    ASSERT_NE(plotButton, nullptr);
    plotButton->click();
    ASSERT_EQ(ThePlotList().NumPlots(), 1);
    EPlot* plot = ThePlotList().Plots().back();
    QWidget* window = PlotWindow(*plot);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(
        dialog->windowHandle()->isAncestorOf(window->windowHandle(), QWindow::IncludeTransients));
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    const QRect buttonsOnScreen(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
    EXPECT_FALSE(window->frameGeometry().intersects(buttonsOnScreen));
    // The test's screen leaves room on neither side: the plot stays on the screen.
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(window->frameGeometry()));

    QTimer::singleShot(0, [dialog, window] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      menu->adjustSize();
      menu->move(window->mapToGlobal(QPoint(window->width() / 3, window->height() / 3)));
      SaveScreenshot({dialog, window, menu}, "plot_menu_beside_its_dialog.png");
      menu->close();
    });
    emit plot->GetHwnd()->notification(PlotChart::kMenuRequest);
    SettleEventLoop();

    window->close();
    SettleEventLoop();
    EXPECT_EQ(ThePlotList().NumPlots(), 0);
    EXPECT_TRUE(dialog->isVisible());
    plotButton->click();
    checked = true;
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Tailwater::EditIrregularChannel(valley, nullptr));
  EXPECT_TRUE(checked);
  SettleEventLoop();
  ASSERT_EQ(ThePlotList().NumPlots(), 1);
  QWidget* window = PlotWindow(*ThePlotList().Plots().back());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), &frame);
}

// A dialog at the right edge of the screen, with no room on either side of it: its plot
// overlaps it rather than open past the screen's edge.
TEST_F(PlotWindowsTest, APlotBesideADialogAtTheScreensEdgeStaysOnTheScreen) {
  CMainFrame frame;
  ChannelCalcs::ETailwaterChannel valley = ChannelUiTest::ValleySection();
  bool checked = false;
  AnswerNextDialog([&checked](QWidget* dialog) {
    const QRect available = dialog->screen()->availableGeometry();
    dialog->move(available.right() + 1 - dialog->frameGeometry().width(), available.top());
    auto* plotButton =
        qobject_cast<QPushButton*>(FindControl(dialog, Tailwater::CDlgIrregTWChannel::kPlot));
    ASSERT_NE(plotButton, nullptr);
    plotButton->click();
    ASSERT_EQ(ThePlotList().NumPlots(), 1);
    const QRect placed = PlotWindow(*ThePlotList().Plots().back())->frameGeometry();
    EXPECT_TRUE(available.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    checked = true;
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Tailwater::EditIrregularChannel(valley, nullptr));
  EXPECT_TRUE(checked);
}

}  // namespace
