// The window of a semi-log gradation plot: grain size on a logarithmic axis (in, or mm
// in SI) against percent finer from 0 to 100, with the program's plot menu. The riprap
// class plot and the gradation dialogs' plots share it.
#pragma once

#include <QRect>

class EPlot;
class EPlotData;

namespace Profiles {

// A top-level plot window in the rectangle with the titles in the project's units; the
// plot lives until its window closes. Null when no window could be made.
EPlot* OpenGradationPlotWindow(const QRect& rect);
// Pushes the data into the plot, draws every set as a line, shows the legend and redraws
// on the logarithmic size axis.
void ShowGradationPlotData(EPlot& plot, const EPlotData& data);
// Tells the user that a size of zero cannot be drawn; once per plot.
void ShowZeroSizeMessage();

}  // namespace Profiles
