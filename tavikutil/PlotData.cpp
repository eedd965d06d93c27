/*
 * Keeps a plot's values in one row per set and copies them into a chart's numbered properties.
 * Initialize fixes the sizes that the setters check their indexes against, so it has to run before
 * them. UpdatePlotFromData then flattens the rows into single arrays, ordered set by set.
 */
#include "tavikutil/PlotData.h"

#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {
bool Within(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}
}  // namespace

void EPlotData::Initialize(int sets, int pointsPerSet, int kind) {
  // A negative size becomes 0, since assign would convert it to a huge unsigned count.
  sets = sets < 0 ? 0 : sets;
  pointsPerSet = pointsPerSet < 0 ? 0 : pointsPerSet;
  m_sets = sets;
  m_points = pointsPerSet;
  m_kind = kind;
  m_names.assign(sets, " ");
  m_colors.assign(sets, MUcolor(0, 255, 0));
  m_y.assign(sets, std::vector<double>(pointsPerSet, kNoValue));
  if (kind == kXYPairs) {
    m_x.assign(sets, std::vector<double>(pointsPerSet, kNoValue));
    m_labels.assign(sets, std::vector<std::string>(pointsPerSet));
  } else if (kind == kBars) {
    // Bars have one label row shared by all sets, while pairs have a row for each set.
    m_labels.assign(1, std::vector<std::string>(pointsPerSet));
  }
}

void EPlotData::SetDataForPoint(int set, int point, double x, double y) {
  // Both rows are checked before either is written, so a point never gets an x without its y.
  if (Within(set, m_x.size()) && Within(point, m_x[set].size()) && Within(set, m_y.size()) &&
      Within(point, m_y[set].size())) {
    m_x[set][point] = x;
    m_y[set][point] = y;
  }
}

void EPlotData::SetDataForBar(int set, int bar, double value) {
  if (Within(set, m_y.size()) && Within(bar, m_y[set].size())) {
    m_y[set][bar] = value;
  }
}

void EPlotData::SetCurveName(int set, const std::string& name) {
  if (Within(set, m_names.size())) {
    m_names[set] = name;
  }
}

void EPlotData::SetPointLabel(int set, int point, const std::string& label) {
  if (Within(set, m_labels.size()) && Within(point, m_labels[set].size())) {
    m_labels[set][point] = label;
  }
}

void EPlotData::SetBarPointLabel(int bar, const std::string& label) {
  if (!m_labels.empty() && Within(bar, m_labels[0].size())) {
    m_labels[0][bar] = label;
  }
}

void EPlotData::SetSubsetColor(int set, const MUcolor& color) {
  if (Within(set, m_colors.size())) {
    m_colors[set] = color;
  }
}

void EPlotData::ClearChartData(PlotChart* chart) const {
  chart->SetNumber(kPoints, 0);
  chart->SetNumber(kSubsets, 0);
  chart->SetArray(kXData, nullptr, 0, 0);
  chart->SetArray(kYData, nullptr, 0, 0);
}

void EPlotData::UpdatePlotFromData(PlotChart* chart) const {
  if (chart == nullptr) {
    return;
  }
  if (m_sets == 0) {
    // A chart that already has no subsets or no points is left as it is, including its legend
    // items.
    if (chart->GetNumber(kSubsets) != 0 && chart->GetNumber(kPoints) != 0) {
      const std::int32_t none = -1;
      chart->SetItem(kLegendSubsets, 0, &none, 4);
      ClearChartData(chart);
    }
  } else if ((!m_x.empty() || !m_labels.empty()) && !m_y.empty()) {
    // SetItem grows an array but doesn't shrink it, so values from a larger data set would remain
    // past the new end.
    ClearChartData(chart);
    // Labels and names of an earlier, larger data set must not stay behind.
    chart->SetArray(kSubsetLabels, nullptr, 0, 0);
    chart->SetArray(kPointLabels, nullptr, 0, 0);
    chart->SetNumber(kSubsets, m_sets);
    chart->SetNumber(kPoints, m_points);
    for (int i = 0; i < m_sets; ++i) {
      if (!m_colors.empty()) {
        // The default colour (0, 255, 0) gives 256 x 255 = 65280; the fourth byte isn't passed on.
        const std::uint32_t colour = m_colors[i].Value();
        chart->SetItem(kSubsetColors, i, &colour, 4);
      }
      chart->SetTextItem(kSubsetLabels, i, m_names[i]);
      for (int j = 0; j < m_points; ++j) {
        // With 3 points per set, point 2 of set 1 goes to item 1 x 3 + 2 = 5.
        const int k = i * m_points + j;
        // Rows left from an earlier kind may be shorter than this data set.
        if (Within(i, m_x.size()) && Within(j, m_x[i].size())) {
          chart->SetItem(kXData, k, &m_x[i][j], 8);
        }
        // For bars only set 0 has a row here, so the labels fill just the first items.
        if (Within(i, m_labels.size()) && Within(j, m_labels[i].size())) {
          chart->SetTextItem(kPointLabels, k, m_labels[i][j]);
        }
        // Initialize sized the y rows to exactly these counts, so no index check is needed. Points
        // never set are written too, which keeps later items in their places.
        chart->SetItem(kYData, k, &m_y[i][j], 8);
      }
    }
  }
  // Runs for an empty data set as well, so the mode follows the current start value.
  chart->SetNumber(kDateTimeMode, m_dateTimeStart == kDateTimeUnset ? 0 : 1);
}
