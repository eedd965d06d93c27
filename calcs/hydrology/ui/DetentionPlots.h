// The two plots of a detention basin, each in a window of its own. The plot list owns
// every plot from its creation and frees it when its window closes, so the windows stay
// open after the dialog that made them; the plots show the basin as it was when they
// were made. Values are stored in U.S. customary units and plotted in SI when the
// project is.
#pragma once

#include "calcs/hydrology/DetentionCalcs.h"

class EPlot;
class QPoint;

namespace DetentionPlots {

// "Storage Discharge Curves": the outflow rating (blue, discharge on the bottom x axis)
// and the storage (red, on an x axis of its own at the top) against elevation; without
// a defined outflow curve the storage alone, on the bottom axis. Null when no window
// could be made.
EPlot* PlotStorageDischargeCurves(const DetentionCalcs::EDetentionCalcs& basin);

// "Routed Hydrographs": the inflow (blue) and the routed (red) hydrographs as the series
// hold them, in a window whose top left corner is at topLeft (screen coordinates), with
// the program's plot menu. Null when no window could be made.
EPlot* PlotRoutedHydrographs(const DetentionCalcs::EDetentionCalcs& basin, const QPoint& topLeft);

}  // namespace DetentionPlots
