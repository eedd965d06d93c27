// Verification of the channel analysis: 18 reference channels, each solved for the
// depth from a flow of 50 cfs and then for the flow at that depth.
#pragma once

#include <cxxtest/TestSuite.h>

#include <vector>

#include "calcs/channel/ChannelCalcs.h"

// Builds a table of expected hydraulic results and runs each row through one shared channel object
// twice. The inputs are loaded afresh before each solve, because Compute writes the solved depth
// or flow back into the object. Both solves must then agree with the same expected geometry,
// critical flow and shear values.
class ChannelCalcsTestSuite : public CxxTest::TestSuite {
  // Rows are brace-initialised by position, so a field that is moved or inserted shifts the values
  // in the rows below.
  struct ReferenceCase {
    int channelType;
    int lining;
    double permShear;  // lb/ft²
    double depth, area, wettedPerimeter, velocity, topWidth, maxShear;
    double critDepth, critTopWidth, critVelocity, critSlope, stability;
  };

  // Z1 = Z2 = 1.5, B = 2 ft, S = 0.02, n = 0.014, D = 4 ft, Q = 50 cfs, no lining in use.
  static void SetInputs(ChannelCalcs::EChannelCalcs& channel, const ReferenceCase& c) {
    channel.SetChannelType(c.channelType);
    channel.SetLiningType(c.lining);
    channel.SetSideSlope1(1.5);
    channel.SetSideSlope2(1.5);
    channel.SetChannelWidth(2.0);
    channel.SetChannelDepth(c.depth);
    channel.SetLongSlope(0.02);
    channel.SetManningsN(0.014);
    channel.SetPipeDiameter(4.0);
    channel.SetFlow(50.0);
    channel.SetShearStress(c.permShear);
  }

  static void AssertResults(const ChannelCalcs::EChannelCalcs& a_channel, const ReferenceCase& c) {
    TS_ASSERT_DELTA(a_channel.GetFlowArea(), c.area, 0.01);
    TS_ASSERT_DELTA(a_channel.GetWettedPerimeter(), c.wettedPerimeter, 0.01);
    TS_ASSERT_DELTA(a_channel.GetVelocity(), c.velocity, 0.01);
    TS_ASSERT_DELTA(a_channel.GetTopWidth(), c.topWidth, 0.001);
    TS_ASSERT_DELTA(a_channel.GetCritDepth(), c.critDepth, c.critDepth * 0.01);
    TS_ASSERT_DELTA(a_channel.GetCritVelocity(), c.critVelocity, 0.1);
    // The added .01 keeps the tolerance usable for mild slopes: at 0.00329 it is 0.1 · 0.01329 ≈
    // 0.0013.
    TS_ASSERT_DELTA(a_channel.GetCritSlope(), c.critSlope, (c.critSlope + .01) * 0.1);
    TS_ASSERT_DELTA(a_channel.GetCritTopWidth(), c.critTopWidth, c.critTopWidth * 0.1);
    TS_ASSERT_DELTA(a_channel.GetCalcMaxShearStress(), c.maxShear, 0.001);
    TS_ASSERT_DELTA(a_channel.GetStabilityFactor(), c.stability, 0.1);
  }

 public:
  void testClass() {
    const double shears[15] = {0.15, 0.45, 0.6, 0.85, 1.45, 1.55, 2, 3.7,
                               2.1,  1,    0.6, 0.35, 2,    4,    4};
    // Permissible shear over the maximum shear γ·y·S: for the first row, 62.4 · 1.144 · 0.02 =
    // 1.428 and 0.15 / 1.428 = 0.105.
    const double stabilities[15] = {0.105, 0.316, 0.421, 0.5952, 1.0154, 1.0854, 1.404, 2.597,
                                    1.474, 0.702, 0.421, 0.246,  1.404,  2.808,  2.808};
    std::vector<ReferenceCase> cases;
    for (int lining = 0; lining < 15; ++lining) {
      // Only the permissible shear and the stability factor vary with the lining here; n stays at
      // 0.014, so the depth and geometry are the same in these rows.
      cases.push_back({0, lining, shears[lining], 1.144, 4.252, 6.125, 11.759, 5.4315, 1.428, 1.776,
                       7.329, 6.034, 0.00329, stabilities[lining]});
    }
    cases.push_back(
        {1, 0, 0.15, 2.148, 4.297, 6.297, 11.637, 2, 2.681, 2.687, 2, 9.302, 0.01171, 0.056});
    cases.push_back(
        {2, 0, 0.15, 1.679, 4.23, 6.055, 11.819, 5.038, 2.096, 2.332, 6.996, 6.127, 0.003, 0.072});
    cases.push_back({3, 0, 0.15, 1.4065, 3.944, 5.078, 12.6764, 3.82, 1.7553, 2.121, 3.993, 7.388,
                     0.00462, 0.0855});

    ChannelCalcs::EChannelCalcs a_channel;
    for (const ReferenceCase& c : cases) {
      SetInputs(a_channel, c);
      a_channel.SetSolveFor(1);
      bool status = a_channel.Compute();
      TS_ASSERT(status == true);
      TS_ASSERT_DELTA(a_channel.GetChannelDepth(), c.depth, 0.001);
      AssertResults(a_channel, c);

      // Puts back the tabulated depth in place of the solved one. Its rounding to 0.001 ft moves
      // the trapezoid's flow by about 0.04 cfs, within the 0.1 allowed below.
      SetInputs(a_channel, c);
      a_channel.SetSolveFor(0);
      status = a_channel.Compute();
      TS_ASSERT(status == true);
      TS_ASSERT_DELTA(a_channel.GetFlow(), 50.0, 0.1);
      AssertResults(a_channel, c);
      // The permissible shear is an input, so it must come through both solves unchanged.
      TS_ASSERT_DELTA(a_channel.GetShearStress(), c.permShear, 0.001);
    }
  }
};
