// The chart library's module: charts drawn with Qt Charts, exported as vector images with
// Qt SVG and printed with Qt Print Support.
#include <QBuffer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "tavikutil/ChartLibrary.h"
#include "tavikutil/Plot.h"
#include "tavikutil/charts/ChartView.h"

namespace {

class QtChartLibrary : public ChartLibrary {
 public:
  ChartDrawing* CreateDrawing(PlotChart& chart) override { return new ChartView(chart); }

  QByteArray RenderSvg(QWidget& drawn, const QSize& size, const QString& title) override {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // A pixel of the chart is a CSS pixel.
    generator.setResolution(96);
    generator.setTitle(title);
    QPainter painter(&generator);
    drawn.render(&painter);
    painter.end();
    return buffer.data();
  }

  int Print(const EPlot& plot) override {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) {
      return 0;
    }
    return plot.PrintTo(printer) ? 1 : 0;
  }
};

}  // namespace

extern "C" ChartLibrary* TavikChartLibrary() {
  static QtChartLibrary library;
  return &library;
}
