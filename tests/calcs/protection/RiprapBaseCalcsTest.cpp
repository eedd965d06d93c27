/*
 * Checks how a computed D50 becomes a riprap class, how the safety and stability values follow
 * from their setters, and how the base group is read from a file. Class selection depends on the
 * profile in use, which is set outside the calculation object, so a test that needs other classes
 * puts them in place before it selects.
 */
#include <gtest/gtest.h>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapBaseCalcs.h"
#include "core/ProfileStore.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using RiprapCalcs::ERiprapBaseCalcs;
using RiprapTest::RiprapFixture;

namespace {

class ClassSelectionTest : public RiprapFixture {};

// Selects the class of a computed D50 (ft) on the profile in use.
ERiprapBaseCalcs Select(double d50) {
  ERiprapBaseCalcs base;
  base.SetD50(d50);
  // The selection reports success even when no class is large enough or the profile is empty; only
  // IsClassInsufficient tells. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  EXPECT_TRUE(base.SelectRiprapClass());
  return base;
}

}  // namespace

TEST_F(ClassSelectionTest, BuiltInProfileTable) {
  struct Case {
    double d50;  // ft
    int classIndex;
    double classD50;  // in
    bool insufficient;
  };
  // The first class whose D50 is not below the computed one is taken, with the index counted from
  // 0: 9.5 in stays in class II at index 1, and 9.51 in moves on to 12.5 in. Above the last class,
  // 50 in keeps 44.5 in and raises the flag.
  const Case cases[] = {
      {0.0, 0, 6.5, false},
      {9.5 / 12.0, 1, 9.5, false},  // exactly the average D50 of
                                    // class II
      {9.51 / 12.0, 2, 12.5, false},
      {44.5 / 12.0, 9, 44.5, false},
      {50.0 / 12.0, 9, 44.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d50);
    const ERiprapBaseCalcs base = Select(c.d50);
    EXPECT_EQ(base.GetClassIndex(), c.classIndex);
    RiprapTest::ExpectNear(base.GetClassD50(), c.classD50);
    EXPECT_EQ(base.IsClassInsufficient(), c.insufficient);
  }
}

TEST_F(ClassSelectionTest, ProfileWithoutClassesGivesZeroSizesAndTheFlag) {
  RiprapTest::UseProfileOfClasses({});
  const ERiprapBaseCalcs base = Select(0.5);
  EXPECT_EQ(base.GetClassIndex(), 0);
  EXPECT_EQ(base.GetClassD15(), 0.0);
  EXPECT_EQ(base.GetClassD50(), 0.0);
  EXPECT_EQ(base.GetClassD85(), 0.0);
  EXPECT_EQ(base.GetClassD100(), 0.0);
  EXPECT_TRUE(base.IsClassInsufficient());
}

TEST_F(ClassSelectionTest, SelectionBeyondTheListTakesTheLastProfileSilently) {
  RiprapTest::UseProfileOfClasses({{3.0, 5.0}});
  ProfileDatabase::SelectProfile(7);
  int notifications = 0;
  // The listener is set after SelectProfile, so only notifications from the lookups below are
  // counted.
  ProfileStore::SetProfilesChangedListener([&notifications] { ++notifications; });
  EXPECT_EQ(RiprapCalcs::CopySelectedProfile().m_name, "Test profile");
  const ERiprapBaseCalcs base = Select(0.1);
  // The listener holds a reference to a local variable and must be removed before the test
  // returns.
  ProfileStore::SetProfilesChangedListener({});
  RiprapTest::ExpectNear(base.GetClassD50(), 3.0);
  EXPECT_EQ(notifications, 0);
  // The lookup falls back to the last profile without rewriting the stored index.
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 7);
}

TEST(RiprapBaseCalcsTest, SafetyFactorsAndStabilityType) {
  ERiprapBaseCalcs base;
  base.SetSafetyFactor(0.9);
  EXPECT_EQ(base.GetDesignSafetyFactor(), 1.0);
  base.SetSafetyFactor(1.3);
  EXPECT_EQ(base.GetDesignSafetyFactor(), 1.3);
  base.SetStabilityType(1);
  EXPECT_EQ(base.GetStabilityCoeff(), 0.375);
  base.SetStabilityType(0);
  EXPECT_EQ(base.GetStabilityCoeff(), 0.3);
}

TEST(RiprapBaseCalcsTest, BaseGroupReadsAsWrittenAndNeverDerivesTheCoefficient) {
  TestSupport::ScratchFile file(
      "\t\tRIPRAPSAFETYFACTOR   1.300000\n"
      "\t\tRIPRAPSTABILITYTYPE  1\n"
      "\t\tRIPRAPMEDIAN         7.000000\n"
      "\t\tRIPRAPLCASS          3\n"
      "\t\tGEOMCALC             2\n"
      "\t\tTRAPORTRI            0\n"
      "\t\tENDBASECLASS\n");
  ERiprapBaseCalcs base;
  ASSERT_TRUE(base.ReadFromFile(file.get()));
  EXPECT_EQ(base.GetSafetyFactor(), 1.3);
  EXPECT_EQ(base.GetStabilityType(), 1);
  // Reading stores type 1 but leaves the coefficient at 0.3; SetStabilityType(1) would have made
  // it 0.375.
  EXPECT_EQ(base.GetStabilityCoeff(), 0.3);
  EXPECT_TRUE(base.IsGeometryComputed());
  EXPECT_FALSE(base.IsTrapezoidal());
  // RIPRAPMEDIAN does not feed the computed D50, which comes from RIPRAPD50.
  EXPECT_EQ(base.GetD50(), 0.0);

  // Without ENDBASECLASS the read fails, yet the values met before the end of the file stay in the
  // object.
  TestSupport::ScratchFile cut("\t\tRIPRAPD50            1.5\n");
  ERiprapBaseCalcs partial;
  EXPECT_FALSE(partial.ReadFromFile(cut.get()));
  EXPECT_EQ(partial.GetD50(), 1.5);
}
