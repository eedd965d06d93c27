// The semi-logarithmic gradation plot of riprap classes: each class a closed band from
// its upper curve back along its lower curve, sizes in the project's units.
#pragma once

#include <QPoint>
#include <vector>

#include "calcs/profiles/RiprapClass.h"
#include "tavikutil/PlotColor.h"

class EPlot;

namespace Profiles {

// Opens the plot window of the classes, in list order, with its top-left corner at the
// point; the plot lives until its window closes. Null when no window could be made.
EPlot* ShowRiprapClassPlot(const std::vector<ERiprapClass>& classes, const QPoint& topLeft);
// The colour of a plot set: red, magenta, blue, green, yellow and orange, each further
// round of six one step darker (50 off each component, at least 0), from the fourth
// round on three steps darker. A negative set takes the first colour.
MUcolor GetPlotSubsetColor(int subset);

}  // namespace Profiles
