// Verification of the NOAA Atlas 2 regional equations of the IDF input data: the 2- and
// 100-year 1-hour intensities of 38 state and region cases, checked against values
// worked by hand from the atlas equations.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/hydrology/IDFInputCalcs.h"

// Runs a table of state and region cases through one IDF input object and compares two computed
// one-hour intensities with expected figures. Each row passes through the same helper, which loads
// the inputs, has the regional equations set, computes the curves and then reads the results from
// the object. Because the object is shared by all rows, the helper must overwrite each input that
// varies between them.
class RationalIDFNOAACalcsTestSuite : public CxxTest::TestSuite {
 public:
  // CxxTest runs methods whose names begin with "test", so this one is the entry point and the
  // helper below runs only through its calls.
  void testClass() {
    IDFInputCalcs::EIDFInputCalcs idfNOAA;
    // state, region, VAR1 ... VAR7, expected 2-year and 100-year 60-minute intensity
    CheckNOAACase(idfNOAA, 4, 0, 0.1, 0.18, 0.2, 0.38, 0, 0, 54, 0.08, 0.71);
    CheckNOAACase(idfNOAA, 4, 1, 0.1, 0.18, 0.2, 0.38, 0, 0, 54, 0.06, 0.38);
    CheckNOAACase(idfNOAA, 10, 0, 0.08, 0.12, 0.18, 0.28, 0, 0, 60, 0.08, 0.58);
    CheckNOAACase(idfNOAA, 10, 1, 0.08, 0.12, 0.18, 0.28, 0, 0, 60, 0.12, 0.48);
    CheckNOAACase(idfNOAA, 10, 2, 0.08, 0.12, 0.18, 0.28, 0, 0, 60, 0.26, 1.47);
    CheckNOAACase(idfNOAA, 2, 0, 1.1, 2.4, 2.4, 6, 0, 0, 35, 0.58, 2.04);
    CheckNOAACase(idfNOAA, 2, 1, 1.1, 2.4, 2.4, 6, 0, 0, 35, 0.46, 1.22);
    CheckNOAACase(idfNOAA, 2, 2, 1.1, 2.4, 2.4, 6, 0, 0, 35, 0.41, 1.02);
    CheckNOAACase(idfNOAA, 2, 3, 1.1, 2.4, 2.4, 6, 0, 0, 35, 0.48, 1.29);
    CheckNOAACase(idfNOAA, 5, 0, 0.9, 1.2, 4.6, 2.8, 0, 0, 50, 0.7, 4.81);
    CheckNOAACase(idfNOAA, 5, 1, 0.9, 1.2, 4.6, 2.8, 0, 0, 50, 0.62, 6.2);
    // Regions 0 and 1 of this state share the 100-year value 1.37, so only the 2-year values, 0.44
    // and 0.5, tell their equations apart.
    CheckNOAACase(idfNOAA, 3, 0, 0.9, 1.4, 2, 2.8, 47.75, 116.75, 70, 0.44, 1.37);
    CheckNOAACase(idfNOAA, 3, 1, 0.9, 1.4, 2, 2.8, 47.75, 116.75, 70, 0.5, 1.37);
    CheckNOAACase(idfNOAA, 3, 2, 0.9, 1.4, 2, 2.8, 47.75, 116.75, 70, 0.5, 1.45);
    CheckNOAACase(idfNOAA, 8, 0, 0.9, 1.2, 2.2, 3, 0, 0, 50, 0.62, 1.71);
    CheckNOAACase(idfNOAA, 8, 1, 0.9, 1.2, 2.2, 3, 0, 0, 50, 0.58, 1.59);
    CheckNOAACase(idfNOAA, 8, 2, 0.9, 1.2, 2.2, 3, 0, 0, 50, 0.55, 1.47);
    CheckNOAACase(idfNOAA, 6, 0, 0.9, 1.2, 1.9, 2.8, 47.75, 0, 70, 0.62, 1.47);
    CheckNOAACase(idfNOAA, 6, 1, 0.9, 1.2, 1.9, 2.8, 47.75, 0, 70, 0.58, 1.34);
    CheckNOAACase(idfNOAA, 6, 2, 0.9, 1.2, 1.9, 2.8, 47.75, 0, 70, 0.57, 1.27);
    CheckNOAACase(idfNOAA, 6, 3, 0.9, 1.2, 1.9, 2.8, 47.75, 0, 70, 0.5, 1.33);
    CheckNOAACase(idfNOAA, 0, 0, 1.3, 1.6, 3.8, 4.6, 0, 0, 0, 0.98, 2.86);
    CheckNOAACase(idfNOAA, 9, 0, 1, 2, 2, 4, 47.17, 122, 30, 0.4, 1.04);
    CheckNOAACase(idfNOAA, 9, 1, 1, 2, 2, 4, 47.17, 122, 30, 0.73, 1.02);
    CheckNOAACase(idfNOAA, 9, 2, 1, 2, 2, 4, 47.17, 122, 30, 0.41, 0.95);
    CheckNOAACase(idfNOAA, 9, 3, 1, 2, 2, 4, 47.17, 122, 30, 0.42, 0.99);
    CheckNOAACase(idfNOAA, 7, 0, 0.75, 1.3, 1.7, 2.5, 44, 118, 50, 0.38, 1.16);
    CheckNOAACase(idfNOAA, 7, 1, 0.75, 1.3, 1.7, 2.5, 44, 118, 50, 0.46, 1.15);
    CheckNOAACase(idfNOAA, 7, 2, 0.75, 1.3, 1.7, 2.5, 44, 118, 50, 0.38, 0.97);
    CheckNOAACase(idfNOAA, 7, 3, 0.75, 1.3, 1.7, 2.5, 44, 118, 50, 0.39, 1.02);
    CheckNOAACase(idfNOAA, 7, 4, 0.75, 1.3, 1.7, 2.5, 44, 118, 50, 0.37, 1.23);
    // The seven variables stay the same through a state's rows, so a change in the expected values
    // comes from the region alone: here the 100-year intensity runs from 0.76 in region 4 to 1.43
    // in region 6.
    CheckNOAACase(idfNOAA, 1, 0, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.58, 1.19);
    CheckNOAACase(idfNOAA, 1, 1, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.61, 1.19);
    CheckNOAACase(idfNOAA, 1, 2, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.55, 1.1);
    CheckNOAACase(idfNOAA, 1, 3, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.67, 1.06);
    CheckNOAACase(idfNOAA, 1, 4, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.58, 0.76);
    CheckNOAACase(idfNOAA, 1, 5, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.7, 1.3);
    CheckNOAACase(idfNOAA, 1, 6, 1.8, 4, 3.25, 8.5, 39, 121, 20, 0.75, 1.43);
  }

