/*
 * Builds a percent-finer plot window in two steps. OpenGradationPlotWindow creates the window and
 * fixes its titles and vertical range; ShowGradationPlotData then loads the curves and switches
 * the size axis to logarithmic. A caller fills its EPlotData in the same units as the axis title,
 * since nothing here converts sizes.
 */
#include "calcs/profiles/ui/GradationPlotWindow.h"

#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

namespace Profiles {
namespace {

constexpr int kScatterChart = 304;
constexpr int kPlotMenu = 189;
constexpr int kLineType = 9;
// Range type 3: both the minimum and the maximum are given.
constexpr int kFixedRange = 3;
constexpr double kLowestPercent = 0.0;
constexpr double kHighestPercent = 100.0;
const char kTitle[] = "Semi-log Gradation Plot";

}  // namespace

EPlot* OpenGradationPlotWindow(const QRect& rect) {
  // Read once on opening: the axis title does not follow a later change of units.
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  auto* plot = new EPlot(kScatterChart, kTitle, &rect, true, true);
  // The close hook is not set yet at this point, so a plot without a window has to be deleted
  // here.
  if (plot->GetHwnd() == nullptr) {
    delete plot;
    return nullptr;
  }
  // From here on the plot goes away with its window, so the caller must not delete the returned
  // pointer.
  DeletePlotWhenWindowCloses(plot);
  plot->SetPlotDefaults();
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  plot->SetProperty(1923, 1);
  plot->SetXAxisTitle(si ? "Grain Size in millimeters" : "Grain Size in inches");
  plot->SetYAxisTitle("Percent Finer by particle size - %");
  plot->SetMainTitle(kTitle);
  plot->SetProperty(PlotProperty::kYRangeType, kFixedRange);
  plot->SetProperty(PlotProperty::kYRangeMin, kLowestPercent);
  plot->SetProperty(PlotProperty::kYRangeMax, kHighestPercent);
  plot->m_menu.SetMenuID(kPlotMenu);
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
  // The redraw comes last so that it covers the line types, legend and axis settings made above.
  plot.RedrawPlot();
}

// Keeps no record of earlier calls, so showing it once per plot is up to the caller.
void ShowZeroSizeMessage() {
  ZovCalcs::ShowMessageBox(
      "Data contains an x value of zero.  The data can not be plotted on a log-linear scale.");
}

}  // namespace Profiles
