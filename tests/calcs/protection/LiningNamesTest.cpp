#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "calcs/protection/LiningBaseCalcs.h"
#include "calcs/protection/LiningNames.h"
#include "calcs/protection/LiningRECP.h"
#include "tests/calcs/protection/LiningTestSupport.h"

using LiningTest::ExpectNear;

namespace {

// The index of the listed name that begins with the text; -1 when none does.
template <typename Names, typename NameOf>
int FindListed(const Names& names, const std::string& start, NameOf nameOf) {
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    if (std::string(nameOf(names[i])).rfind(start, 0) == 0)
      return i;
  }
  return -1;
}

}  // namespace

// Choosing a soil class by its listed name takes that class's coefficients of the
// permissible shear of cohesive soils (HEC-15, Table 4.6, PI of 20 or less).
TEST(LiningSoilClassNames, EachListedClassTakesItsCoefficients) {
  struct Case {
    const char* symbol;
    double c1, c2, c3, c4, c5, c6;
  };
  const Case cases[] = {
      {"GM", 1.07, 14.3, 47.7, 1.42, -0.61, 0.0001},
      {"GC", 0.0477, 2.86, 42.9, 1.42, -0.61, 0.001},
      {"SM", 1.07, 7.15, 11.9, 1.42, -0.61, 0.0001},
      {"SC", 1.07, 14.3, 47.7, 1.42, -0.61, 0.0001},
      {"ML", 1.07, 7.15, 11.9, 1.48, -0.57, 0.0001},
      {"CL", 1.07, 14.3, 47.7, 1.48, -0.57, 0.0001},
      {"MH", 0.0477, 1.43, 10.7, 1.38, -0.373, 0.001},
      {"CH", 0.0, 0.0, 0.097, 1.38, -0.373, 1.0},
  };
  ASSERT_EQ(std::size(cases), std::size(LiningCalcs::kSoilClassNames));
  for (const Case& c : cases) {
    const int soilClass = FindListed(LiningCalcs::kSoilClassNames, std::string(c.symbol) + ": ",
                                     [](const char* name) { return name; });
    ASSERT_GE(soilClass, 0) << c.symbol;
    LiningCalcs::ELiningBaseCalcs lining;
    lining.m_plasticityIndex = 12.0;
    lining.SetSoilClass(soilClass);
    const double got[] = {lining.m_c1, lining.m_c2, lining.m_c3,
                          lining.m_c4, lining.m_c5, lining.m_c6};
    const double expected[] = {c.c1, c.c2, c.c3, c.c4, c.c5, c.c6};
    for (int i = 0; i < 6; ++i)
      ExpectNear(got[i], expected[i]);
  }
}

// Choosing a product by its listed name sets its typical n (HEC-15, Table 5.2).
TEST(LiningRecpNames, EachListedProductSetsItsTypicalN) {
  struct Case {
    const char* name;
    double n;
  };
  const Case cases[] = {
      {"open weave textile", 0.025},
      {"erosion control blankets", 0.035},
      {"Turf reinforcement mat", 0.030},
  };
  ASSERT_EQ(std::size(cases), std::size(LiningCalcs::kRecpProducts));
  for (const Case& c : cases) {
    const int type = FindListed(LiningCalcs::kRecpProducts, c.name,
                                [](const LiningCalcs::RecpProduct& p) { return p.name; });
    ASSERT_GE(type, 0) << c.name;
    LiningCalcs::ELiningRECP lining;
    lining.m_manningsN = 0.0123;
    lining.SetRECPType(type);
    EXPECT_EQ(lining.m_manningsN, c.n) << c.name;
  }
}
