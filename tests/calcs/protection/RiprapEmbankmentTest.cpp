#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapEmbankment.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapTest::ExpectNear;

namespace {

class EmbankmentTest : public RiprapTest::RiprapFixture {};

ERiprapEmbankment Embankment(double z, double q, double length) {
  ERiprapEmbankment embankment;
  embankment.SetEmbankmentSlope(z);
  embankment.SetTotalDischarge(q);
  embankment.SetOvertopLength(length);
  return embankment;
}

}  // namespace

TEST_F(EmbankmentTest, WorkedExampleOnAClassOfSixInches) {
  RiprapTest::UseProfileOfClasses({{6.0, 9.0}, {12.0, 18.0}});
  ERiprapEmbankment embankment = Embankment(4, 10, 10);
  ASSERT_TRUE(embankment.Compute());
  // The example gives three or four digits.
  const double tol = 2e-3;
  ExpectNear(embankment.GetOvertopHead(), 0.4986, tol);
  ExpectNear(embankment.GetUnitDischarge(), 1.0);
  ExpectNear(embankment.GetSlope(), 0.25);
  ExpectNear(embankment.GetSlopeAngle(), 14.036, tol);
  ExpectNear(embankment.GetD50(), 0.2585, tol);
  ExpectNear(embankment.GetInterstitialVelocity(), 0.857, tol);
  ExpectNear(embankment.GetAverageVelocity(), 0.386, tol);
  ExpectNear(embankment.GetFullFlowThickness(), 2.59, tol);
  ExpectNear(embankment.GetAllowableDepth(), 0.184, tol);
  ExpectNear(embankment.GetSurfaceN(), 0.0303, tol);
  ExpectNear(embankment.GetSurfaceDischarge(), 1.457, tol);
  EXPECT_EQ(embankment.GetInterstitialDischarge(), 0.0);
  EXPECT_TRUE(embankment.IsThickness2D50Sufficient());
  EXPECT_EQ(embankment.GetIterationCount(), 0);
  EXPECT_EQ(embankment.GetClassIndex(), 0);
}

TEST_F(EmbankmentTest, BuiltInProfile) {
  ERiprapEmbankment embankment = Embankment(4, 10, 10);
  ASSERT_TRUE(embankment.Compute());
  EXPECT_EQ(embankment.GetClassIndex(), 0);
  ExpectNear(embankment.GetInterstitialVelocity(), 0.892378);
  ExpectNear(embankment.GetAverageVelocity(), 0.401570);
  ExpectNear(embankment.GetFullFlowThickness(), 2.490227);
  ExpectNear(embankment.GetAllowableDepth(), 0.199110);
  ExpectNear(embankment.GetSurfaceN(), 0.030697, 2e-5);  // given to five digits
  ExpectNear(embankment.GetSurfaceDischarge(), 1.643272);
}

TEST_F(EmbankmentTest, SteepSlopeStepsAndPassesTheFlowThroughTheReachedClass) {
  // The comparison after the stepping uses the D50 of the class it reached (class V),
  // so all of q passes through the layer.
  ERiprapEmbankment embankment = Embankment(2, 30, 10);
  ASSERT_TRUE(embankment.Compute());
  ExpectNear(embankment.GetD50(), 1.171445);
  EXPECT_EQ(embankment.GetClassIndex(), 4);
  EXPECT_EQ(embankment.GetIterationCount(), 1);
  ExpectNear(embankment.GetFullFlowThickness(), 2.962331);
  EXPECT_EQ(embankment.GetAllowableDepth(), 0.0);
  EXPECT_EQ(embankment.GetSurfaceN(), 0.0);
  EXPECT_EQ(embankment.GetSurfaceDischarge(), 0.0);
  ExpectNear(embankment.GetInterstitialDischarge(), 3.0);
  ExpectNear(embankment.GetCapacity2D50(), 3.122541);
  EXPECT_TRUE(embankment.IsThickness2D50Sufficient());
}

TEST_F(EmbankmentTest, LargestClassInsufficient) {
  // D50 2.84 ft (34 in) takes the first class; neither layer carries q = 100 cfs/ft.
  RiprapTest::UseProfileOfClasses({{40.0, 60.0}, {50.0, 70.0}});
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet);
    TestSupport::MessageCollector messages;
    ERiprapEmbankment embankment = Embankment(4, 100, 1);
    ASSERT_TRUE(embankment.ComputeData(quiet));
    EXPECT_EQ(embankment.GetClassIndex(), 1);
    EXPECT_EQ(embankment.GetIterationCount(), 1);
    // Quiet only keeps the message back: the report, which computes quietly, still
    // tells of the insufficient class.
    EXPECT_TRUE(embankment.IsClassInsufficient());
    EXPECT_FALSE(embankment.IsThickness2D50Sufficient());
    EXPECT_FALSE(embankment.IsThickness4D50Sufficient());
    if (quiet) {
      EXPECT_TRUE(messages.Messages().empty());
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, "Largest class of riprap is insufficient!");
    }
  }
}

