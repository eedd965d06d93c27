// The ditch of the drop-inlet reference cases that the engine, dialog and report tests
// share.
#pragma once

#include "calcs/channel/ChannelCalcs.h"

namespace DitchReferenceCases {

// Trapezoidal, 6:1 side slopes, n 0.03, the bottom width (ft) and slope given, the depth
// computed from a design flow of 9.9 cfs.
inline void SetReferenceDitch(ChannelCalcs::EChannelCalcs& channel, double bottomWidth,
                              double slope) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetSideSlope1(6.0);
  channel.SetSideSlope2(6.0);
  channel.SetChannelWidth(bottomWidth);
  channel.SetLongSlope(slope);
  channel.SetManningsN(0.03);
  channel.SetFlow(9.9);
  channel.SetSolveFor(1);
}

}  // namespace DitchReferenceCases
