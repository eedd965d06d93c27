// Verification of the weir calculator: for each of the seven weir types, the
// coefficient that setting the type gives, the head computed from a flow of 100 cfs
// over a 5 ft crest, and the flow computed back from that head.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/channel/WeirCalcs.h"

class WeirCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    WeirCalcs::EWeirCalcs weir;
    // One weir throughout: each case starts from what the one before left.
    CheckWeirType(weir, 0, 5.0, 100.0, 3.466, 3.1);
    CheckWeirType(weir, 1, 5.0, 100.0, 3.28, 3.367);
    CheckWeirType(weir, 2, 5.0, 100.0, 4.373, 2.5);
    CheckWeirType(weir, 3, 5.0, 100.0, 5.449, 1.443);
    CheckWeirType(weir, 4, 5.0, 100.0, 6.223, 1.035);
    CheckWeirType(weir, 5, 5.0, 100.0, 8.346, 0.497);
    CheckWeirType(weir, 6, 5.0, 100.0, 6.31, 1.0);
  }

  // Head from flow, then flow back from the expected head.
  //   a_length (ft), a_flow (cfs), a_head (ft, expected), a_coeff (expected)
  void CheckWeirType(WeirCalcs::EWeirCalcs& a_weir, int weirType, double a_length, double a_flow,
                     double a_head, double a_coeff) {
    a_weir.SetWeirType(weirType);
    if (weirType == WeirCalcs::kUserVNotch) {
      a_weir.SetCoeff(a_coeff);
    }
    a_weir.SetLength(a_length);
    a_weir.SetFlow(a_flow);
    a_weir.SetSolveFor(1);
    bool status = a_weir.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_weir.GetHead(), a_head, 0.001);
    TS_ASSERT_DELTA(a_weir.GetCoeff(), a_coeff, 0.001);
    a_weir.SetHead(a_head);
    a_weir.SetSolveFor(0);
    status = a_weir.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_weir.GetFlow(), a_flow, 1.0);
  }
};
