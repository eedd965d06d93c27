// The reference channel that the engine, dialog and plot tests share.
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

}  // namespace ChannelReferenceCases
