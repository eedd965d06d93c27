// Draws the semi-log gradation plots of the gradation dialogs from the plot data that
// the engine computes.
#pragma once

#include <QPoint>

#include "calcs/gradation/GradationPlotData.h"

class EPlot;
class EPlotData;

namespace WolmanCountDlg {

// Opens a 500 x 500 plot window of the curves with its top-left corner at the point; a
// size of zero is reported once. Null when no window could be made.
// The curves as plot data: one subset per curve with its points, name and colour.
void FillGradationPlotData(const WolmanCountCalcs::GradationPlotData& data, EPlotData& plotData);

EPlot* ShowGradationPlot(const WolmanCountCalcs::GradationPlotData& data, const QPoint& topLeft);

}  // namespace WolmanCountDlg
