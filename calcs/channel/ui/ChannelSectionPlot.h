// The plot window of a channel's cross section with its computed water surface, in the
// project's units.
#pragma once

#include "calcs/channel/ChannelCalcs.h"

class EPlot;

// Draws the channel as last computed; its plot lives until its window closes. Null for
// a channel type that has no drawing.
EPlot* PlotChannelSection(const ChannelCalcs::EChannelCalcs& channel);
