/*
 * Checks the riprap sizing of five structures (revetment, spur, abutment, culvert apron and
 * bottomless culvert) against worked numbers, limit values and refused input. Small builders fill
 * a structure through its setters. A test then calls Compute, which has to come before the result
 * getters, and compares coefficients, stone size, chosen class and layout. The class comes from
 * the riprap profile in force, so tests that need other classes install a profile before they call
 * Compute. Block tests write a structure to a scratch file and read it back to see which cards
 * survive. Refused input must make Compute return false, and the results checked after that are 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcs/protection/RiprapAbutment.h"
#include "calcs/protection/RiprapBottomlessCulvert.h"
#include "calcs/protection/RiprapCulvertApron.h"
#include "calcs/protection/RiprapRevetment.h"
#include "calcs/protection/RiprapSpur.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;

namespace {

// TEST_F uses the fixture's class name as the suite name, so this empty subclass groups these
// tests under their own name while keeping the shared set-up.
class StructureTest : public RiprapTest::RiprapFixture {};

// Writes the structure's block and reads it back into a fresh one.
template <typename Structure>
Structure Reloaded(const Structure& structure) {
  ScratchFile file;
  // EXPECT and not ASSERT: the fatal gtest macros return without a value, which does not compile
  // in a function that returns a structure.
  EXPECT_TRUE(structure.WriteToFile(file.get()));
  std::string text = file.Contents();
  // The reader starts after the block's opening line.
  ScratchFile body(text.substr(text.find('\n') + 1));
  // A new object, so a value set on the original can reach the caller only through the file text.
  Structure read;
  EXPECT_TRUE(read.ReadFromFile(body.get()));
  return read;
}

// Velocity, depth, bend radius and surface width follow in that order, all as doubles, so swapped
// arguments would compile. The bank angle is the horizontal run per unit of rise: 2.5 means
// 2.5H:1V, about 21.8 degrees. Specific gravity and safety factor keep the class's defaults.
ERiprapRevetment Revetment(int channelType, int location, double v, double d, double r, double w,
                           double bankAngle) {
  ERiprapRevetment revetment;
  revetment.SetChannelType(channelType);
  revetment.SetProtectionLocation(location);
  revetment.SetAverageVelocity(v);
  revetment.SetLocalDepth(d);
  revetment.SetBendRadius(r);
  revetment.SetSurfaceWidth(w);
  revetment.SetBankAngle(bankAngle);
  return revetment;
}

}  // namespace

// Row one has R/W = 300/100 = 3. Its Cv is 1.283 - 0.2·log10(3) = 1.187576 and its velocity is
// 8·(1.71 - 0.78·log10(3)) = 10.70276. The D50 of 0.745502 ft is 8.95 in, which goes to class
// index 1. The straight reach of row two keeps Cv at 1 and the average velocity of 8.
TEST_F(StructureTest, RevetmentTable) {
  struct Case {
    const char* name;
    ERiprapRevetment revetment;
    double k1, cv, designVelocity, d30, d50;
    int classIndex;
    double thickness;
  };
  const Case cases[] = {
      {"trapezoidal, outside of bend",
       Revetment(ERiprapRevetment::TRAPEZOIDAL, ERiprapRevetment::OUTSIDE_OF_BEND, 8, 10, 300, 100,
                 2.5),
       0.941735, 1.187576, 10.70276, 0.621252, 0.745502, 1, 18.0},
      {"natural, straight",
       Revetment(ERiprapRevetment::NATURAL, ERiprapRevetment::STRAIGHT, 8, 10, 300, 100, 2.5),
       0.941735, 1.0, 8.0, 0.252692, 1.2 * 0.252692, 0, 12.0},
  };
  // Each row is copied because the table is const and Compute stores its results in the structure.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.revetment.Compute());
    ExpectNear(c.revetment.GetK1(), c.k1);
    ExpectNear(c.revetment.GetCv(), c.cv);
    ExpectNear(c.revetment.GetDesignVelocity(), c.designVelocity);
    ExpectNear(c.revetment.GetD30(), c.d30);
    // The ratio of D50 to D30 is checked apart from the literal D50 below, so a wrong factor shows
    // up separately from a wrong D30.
    ExpectNear(c.revetment.GetD50(), 1.2 * c.d30);
    ExpectNear(c.revetment.GetD50(), c.d50);
    EXPECT_EQ(c.revetment.GetClassIndex(), c.classIndex);
    ExpectNear(c.revetment.GetMinThickness(), c.thickness);
  }
  // A straight reach ignores the radius of 300 it was given: Compute replaces it with the
  // straight-channel constant. The copy is needed because the loop computed copies and left the
  // table's own rows untouched.
  ERiprapRevetment straight = cases[1].revetment;
  ASSERT_TRUE(straight.Compute());
  EXPECT_EQ(straight.GetBendRadius(), ERiprapRevetment::kStraightRadius);
  // The natural channel has its own bend curve: R/W = 400/100 = 4 gives 6·(1.74 - 0.52·log10(4)) =
  // 8.561573, where the trapezoidal curve would give 7.442359.
  ERiprapRevetment natural =
      Revetment(ERiprapRevetment::NATURAL, ERiprapRevetment::OUTSIDE_OF_BEND, 6, 8, 400, 100, 3);
  ASSERT_TRUE(natural.Compute());
  ExpectNear(natural.GetCv(), 1.162588);
  ExpectNear(natural.GetDesignVelocity(), 8.561573);
  ExpectNear(natural.GetD30(), 0.351635);
}

// Both limits are inclusive and differ from each other. Between R/W = 25 and 26 a natural channel
// already uses the average velocity while Cv still follows its curve, which is what the 2550 row
// pins down. At 25 the velocity factor is still about 1.013, so the velocity drops by a small step
// just past the limit.
TEST_F(StructureTest, RevetmentBendLimits) {
  struct Case {
    int channelType;
    double radius;  // with a surface width of 100 ft
    double cv, designVelocity;
  };
  const double v = 6.0;
  const Case cases[] = {
      // Cv of the outside of a bend up to R/W = 26.
      {ERiprapRevetment::NATURAL, 2600, 1.283 - 0.2 * std::log10(26.0), v},
      {ERiprapRevetment::NATURAL, 2600.01, 1.0, v},
      // The natural channel's bend velocity up to R/W = 25.
      {ERiprapRevetment::NATURAL, 2500, 1.283 - 0.2 * std::log10(25.0),
       v * (1.74 - 0.52 * std::log10(25.0))},
      {ERiprapRevetment::NATURAL, 2550, 1.283 - 0.2 * std::log10(25.5), v},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    ERiprapRevetment revetment =
        Revetment(c.channelType, ERiprapRevetment::OUTSIDE_OF_BEND, v, 8, c.radius, 100, 3);
    ASSERT_TRUE(revetment.Compute());
    ExpectNear(revetment.GetCv(), c.cv, 1e-12);
    ExpectNear(revetment.GetDesignVelocity(), c.designVelocity, 1e-12);
  }
}

TEST_F(StructureTest, RevetmentRefusesWhatWouldGiveNoRealSize) {
  // Bank angles steeper than 46° or flatter than 14°, read from a file, and stone that
  // does not sink: the check fails and every result is 0.
  for (const double bankAngle : {0.5, 0.96, 4.02, 5.0}) {
    SCOPED_TRACE(bankAngle);
    // The text begins after the block's opening line, as the reader expects, and has no base-class
    // cards before ENDBASECLASS. Channel type 1 is trapezoidal and location 2 is the outside of a
    // bend, so only the bank angle differs from the valid revetment below.
    ScratchFile file(
        "\t\tENDBASECLASS\n\tCHANNELTYPE 1\n\tPROTECTIONLOCATION 2\n\tLOCALDEPTH 10\n"
        "\tCURVERADIUS 300\n\tCHANVELOCITY 8\n\tSURFACEWIDTH 100\n\tBANKANGLE " +
        std::to_string(bankAngle) + "\n\tENDREVETMENT\n");
    // A valid revetment is computed first so that it holds non-zero results. The zeros expected
    // after the refused Compute then prove that old results are cleared and not left standing.
    ERiprapRevetment revetment = Revetment(ERiprapRevetment::TRAPEZOIDAL,
                                           ERiprapRevetment::OUTSIDE_OF_BEND, 8, 10, 300, 100, 2.5);
    ASSERT_TRUE(revetment.Compute());
    ASSERT_TRUE(revetment.ReadFromFile(file.get()));
    EXPECT_FALSE(revetment.Compute());
    // The limits are the cotangents of 46 and 14 degrees. The angles tried next to them, 0.96 and
    // 4.02, are about 46.2 and 13.97 degrees, just outside on either side.
    EXPECT_EQ(revetment.InputProblem(), "Bank Angle must be from 0.966 to 4.010 H:V.");
    EXPECT_EQ(revetment.GetD50(), 0.0);
    EXPECT_EQ(revetment.GetK1(), 0.0);
    EXPECT_EQ(revetment.GetMinThickness(), 0.0);
    EXPECT_EQ(revetment.GetDesignVelocity(), 0.0);
  }
  ERiprapRevetment floating = Revetment(ERiprapRevetment::TRAPEZOIDAL,
                                        ERiprapRevetment::OUTSIDE_OF_BEND, 8, 10, 300, 100, 2.5);
  // Stone as dense as water has no submerged weight, so the sizing would divide by S - 1 = 0. The
  // refused value stays in the structure as entered, which the getter check below confirms.
  floating.SetSpecificGravity(1.0);
  EXPECT_FALSE(floating.Compute());
  EXPECT_EQ(floating.InputProblem(), "The specific gravity of the riprap must be greater than 1.");
  EXPECT_EQ(floating.GetSpecificGravity(), 1.0);
  // A structure with no input set is reported as missing input, not as a bank angle or gravity out
  // of range.
  EXPECT_FALSE(ERiprapRevetment().Compute());
  EXPECT_EQ(ERiprapRevetment().InputProblem(), RiprapCalcs::kMissingInputProblem);
}

TEST_F(StructureTest, RevetmentBlockRoundTrips) {
  ERiprapRevetment revetment = Revetment(ERiprapRevetment::TRAPEZOIDAL,
                                         ERiprapRevetment::OUTSIDE_OF_BEND, 8, 10, 300, 100, 2.5);
  ASSERT_TRUE(revetment.Compute());
  ScratchFile file;
  ASSERT_TRUE(revetment.WriteToFile(file.get()));
  const std::string text = file.Contents();
  // The opening line is one tab, nine letters and a newline, which makes the 11 characters
  // compared.
  EXPECT_EQ(text.substr(0, 11), "\tREVETMENT\n");
  const std::vector<double> velocity = TestSupport::CardValues(text, "\t\tRIPRAPVELOCITYDES    ");
  ASSERT_EQ(velocity.size(), 1u);
  // Cards print six decimals, so the value read back can differ from the computed one by up to
  // half a unit in the sixth place.
  EXPECT_NEAR(velocity[0], 10.702763, 5e-7);
  EXPECT_NE(text.find("\t\tENDBASECLASS\n\tCHANNELTYPE          1\n\tPROTECTIONLOCATION   2\n"
                      "\tLOCALDEPTH           10.000000\n"),
            std::string::npos);
  const ERiprapRevetment read = Reloaded(revetment);
  EXPECT_EQ(read.GetProtectionLocation(), 2);
  EXPECT_EQ(read.GetBankAngle(), 2.5);
  // Compute is not called on the reloaded revetment, so this D50 has to come from the block:
  // results are saved along with the inputs.
  ExpectNear(read.GetD50(), 0.745502);
}

namespace {

// Radius 400 over width 100 fixes R/W at 4, inside the bend range of both channel types, so the
// channel type alone decides which velocity curve applies.
ERiprapSpur Spur(int channelType) {
  ERiprapSpur spur;
  spur.SetChannelType(channelType);
  spur.SetAverageVelocity(6);
  spur.SetSpurDepth(8);
  spur.SetBendRadius(400);
  spur.SetSurfaceWidth(100);
  spur.SetBankAngle(3);
  return spur;
}

}  // namespace

// At R/W = 4 the natural curve gives 6·1.426929 = 8.561573 and the trapezoidal one 6·1.240393 =
// 7.442359. D30 grows with the 2.5 power of velocity: (8.561573/7.442359)^2.5 is about 1.419, the
// ratio of the two D30 values.
TEST_F(StructureTest, SpurTable) {
  ERiprapSpur natural = Spur(ERiprapSpur::NATURAL);
  ASSERT_TRUE(natural.Compute());
  ExpectNear(natural.GetLocalVelocity(), 8.561573);
  ExpectNear(natural.GetD30(), 0.378074);
  // A spur reports its velocity as the local velocity; the separate design velocity stays 0 even
  // after a successful Compute.
  EXPECT_EQ(natural.GetDesignVelocity(), 0.0);

  ERiprapSpur trapezoidal = Spur(ERiprapSpur::TRAPEZOIDAL);
  ASSERT_TRUE(trapezoidal.Compute());
  ExpectNear(trapezoidal.GetLocalVelocity(), 7.442359);
  ExpectNear(trapezoidal.GetD30(), 0.266360);
  // The channel type is kept by the file.
  ERiprapSpur reloaded = Reloaded(trapezoidal);
  EXPECT_EQ(reloaded.GetChannelType(), ERiprapSpur::TRAPEZOIDAL);
  ASSERT_TRUE(reloaded.Compute());
  ExpectNear(reloaded.GetD30(), 0.266360);

  // A safety factor of 1 is a design value.
  ERiprapSpur unitFactor = Spur(ERiprapSpur::NATURAL);
  unitFactor.SetSafetyFactor(1.0);
  EXPECT_TRUE(unitFactor.Compute());
  EXPECT_EQ(unitFactor.InputProblem(), "");
  // The limit of 1 is inclusive, so 0.99 is refused. The D30 from the successful Compute just
  // above must be cleared to 0.
  unitFactor.SetSafetyFactor(0.99);
  EXPECT_FALSE(unitFactor.Compute());
  EXPECT_EQ(unitFactor.InputProblem(), "The safety factor must be 1 or greater.");
  EXPECT_EQ(unitFactor.GetD30(), 0.0);
  // The safety factor is made valid again first, so that the bank angle is the one problem left to
  // report. CheckInput sets the message without a call to Compute.
  unitFactor.SetSafetyFactor(1.1);
  unitFactor.SetBankAngle(0.5);
  EXPECT_FALSE(unitFactor.CheckInput());
  EXPECT_EQ(unitFactor.InputProblem(), "Bank Angle must be from 0.966 to 4.010 H:V.");
}

// The trapezoidal curve ends at R/W = 8, inclusive. There it gives 6·(1.71 - 0.78·log10(8)), about
// 6.03. At 8.5 it would give about 5.91, less than the average velocity, and the expected value is
// the plain average of 6.
TEST_F(StructureTest, SpurBendLimitOfTrapezoidalChannels) {
  for (const double radius : {800.0, 850.0}) {
    ERiprapSpur spur = Spur(ERiprapSpur::TRAPEZOIDAL);
    spur.SetBendRadius(radius);
    ASSERT_TRUE(spur.Compute());
    const double rw = radius / 100.0;
    ExpectNear(spur.GetLocalVelocity(), rw <= 8.0 ? 6.0 * (1.71 - 0.78 * std::log10(rw)) : 6.0,
               1e-12);
  }
}

// Thickness is the larger of 1.5·D50 and D100 of the class placed. With D50 = 10 in, 1.5·D50 is
// 15: a D100 of 14 leaves 15, and a D100 of 16 raises it to 16.
TEST_F(StructureTest, SpurThicknessFromTheClass) {
  for (const auto& [d100, thickness] : {std::pair{14.0, 15.0}, std::pair{16.0, 16.0}}) {
    RiprapTest::UseProfileOfClasses({{10.0, d100}});
    ERiprapSpur spur = Spur(ERiprapSpur::NATURAL);
    ASSERT_TRUE(spur.Compute());
    ExpectNear(spur.GetClassD50(), 10.0);
    ExpectNear(spur.GetMinThickness(), thickness);
  }
}

TEST_F(StructureTest, SpurBlockWithoutChannelTypeReadsAsNatural) {
  ScratchFile file("\t\tENDBASECLASS\n\tSPURDEPTH 8\n\tVELOCITYC 1.5\n\tENDSPUR\n");
  // The spur starts as trapezoidal, so NATURAL after the read shows that the reader sets the type
  // itself when the card is absent and does not keep the earlier one.
  ERiprapSpur spur = Spur(ERiprapSpur::TRAPEZOIDAL);
  ASSERT_TRUE(spur.ReadFromFile(file.get()));
  EXPECT_EQ(spur.GetChannelType(), ERiprapSpur::NATURAL);
  EXPECT_EQ(spur.GetVelocityCoeff(), 1.5);
}

namespace {

// The main channel depth is fixed at 10, so the set-back ratio is setBack/10. The overbank flow of
// 2000 over the set-back area of 500 gives 4.0, which differs from the q/bridgeArea of every table
// row, so the velocity shows which branch was taken.
ERiprapAbutment Abutment(double setBack, double toeDepth, double q, double bridgeArea, int type) {
  ERiprapAbutment abutment;
  abutment.SetAbutmentType(type);
  abutment.SetSetBackLength(setBack);
  abutment.SetMainChannelDepth(10);
  abutment.SetToeDepth(toeDepth);
  abutment.SetTotalDischarge(q);
  abutment.SetOverbankDischarge(2000);
  abutment.SetBridgeArea(bridgeArea);
  abutment.SetSetBackArea(500);
  abutment.SetMaxVelocity(6);
  return abutment;
}

}  // namespace

// From a set-back ratio of 5 the velocity is overbank flow over set-back area, 2000/500 = 4. Below
// 5 it is total flow over bridge area, 10000/2000 = 5. The first two rows sit on either side of
// that switch. The toe apron extends twice the toe depth: 16 for a depth of 8, and 8 for a depth
// of 4.
TEST_F(StructureTest, AbutmentTable) {
  struct Case {
    const char* name;
    ERiprapAbutment abutment;
    double v, froude, k, d50;
    int classIndex;
    double thickness, toeApron;
  };
  ERiprapAbutment guideBank = Abutment(20, 4, 12000, 1000, ERiprapAbutment::VERTICAL_WALL);
  // A guide bank takes 0.85 of the velocity an abutment would get from the same input: 0.85·12 =
  // 10.2. Its Froude number is still above 0.8, so the coefficient stays 0.69.
  guideBank.SetStructure(ERiprapAbutment::GUIDE_BANK);
  const Case cases[] = {
      {"set-back ratio 5", Abutment(50, 8, 10000, 2000, ERiprapAbutment::SPILL_THROUGH), 4.0,
       0.249323, 0.89, 0.268238, 0, 12.0, 16.0},
      {"set-back ratio 4.99", Abutment(49.9, 8, 10000, 2000, ERiprapAbutment::SPILL_THROUGH), 5.0,
       5.0 / std::sqrt(8 * kGravity), 0.89, 0.419123, 0, 12.0, 16.0},
      {"vertical wall", Abutment(20, 4, 12000, 1000, ERiprapAbutment::VERTICAL_WALL), 12.0,
       1.057788, 0.69, 1.699248, 5, 42.0, 8.0},
      {"guide bank", guideBank, 10.2, 10.2 / std::sqrt(4 * kGravity), 0.69, 1.623656, 5, 42.0, 8.0},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.abutment.Compute());
    ExpectNear(c.abutment.GetCharacteristicVelocity(), c.v);
    ExpectNear(c.abutment.GetFroude(), c.froude);
    EXPECT_EQ(c.abutment.GetAbutmentCoeff(), c.k);
    ExpectNear(c.abutment.GetD50(), c.d50);
    EXPECT_EQ(c.abutment.GetClassIndex(), c.classIndex);
    ExpectNear(c.abutment.GetMinThickness(), c.thickness);
    EXPECT_EQ(c.abutment.GetToeApronExtent(), c.toeApron);
    EXPECT_EQ(c.abutment.GetWrapAroundExtent(), 25.0);
  }
  ERiprapAbutment ratio5 = cases[0].abutment;
  ASSERT_TRUE(ratio5.Compute());
  EXPECT_EQ(ratio5.GetSetBackRatio(), 5.0);
}

TEST_F(StructureTest, AbutmentFroudeOfExactly08UsesTheFirstEquation) {
  // V = 0.8·sqrt(g·y) with y = g.
  ERiprapAbutment abutment = Abutment(20, kGravity, 0.8 * kGravity, 1, 0);
  ASSERT_TRUE(abutment.Compute());
  // Exact equality is required first: a rounding error of one bit upward would put the case past
  // the limit and leave the limit itself untested.
  ASSERT_EQ(abutment.GetFroude(), 0.8);
  EXPECT_EQ(abutment.GetAbutmentCoeff(), 0.89);
  // The toe depth cancels out of y·K/(S - 1)·Fr², which leaves K/(S - 1)·V²/g, with S - 1 = 1.65.
  ExpectNear(abutment.GetD50(), 0.89 / 1.65 * std::pow(0.8 * kGravity, 2) / kGravity, 1e-12);
}

TEST_F(StructureTest, AbutmentChecks) {
  ERiprapAbutment abutment = Abutment(50, 8, 10000, 2000, 0);
  // A maximum velocity of 0 counts as missing input. It is restored before the next check so that
  // the specific gravity is the one fault reported.
  abutment.SetMaxVelocity(0);
  EXPECT_FALSE(abutment.Compute());
  EXPECT_EQ(abutment.InputProblem(), RiprapCalcs::kMissingInputProblem);
  abutment.SetMaxVelocity(6);
  abutment.SetSpecificGravity(1.0);
  EXPECT_FALSE(abutment.Compute());
  EXPECT_EQ(abutment.InputProblem(), RiprapCalcs::kSpecificGravityProblem);
  EXPECT_EQ(abutment.GetD50(), 0.0);
  EXPECT_EQ(abutment.GetToeApronExtent(), 0.0);
  const ERiprapAbutment read = Reloaded(Abutment(50, 8, 10000, 2000, 1));
  EXPECT_EQ(read.GetAbutmentType(), 1);
  EXPECT_EQ(read.GetSetBackArea(), 500.0);
}

namespace {

// A tailwater of 0 is accepted for subcritical flow, where a value is derived from the diameter.
// The same 0 is refused for supercritical flow.
ERiprapCulvertApron Apron(double q, double d, double tw, double normalDepth, bool supercritical) {
  ERiprapCulvertApron apron;
  apron.SetCulvertFlow(q);
  apron.SetDiameter(d);
  apron.SetTailwater(tw);
  apron.SetNormalDepth(normalDepth);
  apron.SetSupercritical(supercritical);
  return apron;
}

}  // namespace

// Supercritical flow replaces D by the mean of D and normal depth: (2 + 1)/2 = 1.5. Tailwater is
// raised to at least 0.4 of the diameter used, so 0.4 becomes 0.6. Length is a multiple of the
// full D, but width is 3 times the diameter used plus two thirds of the length: 3·1.5 + 2/3·12 =
// 12.5.
TEST_F(StructureTest, CulvertApronTable) {
  struct Case {
    const char* name;
    ERiprapCulvertApron apron;
    double de, twUsed, d50, length;
    int classIndex;
    double depth, width;
  };
  // The rows of the classes placed: CLASS II 4·D and 3.3, CLASS IV 6·D and 2.2.
  const Case cases[] = {
      {"subcritical", Apron(21, 2, 0, 1, false), 2.0, 0.8, 0.568228, 8.0, 1, 2.6125, 11.333333},
      {"supercritical", Apron(21, 2, 0.4, 1, true), 1.5, 0.6, 1.111850, 12.0, 3, 2.841667, 12.5},
      {"supercritical, D 4", Apron(100, 4, 2, 2, true), 3.0, 2.0, 1.060478, 24.0, 3, 2.841667,
       25.0},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.apron.Compute());
    ExpectNear(c.apron.GetDiameterUsed(), c.de);
    ExpectNear(c.apron.GetTailwaterUsed(), c.twUsed);
    ExpectNear(c.apron.GetD50(), c.d50);
    ExpectNear(c.apron.GetApronLength(), c.length);
    EXPECT_EQ(c.apron.GetClassIndex(), c.classIndex);
    ExpectNear(c.apron.GetApronDepth(), c.depth);
    ExpectNear(c.apron.GetApronWidth(), c.width);
  }
}

// The first row includes its upper limit: 6.9 in still gets a depth factor of 3.5, while 6.91 gets
// 3.3. The last row covers large stone such as 50 in, so a big D50 still gets factors.
TEST_F(StructureTest, CulvertApronTableRows) {
  struct Case {
    double d50Inches, lengthFactor, depthFactor;
  };
  const Case cases[] = {{6.9, 4, 3.5},  {6.91, 4, 3.3}, {10.6, 5, 2.4},
                        {14.1, 6, 2.2}, {18, 7, 2.0},   {50, 8, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d50Inches);
    const ApronFactors factors = ApronFactorsForD50(c.d50Inches);
    EXPECT_EQ(factors.lengthFactor, c.lengthFactor);
    EXPECT_EQ(factors.depthFactor, c.depthFactor);
  }
}

// The built-in profile: the apron's length and depth come from the row of the class
// placed (CLASS I to VI, average D50 6.5 to 21.5 in), not from the computed D50's row.
TEST_F(StructureTest, CulvertApronRowFollowsTheClassPlaced) {
  struct Case {
    double d50Inches;
    int classIndex;
    double classD50, lengthFactor, depthFactor;
  };
  // The 6.7 and 10 in cases tell the two rules apart. By computed D50, 6.7 would get depth factor
  // 3.5 and 10 would get 4 and 3.3. By the classes placed, 9.5 and 12.5 in, they get 3.3 and then
  // 5 and 2.4.
  const Case cases[] = {{5, 0, 6.5, 4, 3.5},   {6.7, 1, 9.5, 4, 3.3}, {10, 2, 12.5, 5, 2.4},
                        {13, 3, 15.5, 6, 2.2}, {16, 4, 18.5, 7, 2.0}, {19, 5, 21.5, 8, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d50Inches);
    // Subcritical, D = 2 ft, tailwater used 0.8 ft: D50 = (Q / (sqrt(g)·2^2.5))^(4/3) ft.
    const double q = std::sqrt(32.174) * std::pow(2.0, 2.5) * std::pow(c.d50Inches / 12.0, 0.75);
    ERiprapCulvertApron apron = Apron(q, 2, 0, 1, false);
    ASSERT_TRUE(apron.Compute());
    ExpectNear(apron.GetD50() * 12.0, c.d50Inches);
    EXPECT_EQ(apron.GetClassIndex(), c.classIndex);
    ExpectNear(apron.GetApronLength(), c.lengthFactor * 2.0);
    ExpectNear(apron.GetApronDepth(), c.depthFactor * c.classD50 / 12.0);
    ExpectNear(apron.GetApronWidth(), 2.0 / 3.0 * c.lengthFactor * 2.0 + 3.0 * 2.0);
  }
}

// Classes other than the standard ones keep the row of the computed D50.
TEST_F(StructureTest, CulvertApronOfOtherClassesFollowsTheComputedD50) {
  // The average D50s equal those of the first three standard classes, yet the profile still counts
  // as other classes, so matching D50s alone do not select the class's row. By that row the apron
  // would be 5·2 = 10 long instead of 8.
  RiprapTest::UseProfileOfClasses({{6.5, 10}, {9.5, 15}, {12.5, 20}});
  const double q = std::sqrt(32.174) * std::pow(2.0, 2.5) * std::pow(10.0 / 12.0, 0.75);
  ERiprapCulvertApron apron = Apron(q, 2, 0, 1, false);
  ASSERT_TRUE(apron.Compute());
  EXPECT_EQ(apron.GetClassIndex(), 2);
  // 10 in lies in the row above 6.9 in: 4·D long, 3.3 × the class's D50 deep.
  ExpectNear(apron.GetApronLength(), 8.0);
  ExpectNear(apron.GetApronDepth(), 3.3 * 12.5 / 12.0);
}

TEST_F(StructureTest, CulvertApronChecksAndBlock) {
  ERiprapCulvertApron noTailwater = Apron(21, 2, 0, 1, true);
  EXPECT_FALSE(noTailwater.Compute());
  EXPECT_EQ(noTailwater.GetApronWidth(), 0.0);
  // Normal depth is required for subcritical flow too, although the diameter used there is the
  // full D.
  EXPECT_FALSE(Apron(21, 2, 1, 0, false).Compute());

  ScratchFile file;
  ASSERT_TRUE(Apron(21, 2, 0.4, 1, true).WriteToFile(file.get()));
  // The tab is part of the 20-character keyword field of the flow type's card.
  EXPECT_NE(file.Contents().find("\tCULVERTDEPTH         1.000000\n\tSUPERCRITICAL       1\n"
                                 "\tENDCULVERTAPRON\n"),
            std::string::npos);
  EXPECT_TRUE(Reloaded(Apron(21, 2, 0.4, 1, true)).IsSupercritical());
  ScratchFile two("\t\tENDBASECLASS\n\tSUPERCRITICAL 2\n\tENDCULVERTAPRON\n");
  // The apron starts as supercritical, so false after the read shows that the card's 2 was
  // applied: a value other than 1 is not taken as true.
  ERiprapCulvertApron apron = Apron(21, 2, 0.4, 1, true);
  ASSERT_TRUE(apron.ReadFromFile(two.get()));
  EXPECT_FALSE(apron.IsSupercritical());
}

namespace {

// An invert at 100 with 5 of scour plus degradation puts the top of the footing at 95. Both are
// fixed here, and the tests that vary them call the setters afterwards.
ERiprapBottomlessCulvert OpenBottom(double v, double y, int curve) {
  ERiprapBottomlessCulvert culvert;
  culvert.SetEntranceVelocity(v);
  culvert.SetFlowDepth(y);
  culvert.SetDesignCurve(curve);
  culvert.SetInvertElevation(100);
  culvert.SetScourPlusDegradation(5);
  return culvert;
}

}  // namespace

// D50 = 1.309085 ft is 15.7 in, just over the 15.5 in class, so the 18.5 in class is placed. The
// layout then uses that class size in inches: 3·18.5 = 55.5 above the footing, 56.5 in total, and
// an extent of 60 + 3·56.5 = 229.5.
TEST_F(StructureTest, OpenBottomCulvertTable) {
  ERiprapBottomlessCulvert envelope = OpenBottom(8, 4, ERiprapBottomlessCulvert::ENVELOPE);
  ASSERT_TRUE(envelope.Compute());
  EXPECT_EQ(envelope.GetSizingCoeff(), 0.68);
  ExpectNear(envelope.GetD50(), 1.309085);
  EXPECT_EQ(envelope.GetClassIndex(), 4);
  ExpectNear(envelope.GetThicknessAboveFooting(), 55.5);
  ExpectNear(envelope.GetTotalThickness(), 56.5);
  ExpectNear(envelope.GetTopWidth(), 60.0);
  ExpectNear(envelope.GetExtentFromWalls(), 229.5);
  EXPECT_EQ(envelope.GetUpstreamLength(), 10.0);
  EXPECT_EQ(envelope.GetDownstreamLength(), 20.0);
  EXPECT_EQ(envelope.GetFootingTopElevation(), 95.0);

  ERiprapBottomlessCulvert bestFit = OpenBottom(8, 4, ERiprapBottomlessCulvert::BEST_FIT);
  ASSERT_TRUE(bestFit.Compute());
  // The best-fit curve differs from the envelope in its coefficient alone, so D50 scales with it:
  // 1.309085·0.38/0.68 = 0.731548.
  ExpectNear(bestFit.GetD50(), 0.731548);

  struct Layout {
    double y, upstream, downstream;
  };
  // Upstream length is the larger of 10 and 2·y, downstream the larger of 20 and 4·y. A depth of 3
  // gives 6 and 12, so both minimums hold; a depth of 6 gives 12 and 24, which exceed them.
  for (const Layout& layout : {Layout{3, 10, 20}, Layout{6, 12, 24}}) {
    ERiprapBottomlessCulvert culvert = OpenBottom(8, layout.y, 0);
    ASSERT_TRUE(culvert.Compute());
    EXPECT_EQ(culvert.GetUpstreamLength(), layout.upstream);
    EXPECT_EQ(culvert.GetDownstreamLength(), layout.downstream);
  }
}

TEST_F(StructureTest, OpenBottomCulvertLayoutFromTheClass) {
  struct Case {
    double classD50, t, total, topWidth, extent;
  };
  // The top width is 3·D50 but at least 60. A 12 in class gives 36 and so takes 60, while a 24 in
  // class gives 72. The extent adds three times the total thickness: 60 + 3·37 = 171 and 72 + 3·73
  // = 291.
  for (const Case& c : {Case{12, 36, 37, 60, 171}, Case{24, 72, 73, 72, 291}}) {
    RiprapTest::UseProfileOfClasses({{c.classD50, c.classD50 * 1.5}});
    ERiprapBottomlessCulvert culvert = OpenBottom(8, 4, 1);
    ASSERT_TRUE(culvert.Compute());
    ExpectNear(culvert.GetThicknessAboveFooting(), c.t);
    ExpectNear(culvert.GetTotalThickness(), c.total);
    ExpectNear(culvert.GetTopWidth(), c.topWidth);
    ExpectNear(culvert.GetExtentFromWalls(), c.extent);
  }
}

TEST_F(StructureTest, OpenBottomCulvertElevationsAndChecks) {
  ERiprapBottomlessCulvert atZero = OpenBottom(8, 4, 1);
  // Zero is a real elevation and must not be treated as missing input; the footing top then lies
  // below the datum, at 0 - 5.
  atZero.SetInvertElevation(0);
  ASSERT_TRUE(atZero.Compute());
  EXPECT_EQ(atZero.GetFootingTopElevation(), -5.0);
  ERiprapBottomlessCulvert noScour = OpenBottom(8, 4, 1);
  noScour.SetScourPlusDegradation(0);
  EXPECT_TRUE(noScour.Compute());
  // Zero scour is valid but a negative value is not. The culvert was computed just before, so the
  // extent of 0 shows that its earlier results were cleared.
  noScour.SetScourPlusDegradation(-1);
  EXPECT_FALSE(noScour.Compute());
  EXPECT_EQ(noScour.GetExtentFromWalls(), 0.0);
  ERiprapBottomlessCulvert floating = OpenBottom(8, 4, 1);
  floating.SetSpecificGravity(1.0);
  EXPECT_FALSE(floating.Compute());
  const ERiprapBottomlessCulvert read = Reloaded(OpenBottom(8, 4, 1));
  EXPECT_EQ(read.GetDesignCurve(), 1);
  EXPECT_EQ(read.GetInvertElevation(), 100.0);
}

TEST_F(StructureTest, HugeValuesFailInsteadOfStoringInfinity) {
  // The diameter raised to the power 2.5 underflows to 0, so the flow term would be infinite.
  ERiprapCulvertApron apron = Apron(1e300, 1e-300, 1, 1, false);
  EXPECT_FALSE(apron.Compute());
  EXPECT_EQ(apron.GetD50(), 0.0);
  ERiprapAbutment abutment = Abutment(50, 8, 1e300, 1e-300, 0);
  // A set-back of 1 gives a ratio of 0.1, which selects total flow over bridge area: 1e300/1e-300
  // overflows a double. With the builder's 50 the ratio would be 5 and the velocity a finite
  // 2000/500, so the overflow would not be reached.
  abutment.SetSetBackLength(1);
  EXPECT_FALSE(abutment.Compute());
  EXPECT_EQ(abutment.GetD50(), 0.0);
  EXPECT_EQ(abutment.GetCharacteristicVelocity(), 0.0);
}
