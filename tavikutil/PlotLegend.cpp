/*
 * Keeps the legend state of one plot and writes it into the plot's chart as properties.
 * DisplaySubset and UseCustomLegends change only the stored state; a later ShowLegend or
 * RefreshLegend carries it to the chart. Custom entries go out as colours, symbols and texts under
 * a common index, with -1 in the subset list; otherwise the subset list is built from the
 * visibility flags.
 */
#include "tavikutil/PlotLegend.h"

#include "tavikutil/Plot.h"
#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

// The first call after Reset starts with every subset hidden, so naming one subset drops the
// others until they are named too. With 4 subsets, showing subset 2 gives the flags 0, 0, 1, 0.
void EPlotLegend::DisplaySubset(int subset, bool show) {
  if (subset < 0) {
    return;
  }
  if (m_resetPending) {
    PlotChart* const chart = m_plot != nullptr ? m_plot->GetHwnd() : nullptr;
    const long long subsets = chart != nullptr ? chart->GetNumber(kSubsets) : 0;
    m_visibility.assign(static_cast<std::size_t>(subsets > 0 ? subsets : 0), 0);
    m_resetPending = false;
  }
  if (static_cast<std::size_t>(subset) >= m_visibility.size()) {
    // Subsets in the gap become hidden: growing from 4 flags for subset 6 adds 4 and 5 as 0.
    m_visibility.resize(subset + 1, 0);
  }
  m_visibility[subset] = show ? 1 : 0;
}

// An empty list counts as custom too, and the subsets are then not listed.
void EPlotLegend::UseCustomLegends(const std::vector<EPlotLegendAnnot>& entries) {
  m_visibility.clear();
  m_entries = entries;
  m_custom = true;
}

// The caller must have checked the plot and its chart. Only the chart's arrays are emptied;
// m_entries stays for the next time the legend is sent.
void EPlotLegend::ClearCustomEntries() {
  PlotChart* const chart = m_plot->GetHwnd();
  chart->SetArray(kLegendTexts, nullptr, 0, 0);
  chart->SetArray(kLegendColors, nullptr, 0, 0);
  chart->SetArray(kLegendSymbols, nullptr, 0, 0);
}

void EPlotLegend::ShowLegend(bool show, int location) {
  // Stored before the chart is looked up, so the location is kept even without a chart or when
  // hiding.
  if (location != -1) {
    m_location = location;
  }
  PlotChart* const chart = m_plot != nullptr ? m_plot->GetHwnd() : nullptr;
  if (chart == nullptr) {
    return;
  }
  const std::int32_t none = -1;
  if (!show) {
    m_shown = false;
    ClearCustomEntries();
    chart->SetArray(kLegendSubsets, &none, 1, 4);
    return;
  }
  m_shown = true;
  if (m_custom) {
    for (std::size_t d = 0; d < m_entries.size(); ++d) {
      const std::uint32_t colour = m_entries[d].GetColor().FullValue();
      const std::int32_t symbol = m_entries[d].GetSymbol();
      chart->SetItem(kLegendColors, static_cast<int>(d), &colour, 4);
      chart->SetItem(kLegendSymbols, static_cast<int>(d), &symbol, 4);
      chart->SetTextItem(kLegendTexts, static_cast<int>(d), m_entries[d].GetText());
    }
    chart->SetArray(kLegendSubsets, &none, 1, 4);
  } else {
    const long long subsets = chart->GetNumber(kSubsets);
    std::vector<std::int32_t> listed;
    // A shorter list than before must not keep the old entries.
    chart->SetArray(kLegendSubsets, nullptr, 0, 0);
    for (int s = 0; s < subsets; ++s) {
      // A subset beyond the visibility list (added after it was built) is shown.
      if (m_visibility.empty() || static_cast<std::size_t>(s) >= m_visibility.size() ||
          m_visibility[s] != 0) {
        listed.push_back(s);
      }
    }
    // The listed subsets are packed without gaps: flags 1, 0, 1 put subset 0 in item 0 and subset
    // 2 in item 1.
    for (std::size_t c = 0; c < listed.size(); ++c) {
      chart->SetItem(kLegendSubsets, static_cast<int>(c), &listed[c], 4);
    }
  }
  chart->SetNumber(kLegendLocation, m_location);
}

void EPlotLegend::RefreshLegend() {
  PlotChart* const chart = m_plot != nullptr ? m_plot->GetHwnd() : nullptr;
  if (chart == nullptr) {
    return;
  }
  ClearCustomEntries();
  const std::int32_t none = -1;
  if (m_custom) {
    for (std::size_t d = 0; d < m_entries.size(); ++d) {
      const std::uint32_t colour = m_entries[d].GetColor().Value();
      const std::int32_t symbol = m_entries[d].GetSymbol();
      chart->SetItem(kLegendColors, static_cast<int>(d), &colour, 4);
      // An empty text is not sent; the clearing above has already removed any earlier text at this
      // index.
      if (!m_entries[d].GetText().empty()) {
        chart->SetTextItem(kLegendTexts, static_cast<int>(d), m_entries[d].GetText());
      }
      chart->SetItem(kLegendSymbols, static_cast<int>(d), &symbol, 4);
    }
    chart->SetItem(kLegendSubsets, 0, &none, 4);
    return;
  }
  const long long subsets = chart->GetNumber(kSubsets);
  // Counts the items written, while s counts the subsets, so hidden subsets leave no gap.
  std::int32_t c = 0;
  for (std::int32_t s = 0; s < subsets; ++s) {
    if (m_visibility.empty()) {
      chart->SetItem(kLegendSubsets, 0, &none, 4);
    } else if (static_cast<std::size_t>(s) >= m_visibility.size() || m_visibility[s] != 0) {
      chart->SetItem(kLegendSubsets, c++, &s, 4);
    }
  }
}
