/*
 * Turns the engine's gradation curves into a plot window. ShowGradationPlot opens the window
 * first, then reports a size of zero, and last fills a local EPlotData through
 * FillGradationPlotData and hands it to the window.
 */
#include "calcs/gradation/ui/GradationPlot.h"

#include <QRect>
#include <cstddef>

#include "kit/GradationPlotWindow.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"

namespace WolmanCountDlg {
namespace {

constexpr int kPlotSize = 500;

}  // namespace

void FillGradationPlotData(const WolmanCountCalcs::GradationPlotData& data, EPlotData& plotData) {
  const int sets = static_cast<int>(data.curves.size());
  // The plot data is sized for all curves before any point is set; a curve with fewer than
  // PointsPerCurve() points sets only its own.
  plotData.Initialize(sets, data.PointsPerCurve(), EPlotData::kXYPairs);
  for (int set = 0; set < sets; ++set) {
    const WolmanCountCalcs::GradationCurve& curve = data.curves[static_cast<std::size_t>(set)];
    for (std::size_t point = 0; point < curve.sizes.size(); ++point) {
      plotData.SetDataForPoint(set, static_cast<int>(point), curve.sizes[point],
                               curve.percents[point]);
    }
    plotData.SetCurveName(set, curve.name);
    plotData.SetSubsetColor(set, MUcolor(curve.colour.red, curve.colour.green, curve.colour.blue));
  }
}

EPlot* ShowGradationPlot(const WolmanCountCalcs::GradationPlotData& data, const QPoint& topLeft) {
  EPlot* plot = Profiles::OpenGradationPlotWindow(Profiles::kSemiLogGradationTitle,
                                                  Profiles::kPercentFinerBySize,
                                                  QRect(topLeft, QSize(kPlotSize, kPlotSize)));
  // Without a window the message about a zero size is left out too, and the caller gets null.
  if (plot == nullptr) {
    return nullptr;
  }
  if (data.hasZeroSize) {
    Profiles::ShowZeroSizeMessage();
  }
  EPlotData plotData;
  FillGradationPlotData(data, plotData);
  Profiles::ShowGradationPlotData(*plot, plotData);
  return plot;
}

}  // namespace WolmanCountDlg