TEST_F(EmbankmentTest, ClassWithoutSizesCarriesNothing) {
  RiprapTest::UseProfileOfClasses({});
  TestSupport::MessageCollector messages;
  ERiprapEmbankment embankment = Embankment(4, 10, 10);
  ASSERT_TRUE(embankment.Compute());
  EXPECT_EQ(embankment.GetInterstitialVelocity(), 0.0);
  EXPECT_EQ(embankment.GetFullFlowThickness(), 0.0);
  ExpectNear(embankment.GetInterstitialDischarge(), 1.0);
  EXPECT_FALSE(embankment.IsThickness2D50Sufficient());
  EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(EmbankmentTest, ChecksAndSlopeLimitOfTheThickerLayer) {
  ERiprapEmbankment steep = Embankment(3.9, 10, 10);
  ASSERT_TRUE(steep.ComputeData(true));
  EXPECT_FALSE(steep.IsThickness4D50Sufficient());

  ERiprapEmbankment repose = Embankment(4, 10, 10);
  repose.SetAngleOfRepose(14);
  EXPECT_FALSE(repose.Compute());
  EXPECT_EQ(repose.InputProblem(),
            "The angle of repose must be greater than the slope angle of the embankment and less "
            "than 90 degrees.");
  EXPECT_EQ(repose.GetD50(), 0.0);
  ERiprapEmbankment light = Embankment(1, 10, 10);
  light.SetSpecificGravity(1.4);  // SG·cos 45° < 1
  light.SetAngleOfRepose(50);
  EXPECT_FALSE(light.Compute());
  EXPECT_EQ(light.InputProblem(),
            "The specific gravity of the riprap times the cosine of the slope angle must be "
            "greater than 1.");
  EXPECT_EQ(ERiprapEmbankment().InputProblem(), RiprapCalcs::kMissingInputProblem);
}

TEST_F(EmbankmentTest, WeirValuesOfTheAnalysis) {
  const int weirIndex = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  auto& projectWeir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(weirIndex, ZovCalcs::WEIR);
  projectWeir.SetSolveFor(0);
  projectWeir.SetLength(20);
  projectWeir.SetCoeff(3.1);
  projectWeir.SetHead(1.5);

  ERiprapCalcs analysis;
  analysis.SetStructureType(ERiprapCalcs::EMBANKMENT);
  analysis.SetSelWeir(2);
  analysis.TransferWeirValues();
  // The embankment received the values of a computed copy; the project weir is as it was.
  EXPECT_TRUE(analysis.IsWeirComputed());
  EXPECT_TRUE(analysis.Embankment().IsWeirGeometryComputed());
  EXPECT_EQ(analysis.Embankment().GetWeirLength(), 20.0);
  ExpectNear(analysis.Embankment().GetWeirFlow(), 3.1 * 20 * std::pow(1.5, 1.5));
  EXPECT_EQ(projectWeir.GetFlow(), 0.0);

  analysis.Embankment() = Embankment(4, 10, 10);
  ASSERT_TRUE(analysis.Compute());
  EXPECT_EQ(analysis.GetEmbankmentOvertopLength(), 10.0);
  ExpectNear(analysis.GetEmbankmentOvertopHead(), 0.4986, 2e-3);
  analysis.TransferEmbankmentToWeir();
  EXPECT_EQ(projectWeir.GetLength(), 10.0);
  EXPECT_EQ(projectWeir.GetFlow(), 10.0);
  EXPECT_EQ(projectWeir.GetCoeff(), 2.84);
  ExpectNear(projectWeir.GetHead(), 0.4986, 2e-3);

  analysis.SetStructureType(ERiprapCalcs::REVETMENT);
  EXPECT_EQ(analysis.GetEmbankmentTotalDischarge(), 0.0);
  analysis.SetSelWeir(ERiprapCalcs::kOwnSource);
  analysis.TransferEmbankmentToWeir();
  EXPECT_EQ(analysis.Weir().GetLength(), 0.0);
  // The own weir without a length fails: the flags fall and zeros go down.
  analysis.TransferWeirValues();
  EXPECT_FALSE(analysis.IsWeirComputed());
  EXPECT_EQ(analysis.Embankment().GetWeirLength(), 0.0);
}

namespace {

// Before a project weir is edited from the embankment, it takes the embankment's flow and
// overtopping depth; its crest's length and coefficient only where it has a crest: a
// V-notch's coefficient belongs to Q = C H^2.5, and it has no length.
TEST_F(EmbankmentTest, AVNotchWeirTakesNoCrestFromTheEmbankment) {
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  ERiprapCalcs analysis;
  analysis.SetStructureType(ERiprapCalcs::EMBANKMENT);
  analysis.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  analysis.Embankment() = Embankment(4, 10, 10);
  ASSERT_TRUE(analysis.Compute());
  for (const int type : {WeirCalcs::kRectangular, WeirCalcs::kVNotch90}) {
    SCOPED_TRACE(type);
    weir.SetWeirType(type);
    weir.SetLength(25.0);
    const double coefficient = weir.GetCoeff();
    analysis.TransferEmbankmentToWeir();
    EXPECT_EQ(weir.GetFlow(), 10.0);
    // y = (10 / (2.84 x 10))^(2/3) = 0.4986 ft over the embankment's crest.
    ExpectNear(weir.GetHead(), 0.4986, 2e-3);
    const bool crest = type == WeirCalcs::kRectangular;
    EXPECT_EQ(weir.GetLength(), crest ? 10.0 : 25.0);
    EXPECT_EQ(weir.GetCoeff(), crest ? 2.84 : coefficient);
  }
  EXPECT_EQ(weir.GetCoeff(), 2.5);
}

}  // namespace

namespace {

// D50 = [C q^0.52 / (S^0.75 Cu^0.25)] [sin t / ((tan p cos t - sin t)(SG cos t - 1))]^1.11 with
// S = 1/Z, t = atan S, p the angle of repose: the steep-overtopping relation by hand.
double HandD50(const ERiprapEmbankment& e) {
  const double s = 1.0 / e.GetEmbankmentSlope();
  const double t = std::atan(s);
  const double p = e.GetAngleOfRepose() * std::acos(-1.0) / 180.0;
  const double q = e.GetTotalDischarge() / e.GetOvertopLength();
  const double flow = e.GetSizingCoeff() * std::pow(q, 0.52) /
                      (std::pow(s, 0.75) * std::pow(e.GetUniformity(), 0.25));
  const double slope = std::sin(t) / ((std::tan(p) * std::cos(t) - std::sin(t)) *
                                      (e.GetSpecificGravity() * std::cos(t) - 1.0));
  return flow * std::pow(slope, 1.11);
}

}  // namespace

// The relation's own constants, which no dialog edits, read from a file a hundred times theirs:
// each is refused by name, and the refusal leaves none of the earlier results (the example's
// D50 0.2585 ft at C = 0.525 would be 25.85 ft at 52.5).
TEST_F(EmbankmentTest, TheRelationsConstantsHoldTheirRanges) {
  struct Case {
    const char* card;
    void (ERiprapEmbankment::*set)(double);
    double value;
    const char* refusal;
  };
  const Case cases[] = {
      {"SIZINGEQC", &ERiprapEmbankment::SetSizingCoeff, 52.5,
       "Riprap Sizing Equation Coefficient must be more than 0 and at most 1."},
      {"MANNINGSTRICKLER", &ERiprapEmbankment::SetManningStrickler, 3.4,
       "Manning-Strickler Coefficient must be more than 0 and at most 0.1."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card);
    ERiprapEmbankment embankment = Embankment(4, 10, 10);
    ASSERT_TRUE(embankment.Compute());
    ExpectNear(embankment.GetD50(), HandD50(embankment), 1e-9);
    (embankment.*test.set)(test.value);
    EXPECT_EQ(embankment.InputProblem(), test.refusal);
    EXPECT_FALSE(embankment.Compute());
    EXPECT_EQ(embankment.GetD50(), 0.0);
    EXPECT_EQ(embankment.GetOvertopHead(), 0.0);
    EXPECT_EQ(embankment.GetClassD50(), 0.0);

    ERiprapCalcs analysis;
    analysis.Embankment() = embankment;
    analysis.SetStructureType(ERiprapCalcs::EMBANKMENT);
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      const std::string block = TestSupport::Written(analysis);
      TestSupport::ScratchFile file(
          block.substr(block.find('\n', block.find_first_not_of('\n')) + 1));
      ERiprapCalcs read;
      ASSERT_TRUE(read.ReadFromFile(file.get()));
    }
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_NE(report.Problems()[0].find(std::string("The card ") + test.card + " holds"),
              std::string::npos)
        << report.Problems()[0];
  }
}

// A D50 that the relation puts beyond every real channel (ten million cfs over one foot) is
// named beside the results, in the dialog, the report and a batch compute alike.
TEST_F(EmbankmentTest, AStoneLargerThanEveryChannelIsNamed) {
  ERiprapCalcs analysis;
  analysis.Embankment() = Embankment(4, 1e7, 1);
  analysis.SetStructureType(ERiprapCalcs::EMBANKMENT);
  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(analysis.Compute());
  const double d50 = HandD50(analysis.Embankment());
  ASSERT_GT(d50, 1000.0);
  ExpectNear(analysis.Embankment().GetD50(), d50, 1e-9);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.3f", d50);
  const std::string note = std::string("D50 of ") + shown +
                           " ft lies beyond every real channel, none of which is deeper than "
                           "1000 ft: check the inputs";
  const std::vector<std::string> notes = ResultNotes(analysis.Embankment());
  EXPECT_NE(std::find(notes.begin(), notes.end(), note), notes.end());
  bool said = false;
  for (const auto& message : messages.Messages()) {
    said = said || message.text == note;
  }
  EXPECT_TRUE(said);
}
