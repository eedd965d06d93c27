// A channel given as a cross section that the riprap, lining and drop-inlet tests share:
// a 5.497 ft bottom with 1:1 banks up 1.542 ft, then banks of 7.905:1 to 3 ft, n 0.0241
// throughout, carrying 85.47 cfs. On a slope of 0.005 it runs 2.198 ft deep at 4.299 ft/s,
// 18.95 ft wide; on 0.01, 1.846 ft deep and 13.385 ft wide (Manning's equation over the
// whole section, worked by hand to within 0.001). Its hidden trapezoid fields hold a
// 10 ft bottom and side slopes of 4 and 3, which no reader of the section may take.
#pragma once

#include "calcs/channel/ChannelCalcs.h"

namespace SectionChannelCase {

inline constexpr double kFlow = 85.47;        // cfs
inline constexpr double kFirstSlope = 0.005;  // ft/ft
inline constexpr double kFirstDepth = 2.198;  // ft
inline constexpr double kFirstVelocity = 4.299;
inline constexpr double kFirstTopWidth = 18.95;
inline constexpr double kSecondSlope = 0.01;
inline constexpr double kSecondDepth = 1.846;
inline constexpr double kSecondTopWidth = 13.385;
// The hand calculation's values are rounded to 0.001; the section's solve settles closer.
inline constexpr double kHandTolerance = 0.001;

inline void SetSectionChannel(ChannelCalcs::EChannelCalcs& channel, double slope) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetChannelWidth(10.0);
  channel.SetSideSlope1(4.0);
  channel.SetSideSlope2(3.0);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.pointCount = 6;
  section.ResizeLists(6);
  section.stations = {0.0, 11.525, 13.067, 18.564, 20.106, 31.631};
  section.elevations = {3.0, 1.542, 0.0, 0.0, 1.542, 3.0};
  section.mannings.assign(6, 0.0241);
  channel.SetManningsN(0.0241);
  channel.SetLongSlope(slope);
  channel.SetFlow(kFlow);
  channel.SetSolveFor(1);
}

}  // namespace SectionChannelCase
