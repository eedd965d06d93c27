// Verification of the IDF curve fit: intensities made from a known curve
// i = 100 / (t + 10)^0.8 are fitted back to that curve.
#pragma once

#include <cxxtest/TestSuite.h>

#include <cmath>

#include "calcs/hydrology/IDFInputCalcs.h"

class IDFInputCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    const double durations[5] = {5, 10, 15, 30, 60};  // min
    double intensities[5];
    for (int j = 0; j < 5; ++j) {
      intensities[j] = 100.0 / std::pow(durations[j] + 10.0, 0.8);
    }
    double a = 0.0;
    double b = 0.0;
    double m = 0.0;
    IDFInputCalcs::FitIDFCurve(intensities, 0.001, a, b, m);
    TS_ASSERT_DELTA(a, 100.0, 0.01);
    TS_ASSERT_DELTA(b, 10.0, 0.001);
    TS_ASSERT_DELTA(m, 0.8, 0.0001);
  }
};
