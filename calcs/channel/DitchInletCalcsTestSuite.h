// Verification of the drop-inlet calculator: five worked cases run in order on one
// calculator, each starting from what the previous one left. A trapezoidal ditch with 6:1
// side slopes, n 0.03 and 9.9 cfs carries a 2 ft by 2 ft grate of type 0: on grade in a
// ditch wider than the grate and in one as wide, in a sag, in a sag with the block flag,
// and with the block (berm) computed on grade.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/channel/DitchInletCalcs.h"

class DitchInletCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    DitchInletCalcs::EDitchInletCalcs ditchInlet;
    // The approach velocities belong to the channel's own normal-depth solution.
    const double velocityCase1 = 3.277;
    const double velocityCase2 = 3.933;
    CheckCase(ditchInlet, 0, 6, 3.9, 0.02, 0.03, 9.9, 0, 0, 0, 2.0, 2.0, false, 0.456, 0, 0, 0, 0,
              0, 0, 0, 0, 0, 0, 3.243, 6.657, velocityCase1, 8.129, 0.328);
    CheckCase(ditchInlet, 0, 6, 2.0, 0.03, 0.03, 9.9, 0, 0, 0, 2.0, 2.0, false, 0.502, 0, 0, 0, 0,
              0, 0, 0, 0, 0, 0, 5.838, 4.062, velocityCase2, 8.129, 0.59);
    CheckCase(ditchInlet, 0, 6, 2.0, 0.03, 0.03, 9.9, 1, 0, 0, 2.0, 2.0, false, 0.502, 8.0, 8.0,
              3.6, 3.6, 0.554, 8.65, 0, 0, 0, 0, 0, 0, velocityCase2, 0, 1.0);
    CheckCase(ditchInlet, 0, 6, 2.0, 0.03, 0.03, 9.9, 1, 0, 0, 2.0, 2.0, true, 0.502, 8.0, 8.0, 3.6,
              3.6, 0.554, 8.65, 0.241, 0.584, 0.742, 0.742, 0, 0, velocityCase2, 0, 1.0);
    CheckCase(ditchInlet, 0, 6, 2.0, 0.03, 0.03, 9.9, 0, 0, 0, 2.0, 2.0, true, 0.502, 8.0, 8.0, 3.6,
              3.6, 0.554, 8.65, 0.241, 0.584, 0.742, 0.742, 0, 0, velocityCase2, 0, 1.0);
  }

  // Sets the case's channel and grate, computes and compares within 0.001: the channel
  // always; in a sag or with the block the grate's sag results, the block's only on grade;
  // otherwise the flows and velocities on grade; the efficiency in every case.
  void CheckCase(DitchInletCalcs::EDitchInletCalcs& a_ditchInlet, int a_channelType,
                 double a_sideSlope, double a_bottomWidth, double a_longSlope, double a_mannings,
                 double a_designFlow, int a_location, int a_grateType, double a_clogging,
                 double a_grateWidth, double a_grateLength, bool a_computeBlock,
                 double a_channelDepth, double a_perimeter, double a_effPerimeter,
                 double a_flowarea, double a_effArea, double a_computedGrateDepth,
                 double a_computedTopWidth, double a_velocityHead, double a_depthAtBlock,
                 double a_specificEnergy, double a_blockHeight, double a_interceptedflow,
                 double a_bypassflow, double a_velocity, double a_splashvelocity,
                 double a_efficiency) {
    a_ditchInlet.SetChannelData(a_channelType, a_sideSlope, a_sideSlope, a_bottomWidth, a_longSlope,
                                a_mannings, a_designFlow, 0);
    a_ditchInlet.SetGrateWidth(a_grateWidth);
    a_ditchInlet.SetGrateLength(a_grateLength);
    a_ditchInlet.SetComputeBlockHeight(a_computeBlock);
    a_ditchInlet.SetLocation(a_location);
    a_ditchInlet.SetGrateType(a_grateType);
    const bool sagResults = a_location == DitchInletCalcs::kInSag || a_computeBlock;
    if (sagResults) {
      a_ditchInlet.SetPercentClogging(a_clogging);
    }

    const bool status = a_ditchInlet.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_ditchInlet.GetChannelFlow(), a_designFlow, 0.001);
    TS_ASSERT_DELTA(a_ditchInlet.GetChannelDepth(), a_channelDepth, 0.001);
    if (sagResults) {
      TS_ASSERT_DELTA(a_ditchInlet.GetPerimeter(), a_perimeter, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetEffPerimeter(), a_effPerimeter, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetFlowAreaOnSag(), a_flowarea, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetEffFlowAreaOnSag(), a_effArea, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetComputedGrateDepth(), a_computedGrateDepth, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetComputedTopWidth(), a_computedTopWidth, 0.001);
      if (a_computeBlock && a_location != DitchInletCalcs::kInSag) {
        TS_ASSERT_DELTA(a_ditchInlet.GetComputedVelocityHead(), a_velocityHead, 0.001);
        TS_ASSERT_DELTA(a_ditchInlet.GetComputedDepthAtBlock(), a_depthAtBlock, 0.001);
        TS_ASSERT_DELTA(a_ditchInlet.GetComputedSpecificEnergy(), a_specificEnergy, 0.001);
        TS_ASSERT_DELTA(a_ditchInlet.GetComputedBlockHeight(), a_blockHeight, 0.001);
      }
    } else {
      TS_ASSERT_DELTA(a_ditchInlet.GetInterceptedFlow(), a_interceptedflow, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetBypassFlow(), a_bypassflow, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetChannelVelocity(), a_velocity, 0.001);
      TS_ASSERT_DELTA(a_ditchInlet.GetSplashOverVelocity(), a_splashvelocity, 0.001);
    }
    TS_ASSERT_DELTA(a_ditchInlet.GetEfficiency(), a_efficiency, 0.001);
  }
};
