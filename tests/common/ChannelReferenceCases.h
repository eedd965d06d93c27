// The reference channels that the engine, dialog, plot and report tests share.
#pragma once

#include "calcs/channel/ChannelCalcs.h"

namespace ChannelReferenceCases {

// The reference channel of the verification suite: Q = 50 cfs, S = 0.02, n = 0.014,
// B = 2 ft, Z1 = Z2 = 1.5, D = 4 ft, no lining in use, permissible shear 0.15 lb/ft².
inline ChannelCalcs::EChannelCalcs ReferenceChannel(int type) {
  ChannelCalcs::EChannelCalcs channel;
  channel.SetChannelType(type);
  channel.SetSideSlope1(1.5);
  channel.SetSideSlope2(1.5);
  channel.SetChannelWidth(2.0);
  channel.SetPipeDiameter(4.0);
  channel.SetLongSlope(0.02);
  channel.SetManningsN(0.014);
  channel.SetFlow(50.0);
  channel.SetShearStress(0.15);
  return channel;
}

// The cross section (0, 10), (10, 0), (20, 10) ft, n 0.03, S = 0.01, with the flow given:
// 1844.1 cfs fills it to 12 ft, 2 ft above its top; 15.73 cfs to 2 ft.
inline ChannelCalcs::EChannelCalcs TenFootVSection(double flow) {
  ChannelCalcs::EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.01);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(3);
  section.stations = {0, 10, 20};
  section.elevations = {10, 0, 10};
  section.mannings = {0.03, 0.03, 0};
  section.slope = 0.01;
  channel.SetSolveFor(1);
  channel.SetFlow(flow);
  return channel;
}

}  // namespace ChannelReferenceCases
