// The Qt chart view and chart that a plot's chart is drawn on, for tests that look at its
// series, axes and legend. The view fills the chart from its top left corner.
#pragma once

#include <QChart>
#include <QChartView>

#include "tavikutil/PlotChart.h"

inline QChartView* DrawingView(const PlotChart* chart) {
  return chart != nullptr ? qobject_cast<QChartView*>(chart->DrawingWidget()) : nullptr;
}

inline QChart* DrawnChart(const PlotChart* chart) {
  QChartView* const view = DrawingView(chart);
  return view != nullptr ? view->chart() : nullptr;
}
