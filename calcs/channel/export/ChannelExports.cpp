// The two functions that outside programs load from the korvane_channel library to
// compute one channel without a project or a window. Only these two are exported.
#include <cstdint>
#include <cstring>

#include "calcs/channel/ChannelCalcs.h"

#define KORVANE_EXPORT __attribute__((visibility("default")))

extern "C" {

// Computes the depth from the flow (computeFlow false) or the flow from the depth of a
// trapezoidal, rectangular, triangular or circular channel, quietly.
//   channelType (0-3), z1, z2 (H:1V), width, diameter (ft), slope (ft/ft), n,
//   depth (ft) and flow (cfs) in and out; wettedPerimeter, hydRadius (ft),
//   velocity (ft/s), topWidth (ft) out. On failure nothing is written.
KORVANE_EXPORT bool ComputeChannelWithConst(bool* computeFlow, std::int32_t* channelType,
                                            double* z1, double* z2, double* width, double* diameter,
                                            double* slope, double* mannings, double* depth,
                                            double* flow, double* wettedPerimeter,
                                            double* hydRadius, double* velocity, double* topWidth) {
  // A caller's flag may hold any byte; nonzero means true.
  unsigned char flagByte = 0;
  std::memcpy(&flagByte, computeFlow, 1);

  ChannelCalcs::EChannelCalcs channel;
  channel.SetSolveFor(flagByte != 0 ? 0 : 1);
  channel.SetChannelType(*channelType);
  channel.SetSideSlope1(*z1);
  channel.SetSideSlope2(*z2);
  channel.SetChannelWidth(*width);
  channel.SetPipeDiameter(*diameter);
  channel.SetLongSlope(*slope);
  channel.SetManningsN(*mannings);
  channel.SetChannelDepth(*depth);
  channel.SetFlow(*flow);
  if (!channel.Calculate(true)) {
    return false;
  }
  *depth = channel.GetChannelDepth();
  *flow = channel.GetFlow();
  *wettedPerimeter = channel.GetWettedPerimeter();
  *hydRadius = channel.GetHydRadius();
  *velocity = channel.GetVelocity();
  *topWidth = channel.GetTopWidth();
  return true;
}

// The same with every value passed by value: only the success flag comes back.
KORVANE_EXPORT bool ComputeChannel(bool computeFlow, std::int32_t channelType, double z1, double z2,
                                   double width, double diameter, double slope, double mannings,
                                   double depth, double flow, double wettedPerimeter,
                                   double hydRadius, double velocity, double topWidth) {
  return ComputeChannelWithConst(&computeFlow, &channelType, &z1, &z2, &width, &diameter, &slope,
                                 &mannings, &depth, &flow, &wettedPerimeter, &hydRadius, &velocity,
                                 &topWidth);
}

}  // extern "C"
