#include "kit/DialogPlots.h"

#include <QRect>
#include <optional>

#include "tavikutil/Plot.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotWindow.h"

namespace {

// The popup window that shows the chart; null for a chart in a tab or on a canvas.
QWidget* PopupOf(const PlotChart* chart) {
  return chart != nullptr ? qobject_cast<CPlotWindowTop*>(chart->window()) : nullptr;
}

}  // namespace

void CDialogPlots::Add(int key, EPlot* plot) {
  if (plot != nullptr && plot->GetHwnd() != nullptr) {
    m_charts[key].emplace_back(plot->GetHwnd());
  }
}

void CDialogPlots::Replace(int key, EPlot* plot) {
  std::optional<QRect> place;
  for (const QPointer<PlotChart>& chart : m_charts[key]) {
    if (const QWidget* popup = PopupOf(chart); popup != nullptr && !popup->isHidden() && !place) {
      place = popup->geometry();
    }
  }
  Close(key);
  Add(key, plot);
  if (QWidget* popup = plot != nullptr ? PopupOf(plot->GetHwnd()) : nullptr; popup && place) {
    popup->setGeometry(*place);
  }
}

bool CDialogPlots::IsOpen(int key) const {
  const auto found = m_charts.find(key);
  if (found == m_charts.end()) {
    return false;
  }
  // A window that the user closed is gone for good, even before it is deleted.
  for (const QPointer<PlotChart>& chart : found->second) {
    if (chart != nullptr && !chart->window()->isHidden()) {
      return true;
    }
  }
  return false;
}

void CDialogPlots::Close(int key) {
  // Closing a window frees its plot and chart, so the list is taken first.
  const std::vector<QPointer<PlotChart>> charts = std::move(m_charts[key]);
  m_charts.erase(key);
  for (const QPointer<PlotChart>& chart : charts) {
    if (chart != nullptr) {
      ClosePlotHostOfChart(chart);
    }
  }
}
