// The time of concentration's worked cases, shared by the engine's and the dialogs' tests.
#pragma once

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/hydrology/TimeOfConcentration.h"

namespace TimeWorkedCases {

using ChannelCalcs::EChannelCalcs;
using TimeOfConcentration::ETimeOfConcentration;
using TimeOfConcentration::ETimeShallowFlow;
using TimeOfConcentration::ETimeSheetFlow;

// HDS-2 Eq. 2.6 and 2.7 by hand:
//   sheet:   0.42 / sqrt(3.5) (0.24 * 100 / sqrt(0.01))^0.8 = 18.0046 min
//   shallow: V = 33 * 0.619 * sqrt(0.005) = 1.44441 ft/s; Tt = 200 / 60 / V = 2.30775 min
inline ETimeSheetFlow WorkedSheet(double top = 101.0, double bottom = 100.0) {
  ETimeSheetFlow sheet;
  sheet.m_topElevation = top;
  sheet.m_bottomElevation = bottom;
  sheet.m_length = 100.0;
  sheet.m_mannings = 0.24;
  sheet.m_p2 = 3.5;
  return sheet;
}

inline ETimeShallowFlow WorkedShallow() {
  ETimeShallowFlow shallow;
  shallow.m_topElevation = 100.0;
  shallow.m_bottomElevation = 99.0;
  shallow.m_length = 200.0;
  shallow.m_k = 0.619;
  return shallow;
}

// Both segments of the worked case, channel flow off: 20.31238 min in all.
inline ETimeOfConcentration WorkedRecord() {
  ETimeOfConcentration record;
  record.m_sheetFlow = WorkedSheet();
  record.m_shallowFlow = WorkedShallow();
  record.m_enableChannelFlow = false;
  return record;
}

// A trapezoidal channel: bottom 4 ft, sides 3H:1V, S 0.005, n 0.03, 20 cfs.
inline EChannelCalcs Trapezoid() {
  EChannelCalcs channel;
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(3.0);
  channel.SetSideSlope2(3.0);
  channel.SetLongSlope(0.005);
  channel.SetManningsN(0.03);
  channel.SetFlow(20.0);
  return channel;
}

}  // namespace TimeWorkedCases
