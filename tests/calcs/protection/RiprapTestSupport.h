// What the riprap tests share: the built-in profile in use for every test, and profiles
// of made-up classes.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calcs/profiles/Profile.h"
#include "calcs/protection/RiprapRevetment.h"
#include "tests/common/TestSupport.h"

namespace RiprapTest {

using TestSupport::ExpectNear;
using TestSupport::kRelTol;

// A class whose average D50 and D100 (in) are the given sizes.
Profiles::ERiprapClass MakeClass(int number, double d50, double d100);
// Adds a profile of those classes (average D50 and D100 in inches) and puts it in use;
// an empty list gives a profile without classes.
void UseProfileOfClasses(const std::vector<std::pair<double, double>>& classes);

// The first revetment case: trapezoidal, outside of a bend, 8 ft/s, 10 ft deep, radius
// 300 ft, 100 ft wide, bank 2.5 (design velocity 10.702763 ft/s, D50 0.745502 ft).
void MakeBendRevetment(RiprapCalcs::ERiprapRevetment& revetment);

// A fresh project and profile database with the built-in profile in use, and the
// program's calculators registered.
class RiprapFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace RiprapTest
