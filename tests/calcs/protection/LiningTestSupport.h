// What the lining tests share: a prismatic channel handed to a lining directly, and a
// relative comparison.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningBaseCalcs.h"
#include "tests/common/TestSupport.h"

namespace LiningTest {

using TestSupport::ExpectNear;

// A trapezoid (Z > 0) or rectangle (Z = 0) of bottom width B (ft) and side slope Z at
// depth y (ft), slope S and flow Q (cfs), handed over as the lining calculator does.
inline void HandOverTrapezoid(LiningCalcs::ELiningBaseCalcs& lining, double b, double z, double y,
                              double s, double q) {
  const double area = b * y + z * y * y;
  const double topWidth = b + 2.0 * z * y;
  const double perimeter = b + 2.0 * y * std::sqrt(1.0 + z * z);
  lining.SetChannelInput(b, z, z, s, y, q, z > 0.0);
  lining.SetChannelHydraulics(topWidth, perimeter, area / perimeter, q / area, area);
  lining.m_geometryComputed = true;
}

// A trapezoidal channel analysis of bottom width b (ft), side slope z, slope s and flow q
// (cfs), with the n of 0.035 it starts the lining's iteration from.
inline void MakeTrapezoid(ChannelCalcs::EChannelCalcs& channel, double b, double z, double s,
                          double q) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(b);
  channel.SetSideSlope1(z);
  channel.SetSideSlope2(z);
  channel.SetLongSlope(s);
  channel.SetFlow(q);
  channel.SetManningsN(0.035);
}

// A cross-section channel analysis: a 4-ft flat bottom between 3H:1V banks 3 ft high, n
// 0.035 throughout, slope 0.02 and a flow of 50 cfs.
inline void MakeCrossSection(ChannelCalcs::EChannelCalcs& channel) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.02);
  channel.SetFlow(50.0);
  channel.GetCrossSection().stations = {0.0, 9.0, 13.0, 22.0};
  channel.GetCrossSection().elevations = {3.0, 0.0, 0.0, 3.0};
  channel.GetCrossSection().mannings = {0.035, 0.035, 0.035};
  channel.GetCrossSection().slope = 0.02;
}

}  // namespace LiningTest
