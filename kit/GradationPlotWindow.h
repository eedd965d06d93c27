// The window of a semi-logarithmic gradation plot, which the riprap class plot, the
// gradation dialogs' plots and the filter design's plot share: grain size in the
// project's units (in, or mm in SI) on a log axis against a percent finer from 0 to 100,
// with the program's plot menu.
#pragma once

#include <QRect>
#include <string>

class EPlot;
class EPlotData;

namespace Profiles {

// The title and percent axis of a gradation by particle size.
inline constexpr char kSemiLogGradationTitle[] = "Semi-log Gradation Plot";
inline constexpr char kPercentFinerBySize[] = "Percent Finer by particle size - %";

// A new plot window at the rectangle with the title, the size axis titled in the
// project's units and the percent axis titled percentTitle; the plot is deleted when its
// window closes. Null when no window could be made.
EPlot* OpenGradationPlotWindow(const char* title, const std::string& percentTitle,
                               const QRect& rect);
// Hands the data to the plot, one solid line per set, shows the legend and the log size
// axis, and redraws it.
void ShowGradationPlotData(EPlot& plot, const EPlotData& data);
// Tells the user that a size of zero cannot be drawn on the log axis.
void ShowZeroSizeMessage();
// Says, the first time a plot meets one (reported false), that a size of 0 cannot be
// placed on the log axis; true for a size of 0.
bool ReportZeroSize(double size, bool& reported);

}  // namespace Profiles
