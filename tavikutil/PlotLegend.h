// The legend of a plot: whether and where it is shown, which subsets it lists, or a
// list of custom entries that replace the subsets.
#pragma once

#include <string>
#include <vector>

#include "tavikutil/PlotColor.h"

class EPlot;

// One custom legend entry: colour, text and the chart's symbol number.
class EPlotLegendAnnot {
 public:
  MUcolor GetColor() const { return m_color; }
  void SetColor(const MUcolor& color) { m_color = color; }
  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }
  int GetSymbol() const { return m_symbol; }
  void SetSymbol(int symbol) { m_symbol = symbol; }

 private:
  MUcolor m_color;
  std::string m_text;
  int m_symbol = 0;
};

class EPlotLegend {
 public:
  // Legend locations (the chart's number 3082).
  static constexpr int kTop = 0;
  static constexpr int kBottom = 1;
  static constexpr int kLeft = 2;
  static constexpr int kRight = 3;

  void SetPlot(EPlot* plot) { m_plot = plot; }
  // The next DisplaySubset first rebuilds the visibility list from the chart.
  void Reset() { m_resetPending = true; }
  void DisplaySubset(int subset, bool show);
  void UseCustomLegends(const std::vector<EPlotLegendAnnot>& entries);
  // Location -1 keeps the stored one.
  void ShowLegend(bool show, int location);
  // Sends the legend content again; shown and location stay as they are.
  void RefreshLegend();

  bool IsShown() const { return m_shown; }
  bool IsCustom() const { return m_custom; }
  int GetLocation() const { return m_location; }
  const std::vector<unsigned char>& GetSubsetVisibility() const { return m_visibility; }

 private:
  void ClearCustomEntries();

  bool m_shown = false;
  bool m_custom = false;
  bool m_resetPending = true;
  EPlot* m_plot = nullptr;
  int m_location = kBottom;
  std::vector<unsigned char> m_visibility;
  std::vector<EPlotLegendAnnot> m_entries;
};
