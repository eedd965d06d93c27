// The data of a plot as its owner fills it: sets (the chart's subsets) of x/y points
// with names, point labels and colours, pushed to a chart in one pass. Points never
// written keep the value -9999, which the chart leaves out.
#pragma once

#include <string>
#include <vector>

#include "tavikutil/PlotColor.h"

class PlotChart;

class EPlotData {
 public:
  // Kinds: x/y pairs with a label per point, or values only (bars) with one label row.
  static constexpr int kXYPairs = 0;
  static constexpr int kBars = 1;

  void Initialize(int sets, int pointsPerSet, int kind);
  int GetNumSets() const { return m_sets; }
  int GetPointsPerSet() const { return m_points; }

  // Indexes outside the sizes given by Initialize are ignored.
  void SetDataForPoint(int set, int point, double x, double y);
  void SetDataForBar(int set, int bar, double value);
  void SetCurveName(int set, const std::string& name);
  void SetPointLabel(int set, int point, const std::string& label);
  void SetBarPointLabel(int bar, const std::string& label);
  void SetSubsetColor(int set, const MUcolor& color);
  // The start of a date-time x axis.
  void UseDateTime(double start) { m_dateTimeStart = start; }

  // Rewrites the chart's counts, names, colours, labels and data; nothing for a null
  // chart. The caller redraws.
  void UpdatePlotFromData(PlotChart* chart) const;

  const std::vector<std::vector<double>>& XRows() const { return m_x; }
  const std::vector<std::vector<double>>& YRows() const { return m_y; }
  const std::vector<std::string>& CurveNames() const { return m_names; }
  const std::vector<std::vector<std::string>>& PointLabels() const { return m_labels; }
  const std::vector<MUcolor>& Colors() const { return m_colors; }

 private:
  static constexpr double kDateTimeUnset = -9999999.0;
  void ClearChartData(PlotChart* chart) const;

  double m_dateTimeStart = kDateTimeUnset;
  int m_points = 0;
  int m_sets = 0;
  int m_kind = kXYPairs;
  std::vector<std::vector<double>> m_x;
  std::vector<std::vector<double>> m_y;
  std::vector<std::string> m_names;
  std::vector<std::vector<std::string>> m_labels;
  std::vector<MUcolor> m_colors;
};
