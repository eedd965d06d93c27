// Verification of the curb and gutter calculator: nineteen worked cases, run in order on
// one calculator. Each computes the flow from the spread, the spread from the flow and
// then the whole calculation, on grade and in a sag, for every grate type and for curb
// openings and combination inlets.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/channel/CurbCalcs.h"

class CurbCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    CurbCalcs::ECurbCalcs curb;
    // SL, Sx, defined, Sw, n, W, Q, T, location, inlet, grate, clogging, Wg, Lg, L, opening,
    // then the expected area, Qi, Qb, V, Vo, E, Pe, grate depth and computed grate depth.
    const double sw = 0.1966666;
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 3, 0, 1, 1, 0, 0, 1.6, 2.362,
              5.138, 4.689, 3.796, 0.314, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 4, 0, 1, 1, 0, 0, 1.6, 2.246,
              5.253, 4.689, 3.282, 0.299, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 5, 0, 1, 1, 0, 0, 1.6, 2.246,
              5.253, 4.689, 3.282, 0.299, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 6, 0, 1, 1, 0, 0, 1.6, 2.107,
              5.393, 4.689, 2.663, 0.281, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 7, 0, 1, 1, 0, 0, 1.6, 2.045,
              5.455, 4.689, 2.39, 0.273, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 0, 0, 1, 1, 0, 0, 1.6, 2.563,
              4.937, 4.689, 5.656, 0.342, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 1, 0, 1, 1, 0, 0, 1.6, 2.165,
              5.334, 4.689, 2.924, 0.288, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 0, 2, 0, 1, 1, 0, 0, 1.6, 2.512,
              4.988, 4.689, 4.461, 0.335, 0, 0, 0);
    for (int grateType : {3, 4, 5, 6, 7, 0, 1, 2}) {
      CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 2, 7.5, 8.338, 1, 0, grateType, 30, 2, 4, 0, 9,
                1.376, 0, 0, 0, 0, 0, 5.6, 0, 0.584);
    }
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 3, 0, 0, 1, 1, 1, 0, 1.6, 2.563,
              4.937, 4.689, 0, 0.3417, 0, 0, 0);
    CheckCase(curb, 0.03, 0.03, true, sw, 0.02, 1, 7.5, 10.054, 0, 4, 0, 0, 1, 1, 1, 0, 1.6, 2.563,
              4.937, 4.689, 0, 0.3417, 0, 0, 0);
    CheckCase(curb, 0.01, 0.02, true, 0.083, 0.016, 2, 1.963, 8, 0, 1, 0, 0, 0, 0, 10, 0, 0.766,
              1.853, 0.109, 2.562, 0, 0.944, 0, 0, 0);
  }

  // Sets the case's inputs, computes and compares within 0.001. Only the values the case
  // computes are compared: on grade the flows, velocity and efficiency; in a sag the
  // effective perimeter and the depth; for a grate the splash-over velocity.
  void CheckCase(CurbCalcs::ECurbCalcs& a_curb, double a_longslope, double a_pavementslope,
                 bool a_definegutterslope, double a_gutterslope, double a_mannings,
                 double a_gutterwidth, double a_designflow, double a_spreadwidth, int a_location,
                 int a_inlettype, int a_gratetype, double a_clogging, double a_gratewidth,
                 double a_gratelength, double a_inletlength, double a_opening, double a_flowarea,
                 double a_interceptedflow, double a_bypassflow, double a_velocity,
                 double a_splashvelocity, double a_efficiency, double a_effPerimeter,
                 double a_grateDepth, double a_computedGrateDepth) {
    (void)a_grateDepth;
    a_curb.SetGutterSlope(a_gutterslope);
    a_curb.SetManningsN(a_mannings);
    a_curb.SetDefineGutterSlope(a_definegutterslope);
    a_curb.SetLongSlope(a_longslope);
    a_curb.SetPavementSlope(a_pavementslope);
    a_curb.SetGutterWidth(a_gutterwidth);
    a_curb.SetFlow(a_designflow);
    a_curb.SetSpreadWidth(a_spreadwidth);
    a_curb.SetGrateWidth(a_gratewidth);
    a_curb.SetLocation(a_location);
    a_curb.SetInletType(a_inlettype);
    a_curb.SetGrateLength(a_gratelength);
    a_curb.SetGrateType(a_gratetype);
    a_curb.SetInletLength(a_inletlength);
    if (a_location == CurbCalcs::kInSag) {
      a_curb.SetOpening(a_opening);
      a_curb.SetPercentClogging(a_clogging);
    }
    // Results of the previous case must not pass for this one's.
    a_curb.ClearResults();
    a_curb.SetUnknown(CurbCalcs::kFlowFromSpread);

    bool status = a_curb.ComputeGutter();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_curb.GetFlow(), a_designflow, 0.001);

    a_curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
    status = a_curb.ComputeGutter();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_curb.GetSpreadWidth(), a_spreadwidth, 0.001);

    status = a_curb.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_curb.GetFlowArea(), a_flowarea, 0.001);
    if (a_location != CurbCalcs::kInSag) {
      TS_ASSERT_DELTA(a_curb.GetInterceptedFlow(), a_interceptedflow, 0.001);
      TS_ASSERT_DELTA(a_curb.GetBypassFlow(), a_bypassflow, 0.001);
      TS_ASSERT_DELTA(a_curb.GetVelocity(), a_velocity, 0.001);
    }
    if (a_inlettype == CurbCalcs::kGrate) {
      TS_ASSERT_DELTA(a_curb.GetSplashOverVelocity(), a_splashvelocity, 0.001);
    }
    if (a_location != CurbCalcs::kInSag) {
      TS_ASSERT_DELTA(a_curb.GetEfficiency(), a_efficiency, 0.001);
      return;
    }
    TS_ASSERT_DELTA(a_curb.GetEffPerimeter(), a_effPerimeter, 0.001);
    TS_ASSERT_DELTA(a_curb.GetComputedGrateDepth(), a_computedGrateDepth, 0.001);
  }
};
