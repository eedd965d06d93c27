// A bar chart: each subset's values stand as bars on zero.
#pragma once

#include "tavikutil/Plot.h"

class EPlotBar : public EPlot {
 public:
  // A plot in a window of its own, or inside the parent window, as for EPlot (no hint).
  EPlotBar(int chartType, const char* title, const QRect* rect, bool topLevel);
  EPlotBar(int chartType, const char* title, int plotId, int windowKey, QWidget* parent);

  // Bars, the second subset's colour, and a menu without Axis Titles, Legend and View
  // Values; false without a chart.
  bool SetPlotDefaults() override;
};
