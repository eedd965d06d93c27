/*
 * Makes a gradation plot in two steps: OpenGradationPlotWindow creates the window with its titles,
 * percent range and menu, then ShowGradationPlotData fills and redraws it. ReportZeroSize screens
 * sizes for the log axis, where zero has no place.
 */
#include "kit/GradationPlotWindow.h"

#include "core/MessageReporter.h"
#include "kit/DisplayUnits.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

namespace Profiles {
namespace {

constexpr int kScatterChart = 304;
constexpr int kLineType = 9;

}  // namespace

EPlot* OpenGradationPlotWindow(const char* title, const std::string& percentTitle,
                               const QRect& rect) {
  auto* plot = new EPlot(kScatterChart, title, &rect, true, true);
  // Without a window there is no closing to delete the plot, so it is deleted here. Once
  // DeletePlotWhenWindowCloses has run, the caller must not delete it.
  if (plot->GetHwnd() == nullptr) {
    delete plot;
    return nullptr;
  }
  DeletePlotWhenWindowCloses(plot);
  plot->SetPlotDefaults();
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  plot->SetProperty(1923, 1);
  plot->SetXAxisTitle(ShowsSI() ? "Grain Size in millimeters" : "Grain Size in inches");
  plot->SetYAxisTitle(percentTitle);
  plot->SetMainTitle(title);
  plot->SetYRange(0.0, 100.0, EPlot::kBothGiven);
  plot->m_menu.SetMenuID(kProgramPlotMenu);
  return plot;
}

void ShowGradationPlotData(EPlot& plot, const EPlotData& data) {
  data.UpdatePlotFromData(plot.GetHwnd());
  for (int set = 0; set < data.GetNumSets(); ++set) {
    plot.SetLineType(set, kLineType);
  }
  plot.m_legend.ShowLegend(true, -1);
  plot.SetProperty(PlotProperty::kXScale, PlotProperty::kLogScale);
  plot.SetProperty(3100, 0);
  plot.SetProperty(3034, 1);
  plot.RedrawPlot();
}

void ShowZeroSizeMessage() {
  ZovCalcs::ShowMessageBox(
      "Data contains an x value of zero.  The data can not be plotted on a log-linear scale.");
}

// The caller keeps reported across the points of one plot: sizes 0, 2, 0 return true, false, true
// and show one message.
bool ReportZeroSize(double size, bool& reported) {
  if (size != 0.0) {
    return false;
  }
  if (!reported) {
    reported = true;
    ShowZeroSizeMessage();
  }
  return true;
}

}  // namespace Profiles
