// A rational analysis whose time of concentration ends in a pipe given its depth, shared by
// the engine's, the dialog's and the report's tests of the flow optimisation.
#pragma once

#include <cmath>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/calcs/hydrology/TimeWorkedCases.h"

namespace HydrologyTest {

// A circular pipe flowing at its given depth (the flow computed from the depth).
inline ChannelCalcs::EChannelCalcs PipeAtDepth(double diameter, double depth) {
  ChannelCalcs::EChannelCalcs pipe;
  pipe.SetChannelType(ChannelCalcs::CIRCULAR);
  pipe.SetPipeDiameter(diameter);
  pipe.SetChannelDepth(depth);
  pipe.SetLongSlope(0.008);
  pipe.SetManningsN(0.011);
  pipe.SetSolveFor(0);
  return pipe;
}

// Manning's velocity of a full pipe, R = D / 4:
//   V = 1.486 / n R^(2/3) S^(1/2)  ->  D 1.25 ft, n 0.011, S 0.008: 5.564 ft/s
inline double FullPipeVelocity(double diameter) {
  return 1.486 / 0.011 * std::pow(diameter / 4.0, 2.0 / 3.0) * std::sqrt(0.008);
}

// The pipe's segment runs 479 ft at S 0.008: Tt = 479 / 60 / 5.564 = 1.435 min.
constexpr double kPipeLength = 479.0;  // ft

// C 0.315 on 43.36 acres, the 10-year curve fitted to intensities of i = 42 / (t + 10)^0.8;
// the worked sheet and shallow flow (20.312 min), then the local pipe of the given diameter
// flowing full at 1.25 ft. With the 15-in pipe: Tc = 21.747 min, i = 2.642 in/hr and
// Q = 0.315 x 2.642 x 43.36 x 43560 / 43200 = 36.4 cfs, which that pipe cannot carry.
inline RationalCalcs::ERationalCalcs PipeSegmentCase(double diameter = 1.25) {
  RationalCalcs::ERationalCalcs rational;
  rational.SetName("North Basin");
  rational.m_runoffCoef = 0.315;
  rational.m_area = 43.36;
  IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 42.0, 10.0, 0.8);
  idf.m_idfInput.m_var[0] = 2;
  idf.m_curveIndex = 4;
  idf.m_timeSpecIDF = true;
  rational.m_useIDFCalc = true;
  TimeOfConcentration::ETimeOfConcentration& time = idf.m_timeOfConcentration;
  time.m_sheetFlow = TimeWorkedCases::WorkedSheet();
  time.m_shallowFlow = TimeWorkedCases::WorkedShallow();
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  channel.m_topElevation = 100.0 + 0.008 * kPipeLength;
  channel.m_bottomElevation = 100.0;
  channel.m_length = kPipeLength;
  channel.m_localChannel = PipeAtDepth(diameter, 1.25);
  channel.PullFromLocalChannel();
  idf.UpdateTimeOfConcentration();
  rational.m_timeOfConc = idf.GetTimeOfConcentration();
  idf.m_timeConc = rational.m_timeOfConc;
  return rational;
}

}  // namespace HydrologyTest
