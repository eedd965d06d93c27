/*
 * Turns a plain plot into a bar chart once the base constructor has made the chart: both
 * constructors run SetPlotDefaults, which writes a few chart properties and then sets up the menu.
 */
#include "tavikutil/PlotBar.h"

#include "tavikutil/PlotProperties.h"

namespace {
// Every basic menu item but Axis Titles, Legend and View Values.
constexpr int kBarMenuFlags = -269;
}  // namespace

EPlotBar::EPlotBar(int chartType, const char* title, const QRect* rect, bool topLevel)
    : EPlot(chartType, title, rect, topLevel, false) {
  EPlotBar::SetPlotDefaults();
}

EPlotBar::EPlotBar(int chartType, const char* title, int plotId, int windowKey, QWidget* parent)
    : EPlot(chartType, title, plotId, windowKey, parent) {
  EPlotBar::SetPlotDefaults();
}

bool EPlotBar::SetPlotDefaults() {
  if (GetHwnd() == nullptr) {
    return false;
  }
  SetProperty(PlotProperty::kFitMethod, PlotProperty::kMethodBars);
  SetProperty(2240, 2);
  SetProperty(2617, 0);
  SetProperty(PlotProperty::kSubsetColors, 1, MUcolor::FromValue(65536));
  // -269 is ~(4 + 8 + 256), so three flag bits are clear.
  pmSetUpBasicMenus(m_menu, kBarMenuFlags);
  return true;
}