  void CheckNOAACase(IDFInputCalcs::EIDFInputCalcs& a_idfNOAA, int state, int region, double var1,
                     double var2, double var3, double var4, double var5, double var6, double var7,
                     double a_2yr, double a_100yr) {
    const double vars[7] = {var1, var2, var3, var4, var5, var6, var7};
    // All seven are written, zeros included, so that no value from the previous row remains.
    for (int v = 0; v < 7; ++v) {
      a_idfNOAA.m_var[v] = vars[v];
    }
    a_idfNOAA.m_state = state;
    a_idfNOAA.m_region = region;
    a_idfNOAA.m_dataType = IDFInputCalcs::NOAAATLAS2;
    bool needsLatitude = false;
    bool needsLongitude = false;
    bool needsElevation = false;
    // State, region and data type must be set before this call, which receives none of them as
    // arguments. The three flags are not checked here.
    a_idfNOAA.SetRegionEquations(needsLatitude, needsLongitude, needsElevation);
    a_idfNOAA.ComputeCurves();
    // The expected values have two decimals, so the tolerance absorbs their rounding: an expected
    // 0.58 accepts about 0.57 to 0.59.
    TS_ASSERT_DELTA(a_idfNOAA.m_results.m_year2.m_min60, a_2yr, 0.01);
    TS_ASSERT_DELTA(a_idfNOAA.m_results.m_year100.m_min60, a_100yr, 0.01);
  }
};
