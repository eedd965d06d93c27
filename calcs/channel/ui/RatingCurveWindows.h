// The windows of a channel's rating curves: one plot window per curve, the swept flow
// or depth on the y axis, in the project's units, staggered on the screen.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/RatingCurves.h"

class EPlot;

// One window per curve, in curve order; the counter places them (left 15 and top 30
// pixels further per window) and counts the windows opened. Returns their plots.
std::vector<EPlot*> OpenRatingCurveWindows(const std::vector<ChannelCalcs::ERatingCurve>& curves,
                                           bool flowGiven, int& plotCounter);

// One curve window of the points (x, y); its plot lives until its window closes.
EPlot* MakeCurvePlot(const std::vector<double>& x, const std::vector<double>& y,
                     const std::string& title, const std::string& yTitle, const std::string& xTitle,
                     int& plotCounter);
