// A plot that runs along in time: one subset of a fixed number of points, each new point
// pushing the oldest out. Its x values may be dates.
#pragma once

#include "tavikutil/Plot.h"

class EPlotRealtime : public EPlot {
 public:
  // A plot in a window of its own, or inside the parent window, as for EPlot (no hint).
  EPlotRealtime(int chartType, const char* title, const QRect* rect, bool topLevel);
  EPlotRealtime(int chartType, const char* title, int plotId, int windowKey, QWidget* parent);

  // One subset of ten points, x values plain numbers, and a menu without Axis Titles and
  // Legend; false without a chart.
  bool SetPlotDefaults() override;

  // From now on the x values handed to AppendPoint are dates (days since 30 December
  // 1899), drawn on a date axis.
  void XdataIsDateTime(bool isDateTime);
  bool IsXDateTime() const { return m_xIsDateTime; }
  void SetXAxisTicksAsIntegers();
  // The point becomes the last one; the oldest leaves. The chart is redrawn.
  void AppendPoint(double x, double y);
  // The number of points kept; the plot is cleared.
  void SetNumberOfPoints(int count);
  // Every point becomes a gap.
  void ClearPlot();

 private:
  bool m_xIsDateTime = false;
};

// A date (days since 30 December 1899, time of day as the fraction) as the chart places
// it: the same day count, read to the second, and with the time running forward from
// the day's start also before 1900. A date that is no calendar date becomes a gap.
double ChartDateFromVariantTime(double date);
