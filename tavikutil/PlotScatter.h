// A plot of points without lines.
#pragma once

#include "tavikutil/Plot.h"

class EPlotScatter : public EPlot {
 public:
  // A plot without a chart.
  EPlotScatter() = default;
  // A plot in a window of its own, or inside the parent window, as for EPlot (no hint).
  EPlotScatter(int chartType, const char* title, const QRect* rect, bool topLevel);
  EPlotScatter(int chartType, const char* title, int plotId, int windowKey, QWidget* parent);

  // Points without lines and no fitted curve; false without a chart.
  bool SetPlotDefaults() override;
};
