// The window of a semi-logarithmic gradation plot, which the riprap class plot and the
// filter design's plot share: grain size in the project's units on a log axis against a
// percent finer.
#pragma once

#include <QRect>
#include <string>

class EPlot;
class EPlotData;

namespace Profiles {

// A new plot window at the rectangle with the title, the size axis titled in the
// project's units and the percent axis titled percentTitle; the plot is deleted when its
// window closes. Null when no window could be made.
EPlot* OpenGradationPlotWindow(const char* title, const std::string& percentTitle,
                               const QRect& rect);
// Hands the data to the plot, one solid line per set, shows the legend and the log size
// axis, and redraws it.
void ShowGradationPlotData(EPlot& plot, const EPlotData& data);
// Says, the first time a plot meets one (reported false), that a size of 0 cannot be
// placed on the log axis; true for a size of 0.
bool ReportZeroSize(double size, bool& reported);

}  // namespace Profiles
