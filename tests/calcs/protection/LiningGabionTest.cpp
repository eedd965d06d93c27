/*
 * Runs the gabion lining's computation directly on hydraulics set by hand, with no channel solved
 * first, so each expected number follows from the inputs alone. Every test starts from the same
 * mattress, then checks its strengths and extents, the cap on its thickness, or the refusal of
 * unusable input.
 */
#include <gtest/gtest.h>

#include "calcs/protection/LiningGabion.h"
#include "tests/calcs/protection/LiningTestSupport.h"

using LiningCalcs::ELiningGabion;
using LiningTest::ExpectNear;

namespace {

// Depth 1 ft, slope 0.02, velocity 3 ft/s; D50 0.5 ft, mattress 0.75 ft.
ELiningGabion MakeMattress(double thickness = 0.75) {
  ELiningGabion lining;
  lining.SetChannelInput(10.0, 0.0, 0.0, 0.02, 1.0, 30.0, false);
  lining.SetChannelHydraulics(10.0, 12.0, 10.0 / 12.0, 3.0, 10.0);
  // Set by hand because no channel computation runs here to supply the geometry.
  lining.m_geometryComputed = true;
  lining.m_d50 = 0.5;
  lining.m_mattressThickness = thickness;
  return lining;
}

}  // namespace

TEST(LiningGabion, RockAndMattressStrength) {
  ELiningGabion lining = MakeMattress();
  ASSERT_TRUE(lining.ComputeData(false));
  // The root of 32.2 x depth 1 x slope 0.02, or 0.644.
  ExpectNear(lining.m_shearVelocity, 0.802496);
  ExpectNear(lining.m_shieldsParameter, 0.047);
  ExpectNear(lining.m_reynoldsSafetyFactor, 1.0);
  ExpectNear(lining.GetDesignSafetyFactor(), 1.0);
  ExpectNear(lining.m_rockPermissibleShear, 5.13);
  ExpectNear(lining.m_mattressPermissibleShear, 4.50024);
  // The larger of the rock's 5.13 and the mattress's 4.50 governs.
  ExpectNear(lining.m_permissibleShear, 5.13);
  EXPECT_TRUE(lining.m_stable);
  ExpectNear(lining.m_upstreamExtent, 10.0);
  ExpectNear(lining.m_downstreamExtent, 15.0);
  ExpectNear(lining.m_freeboardConstrictedSupercritical, 2.139864);
  ExpectNear(lining.m_freeboardUnconstrictedSupercritical, 1.139864);
}

TEST(LiningGabion, MattressThickerThanOneAndAHalfFeetAddsNothing) {
  ELiningGabion thick = MakeMattress(2.0);
  ELiningGabion capped = MakeMattress(1.5);
  ASSERT_TRUE(thick.ComputeData(false));
  ASSERT_TRUE(capped.ComputeData(false));
  // Exact equality holds because 2.0 ft is computed as 1.5 ft.
  EXPECT_EQ(thick.m_mattressPermissibleShear, capped.m_mattressPermissibleShear);
}

TEST(LiningGabion, InputCheckRefusesValuesThatGiveNonsense) {
  struct Case {
    const char* what;
    void (*spoil)(ELiningGabion&);
  };
  const Case cases[] = {
      {"safety factor 0", [](ELiningGabion& l) { l.m_safetyFactor = 0.0; }},
      {"area 0", [](ELiningGabion& l) { l.m_area = 0.0; }},
      {"stone lighter than water", [](ELiningGabion& l) { l.m_gammaStone = 60.0; }},
      {"water weight 0", [](ELiningGabion& l) { l.m_gammaWater = 0.0; }},
  };
  for (const Case& c : cases) {
    ELiningGabion lining = MakeMattress();
    // A successful compute first fills the results, so the zeros below show that a refusal clears
    // them rather than that they were never set.
    ASSERT_TRUE(lining.ComputeData(false));
    c.spoil(lining);
    EXPECT_FALSE(lining.ComputeData(false)) << c.what;
    EXPECT_EQ(lining.m_manningsN, 0.0) << c.what;
    EXPECT_EQ(lining.m_permissibleShear, 0.0) << c.what;
    EXPECT_EQ(lining.m_freeboardConstricted, 0.0) << c.what;
    EXPECT_FALSE(lining.m_stable) << c.what;
  }
}
