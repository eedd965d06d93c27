// Verification of the horizontal-grade inlet calculator: a deck 34 ft wide at a cross
// slope of 0.02, C 0.9, i 7.3 in/hr, n 0.016 and an allowable top width of 10 ft.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/channel/NoSlopeInletCalc.h"

class NoSlopeCalcSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    NoSlopeCalc::ENoSlopeCalc calc;
    calc.m_runoffC = 0.9;
    calc.m_rainfallIntensity = 7.3;
    calc.m_deckWidth = 34.0;
    calc.m_crossSlope = 0.02;
    calc.m_manningsN = 0.016;
    calc.m_topWidth = 10.0;
    const bool status = calc.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(calc.GetMinInletPerimeter(), 4.78, 0.01);
    TS_ASSERT_DELTA(calc.GetMaxInletSpacing(), 257.51, 0.01);
    TS_ASSERT_DELTA(calc.GetDischarge(), 1.32, 0.01);
    TS_ASSERT_DELTA(calc.GetApproxTravelTime(), 1.28, 0.01);
  }
};
