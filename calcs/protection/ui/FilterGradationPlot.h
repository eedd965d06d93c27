// The semi-logarithmic plot of the gradation curves of a filter design: the riprap, each
// granular layer and the soil (geotextiles have no gradation of their own), sizes in the
// project's units.
#pragma once

#include <QPoint>

#include "calcs/protection/FilterCalcs.h"

class EPlot;

// Opens the plot window with its top-left corner at the point; the plot lives until its
// window closes. Null when no window could be made. A size of 0, which a log axis cannot
// place, is left out of its curve and reported once.
EPlot* PlotFilterGradationCurves(RiprapCalcs::FilterCalcs::EFilterCalcs& set,
                                 const QPoint& topLeft);
