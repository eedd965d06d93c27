// Intensities that follow a known IDF curve exactly, for the tests of the curve fit.
#pragma once

#include <cmath>

#include "calcs/hydrology/IDFInputCalcs.h"

namespace HydrologyTest {

// The period's 5- to 60-minute intensities (in/hr) from i = a / (t + b)^m.
inline void SetIntensitiesFromCurve(IDFInputCalcs::EIDFInterval& period, double a, double b,
                                    double m) {
  const double t[5] = {5, 10, 15, 30, 60};
  double* const values[5] = {&period.m_min5, &period.m_min10, &period.m_min15, &period.m_min30,
                             &period.m_min60};
  for (int j = 0; j < 5; ++j) {
    *values[j] = a / std::pow(t[j] + b, m);
  }
}

}  // namespace HydrologyTest
