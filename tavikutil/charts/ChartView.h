// A chart's model drawn with Qt Charts: titles, axes (a logarithmic or date x axis, a
// second x axis at the top), each subset's lines, points or bars, the legend, and a
// dashed line across the plot.
#pragma once

#include <QChartView>

#include "tavikutil/ChartDrawing.h"

class ChartView : public QChartView, public ChartDrawing {
 public:
  explicit ChartView(PlotChart& owner);

  QWidget* Widget() override;
  PlotChart::Scales Rebuild() override;
  QRectF PlotArea() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The last subset's own x axis, at the top.
  class QAbstractAxis* AddTopXAxis();
  // Whether x values are dates, and an x value as the drawn series holds it.
  bool IsDateTimeX() const;
  double SeriesX(double x) const;
  // Each answers whether it put an entry in the legend.
  bool AddSubsetSeries(int subset, class QAbstractAxis* xAxis, class QAbstractAxis* yAxis);
  bool AddBarSeries(int subset, class QAbstractAxis* xAxis, class QAbstractAxis* yAxis);
  bool AddCustomLegendEntries(class QAbstractAxis* xAxis, class QAbstractAxis* yAxis);
  void AddXORLine(class QAbstractAxis* xAxis, class QAbstractAxis* yAxis);
  // The legend where its location says; a row of entries at the top or bottom wider than
  // the chart would cut every entry's text ("CL..."), so the entries then stand in a
  // column at the right, where each shows whole.
  void PlaceLegend();
  // A side legend wider than the share of the chart that its layout gives it (which would
  // elide its entries, "Riprap Grada...") is placed by hand in a margin as wide as its
  // longest entry.
  void KeepSideLegendWhole(Qt::Alignment alignment);
  static QSizeF SideLegendSize(const class QLegend& legend);

  const PlotChart& m_owner;
  // The scales of the drawing being built.
  PlotChart::Scales m_scales;
};
