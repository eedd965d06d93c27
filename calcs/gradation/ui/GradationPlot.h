// Draws the semi-log gradation plots of the gradation dialogs from the plot data that
// the engine computes.
#pragma once

#include <QPoint>

#include "calcs/gradation/GradationPlotData.h"

class EPlot;

namespace WolmanCountDlg {

// Opens a 500 x 500 plot window of the curves with its top-left corner at the point; a
// size of zero is reported once. Null when no window could be made.
EPlot* ShowGradationPlot(const WolmanCountCalcs::GradationPlotData& data, const QPoint& topLeft);

}  // namespace WolmanCountDlg
