// A channel analysis set to a hand-worked compound ground line at one n, as the channel,
// dialog and report tests give it.
#pragma once

#include "calcs/channel/ChannelCalcs.h"
#include "tests/common/CompoundSectionHand.h"

namespace CompoundSectionHand {

// A cross section over the ground line with every station at n, the flow given.
inline void MakeSection(ChannelCalcs::EChannelCalcs& channel, const GroundLine& ground, double n,
                        double slope, double flow) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetSolveForIndex(1);
  channel.SetLongSlope(slope);
  channel.SetFlow(flow);
  channel.SetManningsN(n);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(ground.stations.size()));
  section.stations = ground.stations;
  section.elevations = ground.elevations;
  section.mannings.assign(ground.stations.size(), n);
  section.slope = slope;
}

}  // namespace CompoundSectionHand
