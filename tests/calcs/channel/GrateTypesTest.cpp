#include "calcs/channel/GrateTypes.h"

#include <gtest/gtest.h>

// Splash-over velocities of a 1 ft grate from the worked examples (ft/s), opening ratios,
// and codes outside the list taken as the reticuline grate.
TEST(GrateTypesTest, TablesByGrateType) {
  struct Case {
    int grateType;
    const char* name;
    double splashOver;
    double openingRatio;
  };
  const Case cases[] = {
      {0, "P - 1-7/8", 5.656, 0.9},
      {1, "P - 1-7/8 - 4", 2.924, 0.8},
      {2, "P - 1-1/8", 4.461, 0.6},
      {3, "Curved vane", 3.796, 0.35},
      {4, "45 degree tilt-bar w/2-1/4 in.", 3.282, 0.34},
      {5, "45 degree tilt-bar w/3-1/4 in.", 3.282, 0.34},
      {6, "30 degree tilt-bar", 2.663, 0.34},
      {7, "Reticuline", 2.39, 0.8},
      {8, "Reticuline", 2.39, 0.8},
      {-1, "Reticuline", 2.39, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grateType);
    EXPECT_EQ(GrateTypes::GrateTypeName(c.grateType), c.name);
    EXPECT_NEAR(GrateTypes::SplashOverVelocity(c.grateType, 1.0), c.splashOver, 0.001);
    EXPECT_EQ(GrateTypes::OpeningRatio(c.grateType), c.openingRatio);
  }
}
