// Verification of the rational method: one basin with an entered intensity, whose peak
// flow needs the unit conversion of the rational formula (C i A 43560 / 43200).
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/hydrology/RationalCalcs.h"

class RationalCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    RationalCalcs::ERationalCalcs rational;
    CheckRationalCase(rational, 0.7, 6.0, 5.0, 2.0, 21.175);
  }

  void CheckRationalCase(RationalCalcs::ERationalCalcs& a_rational, double runoffCoef,
                         double intensity, double area, double timeOfConc, double a_Q) {
    a_rational.m_runoffCoef = runoffCoef;
    a_rational.SetIntensity(intensity);
    a_rational.m_area = area;
    a_rational.m_timeOfConc = timeOfConc;
    a_rational.m_idfCalc.m_timeConc = timeOfConc;
    const bool status = a_rational.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_rational.GetFlow(), a_Q, 0.01);
  }
};
