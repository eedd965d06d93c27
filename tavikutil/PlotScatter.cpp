/*
 * Sets up a plot that shows its points without joining lines. Both constructors that take a chart
 * type build the EPlot first and then apply the defaults, which need the chart to exist already.
 */
#include "tavikutil/PlotScatter.h"

#include "tavikutil/PlotProperties.h"

EPlotScatter::EPlotScatter(int chartType, const char* title, const QRect* rect, bool topLevel)
    : EPlot(chartType, title, rect, topLevel, false) {
  EPlotScatter::SetPlotDefaults();
}

EPlotScatter::EPlotScatter(int chartType, const char* title, int plotId, int windowKey,
                           QWidget* parent)
    : EPlot(chartType, title, plotId, windowKey, parent) {
  EPlotScatter::SetPlotDefaults();
}

bool EPlotScatter::SetPlotDefaults() {
  if (GetHwnd() == nullptr) {
    return false;
  }
  // Each pair is a property number and its value; the loop below sends them in this order. The
  // first one selects the points-only plotting method.
  static const int kDefaults[][2] = {{PlotProperty::kFitMethod, PlotProperty::kMethodPoints},
                                     {3081, 2},
                                     {3279, 0},
                                     {3274, 0},
                                     {3287, 0},
                                     {3288, 0},
                                     {3281, 0},
                                     {3272, 0},
                                     {3254, 0},
                                     {3022, 0},
                                     {3648, 0}};
  for (const auto& setting : kDefaults) {
    SetProperty(setting[0], setting[1]);
  }
  return true;
}
