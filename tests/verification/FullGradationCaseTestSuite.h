// The photo gradation's full reference case, too slow for every verification run: two
// photographs of 107 grains, the second resized to 50 %, pooled in one set.
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/gradation/DigitalGradationCalcsTestSuite.h"

class FullGradationCaseTestSuite : public CxxTest::TestSuite {
 public:
  void testTwoPhotographs() {
    // The expected counts were worked out by hand from the drawn minor axes (in): the
    // riprap classes, or classes growing by 2^0.5 from the smallest grain (12.75 in, in
    // the second photograph); weighted, each class counts in proportion to (geometric
    // mean of its bounds in mm)^2.0, scaled to the same total of 107 grains with the
    // fractions carried down the classes. The D50 values come from the same counts.
    DigitalGradationCalcsTestSuite::ExpectedCounts expected;
    expected.riprapWeighted = {{0, 0, 0, 0, 0, 12, 10, 26, 40, 19, 0, 0},
                               {0, 0, 0, 0, 0, 12, 22, 48, 88, 107, 107, 107},
                               35.925};
    expected.riprapUnweighted = {{0, 0, 0, 0, 0, 44, 18, 23, 18, 4, 0, 0},
                                 {0, 0, 0, 0, 0, 44, 62, 85, 103, 107, 107, 107},
                                 20.6944};
    expected.alluviumUnweighted = {{44, 18, 23, 18, 4}, {44, 62, 85, 103, 107}, 21.9731};
    expected.alluviumWeighted = {{13, 10, 27, 43, 14}, {13, 23, 50, 93, 107}, 37.2783};
    DigitalGradationCalcsTestSuite::RunCase(
        {GrainPhotos::ReferencePhotoA(), GrainPhotos::ReferencePhotoB()}, expected);
  }
};
