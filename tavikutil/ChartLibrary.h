// The module that draws, exports and prints charts with Qt's chart, vector-image and print
// libraries. Those libraries take a large share of the program's start-up to load and
// bind, and most runs draw no chart: the module is loaded when the first chart is made.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class ChartDrawing;
class EPlot;
class PlotChart;
class QWidget;

class ChartLibrary {
 public:
  virtual ~ChartLibrary() = default;

  // The module, loaded on the first call; null, after telling the user once why, when it
  // cannot be loaded.
  static ChartLibrary* Get();

  // A drawing for the chart, made a child of it.
  virtual ChartDrawing* CreateDrawing(PlotChart& chart) = 0;
  // The widget drawn as a vector image (SVG bytes) of the size, under the title.
  virtual QByteArray RenderSvg(QWidget& drawn, const QSize& size, const QString& title) = 0;
  // Asks for a printer and prints the plot on it: 1 when printed, 0 otherwise.
  virtual int Print(const EPlot& plot) = 0;
};

// The module's one entry point, found by this name.
extern "C" ChartLibrary* TavikChartLibrary();
