// What draws a chart's model on the screen. The chart library's module makes it
// (ChartLibrary), so that Qt's chart libraries are loaded when the first chart is made,
// not at every start of the program.
#pragma once

#include <QRectF>

#include "tavikutil/PlotChart.h"

class QWidget;

class ChartDrawing {
 public:
  virtual ~ChartDrawing() = default;

  // The drawing's widget: a child of its chart that fills it and leaves the mouse to it.
  virtual QWidget* Widget() = 0;
  // Draws the chart's model afresh; the scales the axes were given.
  virtual PlotChart::Scales Rebuild() = 0;
  // The plot area, in the chart's pixels.
  virtual QRectF PlotArea() const = 0;
};
