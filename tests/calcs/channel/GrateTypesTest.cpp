#include "calcs/channel/GrateTypes.h"

#include <gtest/gtest.h>

// Names in both unit systems, splash-over velocities of a 1 ft grate from the worked
// examples (ft/s), opening ratios, and codes outside the list taken as the reticuline grate.
TEST(GrateTypesTest, TablesByGrateType) {
  struct Case {
    int grateType;
    const char* name;
    const char* siName;
    double splashOver;
    double openingRatio;
  };
  const Case cases[] = {
      {0, "P - 1-7/8", "P - 50", 5.656, 0.9},
      {1, "P - 1-7/8 - 4", "P - 50x100", 2.924, 0.8},
      {2, "P - 1-1/8", "P - 30", 4.461, 0.6},
      {3, "Curved vane", "Curved Vane", 3.796, 0.35},
      {4, "45 degree tilt-bar w/2-1/4 in.", "45 degree - 60 tilt bar", 3.282, 0.34},
      {5, "45 degree tilt-bar w/3-1/4 in.", "45 degree - 85 tilt bar", 3.282, 0.34},
      {6, "30 degree tilt-bar", "30 degree - 85 tilt bar", 2.663, 0.34},
      {7, "Reticuline", "Reticuline", 2.39, 0.8},
      {8, "Reticuline", "Reticuline", 2.39, 0.8},
      {-1, "Reticuline", "Reticuline", 2.39, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grateType);
    EXPECT_EQ(GrateTypes::GrateTypeName(c.grateType), c.name);
    EXPECT_EQ(GrateTypes::GrateTypeNameSI(c.grateType), c.siName);
    EXPECT_NEAR(GrateTypes::SplashOverVelocity(c.grateType, 1.0), c.splashOver, 0.001);
    EXPECT_EQ(GrateTypes::OpeningRatio(c.grateType), c.openingRatio);
  }
}
