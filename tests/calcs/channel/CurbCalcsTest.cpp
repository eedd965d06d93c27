#include "calcs/channel/CurbCalcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/CurbComputeOutcome.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using CurbCalcs::ECurbCalcs;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

namespace {

constexpr double kTolerance = 0.001;

// Every test starts from a fresh project with the program's own calculators.
class CurbCalcsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override { EKorvaneProject::ResetAll(); }
};

// The composite gutter of the worked examples: SL = Sx = 0.03, Sw = 0.1966666, n = 0.02,
// a grate 1 ft by 1 ft of the given type on grade.
ECurbCalcs CompositeGutter(double gutterWidth = 1.0) {
  ECurbCalcs curb;
  curb.SetLongSlope(0.03);
  curb.SetPavementSlope(0.03);
  curb.SetDefineGutterSlope(true);
  curb.SetGutterSlope(0.1966666);
  curb.SetManningsN(0.02);
  curb.SetGutterWidth(gutterWidth);
  curb.SetGrateWidth(1.0);
  curb.SetGrateLength(1.0);
  return curb;
}

// Conveyance factor of a triangular gutter, K(S) = (0.56 / n) S^(5/3) SL^(1/2).
double Conveyance(double n, double crossSlope, double longSlope) {
  return 0.56 / n * std::pow(crossSlope, 5.0 / 3.0) * std::sqrt(longSlope);
}

std::string WrittenBlock(const ECurbCalcs& curb) {
  ScratchFile file;
  EXPECT_TRUE(curb.WriteToFile(file.get()));
  return file.Contents();
}

// Reads a block from just after its CURBCALC line.
bool ReadBlock(ECurbCalcs& curb, const std::string& block) {
  ScratchFile file(block);
  return curb.ReadFromFile(file.get());
}

bool AllFinite(const ECurbCalcs& c) {
  const double values[] = {c.GetSpreadWidth(),    c.GetFlow(),
                           c.GetFlowArea(),       c.GetVelocity(),
                           c.GetESubO(),          c.GetCurbDepth(),
                           c.GetEfficiency(),     c.GetInterceptedFlow(),
                           c.GetBypassFlow(),     c.GetComputedGrateDepth(),
                           c.GetSagSpreadWidth(), c.GetInletEo()};
  for (const double value : values) {
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return true;
}

// Every result of the calculator, gutter and inlet, with its name.
std::vector<std::pair<const char*, double>> Results(const ECurbCalcs& c) {
  return {{"gutter depression", c.GetGutterDepression()},
          {"flow area", c.GetFlowArea()},
          {"velocity", c.GetVelocity()},
          {"calculated flow", c.GetCalculatedFlow()},
          {"Eo", c.GetESubO()},
          {"curb depth", c.GetCurbDepth()},
          {"gutter-width area", c.GetGutterWidthFlowArea()},
          {"grate-width area", c.GetGrateWidthFlowArea()},
          {"efficiency", c.GetEfficiency()},
          {"intercepted flow", c.GetInterceptedFlow()},
          {"bypass flow", c.GetBypassFlow()},
          {"splash-over velocity", c.GetSplashOverVelocity()},
          {"perimeter", c.GetPerimeter()},
          {"effective perimeter", c.GetEffPerimeter()},
          {"opening area", c.GetOpeningArea()},
          {"effective area", c.GetEffOpeningArea()},
          {"depth at the inlet", c.GetComputedGrateDepth()},
          {"spread at the sag", c.GetSagSpreadWidth()},
          {"Eo'", c.GetInletEo()}};
}

// Every input of the calculator but the flow and the spread.
std::vector<double> Inputs(const ECurbCalcs& c) {
  return {static_cast<double>(c.GetLocation()),
          c.GetInletLength(),
          static_cast<double>(c.GetUnknown()),
          c.GetGrateWidth(),
          c.GetGrateLength(),
          c.GetLocalDepression(),
          c.GetLongSlope(),
          c.GetDefineGutterSlope() ? 1.0 : 0.0,
          c.GetGutterSlope(),
          c.GetGutterWidth(),
          c.GetPavementSlope(),
          c.GetOpening(),
          c.GetPercentClogging(),
          c.GetManningsN(),
          c.GetDefinedSplashVelocity(),
          c.GetDefinedOpeningRatio(),
          static_cast<double>(c.GetInletType()),
          static_cast<double>(c.GetGrateType())};
}

// A grate 2 ft by 4 ft in a sag, 30 % clogged, under 50 cfs: the orifice head
// (50 / (0.67 * 0.9 * 8 * 0.7))^2 / 64.32 = 3.41 ft exceeds the weir depth
// (50 / (3.0 * 5.6))^(2/3) = 2.07 ft, so the grate works as an orifice.
ECurbCalcs SubmergedSagGrate() {
  ECurbCalcs curb = CompositeGutter(2.0);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetGrateWidth(2.0);
  curb.SetGrateLength(4.0);
  curb.SetPercentClogging(30.0);
  curb.SetFlow(50.0);
  curb.SetSpreadWidth(20.0);
  return curb;
}

std::vector<std::string> Texts(const MessageCollector& messages) {
  std::vector<std::string> texts;
  for (const auto& message : messages.Messages()) {
    texts.push_back(message.text);
  }
  return texts;
}

}  // namespace

// The Pavrel mark belongs to the project it was read with: New and Open clear it, so the
// next project's curb blocks are written without it.
TEST_F(CurbCalcsTest, PavrelMarkIsResetByNewAndOpen) {
  TestSupport::TempDir dir;
  const std::string marked = dir.File("marked.kvn");
  const std::string plain = dir.File("plain.kvn");
  TestSupport::WriteWholeFile(marked,
                              "KORVANEPROJECT\nCURBCALC\nPAVRELPROJECT 1\nENDCURBCALC\n"
                              "ENDOFFILE\n");
  TestSupport::WriteWholeFile(plain, "KORVANEPROJECT\nENDOFFILE\n");
  struct Case {
    const char* name;
    std::function<void()> nextProject;
  };
  const Case cases[] = {
      {"New", [] { EKorvaneProject::ResetProjectInfo(); }},
      {"Open", [&] { EKorvaneProject::OpenFile(plain); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(EKorvaneProject::OpenFile(marked));
    ASSERT_TRUE(EKorvaneProject::GetPavrelProject());
    EXPECT_NE(WrittenBlock(ECurbCalcs()).find("PavrelProject        1\n"), std::string::npos);
    c.nextProject();
    EXPECT_FALSE(EKorvaneProject::GetPavrelProject());
    EXPECT_EQ(WrittenBlock(ECurbCalcs()).find("PavrelProject"), std::string::npos);
  }
}

TEST_F(CurbCalcsTest, PavrelCardSetsAndClearsTheMark) {
  ECurbCalcs curb;
  EXPECT_TRUE(ReadBlock(curb, "PAVRELPROJECT 1\nENDCURBCALC\n"));
  EXPECT_TRUE(EKorvaneProject::GetPavrelProject());
  const std::string block = WrittenBlock(ECurbCalcs());
  EXPECT_NE(block.find("PavrelProject        1\nENDCURBCALC\n"), std::string::npos);
  EXPECT_TRUE(ReadBlock(curb, "pavrelproject 0\nENDCURBCALC\n"));
  EXPECT_FALSE(EKorvaneProject::GetPavrelProject());
}

// The Pavrel mark silences the reminders about a missing flow or spread; they stay
// reminders, the check passes.
TEST_F(CurbCalcsTest, PavrelMarkSilencesTheReminders) {
  struct Case {
    bool pavrel;
    int solveFor;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {false, CurbCalcs::kSpreadFromFlow, {"Please enter a non-zero value for the flow"}},
      {false, CurbCalcs::kFlowFromSpread, {"Please enter a non-zero value for width of spread."}},
      {true, CurbCalcs::kSpreadFromFlow, {}},
      {true, CurbCalcs::kFlowFromSpread, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pavrel << c.solveFor);
    EKorvaneProject::SetPavrelProject(c.pavrel);
    ECurbCalcs curb = CompositeGutter();
    curb.SetSolveFor(c.solveFor);
    MessageCollector messages;
    EXPECT_TRUE(curb.CheckGutterInput(false));
    EXPECT_EQ(Texts(messages), c.messages);
  }
}

// Quiet checks are silent, not lenient; a zero gutter slope is an error; a zero gutter
// width is named as such.
TEST_F(CurbCalcsTest, InputChecksFailQuietlyAndNameTheFault) {
  struct Case {
    const char* name;
    std::function<void(ECurbCalcs&)> spoil;
    bool pavrel;
    std::string message;
  };
  const Case cases[] = {
      {"zero n", [](ECurbCalcs& c) { c.SetManningsN(0.0); }, false,
       "Manning's roughness must be greater than zero"},
      {"zero gutter slope", [](ECurbCalcs& c) { c.SetGutterSlope(0.0); }, false,
       "Please enter a non-zero value for the gutter slope."},
      {"zero gutter slope, Pavrel", [](ECurbCalcs& c) { c.SetGutterSlope(0.0); }, true,
       "Please enter a non-zero value for the gutter slope."},
      {"negative gutter slope", [](ECurbCalcs& c) { c.SetGutterSlope(-0.1); }, false,
       "The Cross-slope of gutter must be greater than zero"},
      {"zero gutter width", [](ECurbCalcs& c) { c.SetGutterWidth(0.0); }, false,
       "The Width of gutter must be greater than zero"},
      {"zero long slope", [](ECurbCalcs& c) { c.SetLongSlope(0.0); }, false,
       "The Longitudinal slope of road must be greater than zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EKorvaneProject::SetPavrelProject(c.pavrel);
    ECurbCalcs curb = CompositeGutter();
    curb.SetFlow(7.5);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    c.spoil(curb);
    {
      MessageCollector messages;
      EXPECT_FALSE(curb.CheckGutterInput(true));
      EXPECT_FALSE(curb.Calculate(true));
      EXPECT_TRUE(messages.Messages().empty());
    }
    MessageCollector messages;
    EXPECT_FALSE(curb.ComputeGutter());
    EXPECT_EQ(Texts(messages), std::vector<std::string>{c.message});
    EXPECT_TRUE(AllFinite(curb));
  }
}

// A flow of 0 gives a spread, area and velocity of 0; a flow outside its range is refused
// naming the field; no NaN is stored.
TEST_F(CurbCalcsTest, SpreadFromFlowIsZeroForNoFlowAndTheIterationIsCapped) {
  struct Case {
    double flow;
    bool succeeds;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {0.0, true, {"Please enter a non-zero value for the flow"}},
      {-2.0, false, {"Design flow must be from 0 to 10000000 cfs."}},
      {1e300, false, {"Design flow must be from 0 to 10000000 cfs."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    ECurbCalcs curb = CompositeGutter();
    curb.SetFlow(c.flow);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    curb.SetSpreadWidth(5.0);
    MessageCollector messages;
    curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
    EXPECT_EQ(curb.ComputeGutter(), c.succeeds);
    EXPECT_EQ(Texts(messages), c.messages);
    EXPECT_EQ(curb.GetFlow(), c.flow);
    if (c.succeeds) {
      EXPECT_EQ(curb.GetSpreadWidth(), 0.0);
      EXPECT_EQ(curb.GetFlowArea(), 0.0);
    }
    EXPECT_TRUE(AllFinite(curb));
    curb.Calculate(true);
    EXPECT_EQ(curb.GetVelocity(), 0.0);
    EXPECT_TRUE(AllFinite(curb));
  }
}

// Within the gutter width the water is a triangle on the gutter's own cross-slope:
// A = Sw T^2 / 2 and the depth at the curb is Sw T.
TEST_F(CurbCalcsTest, FlowWithinTheGutterWidthIsATriangleOnTheGutterSlope) {
  const double sw = 0.1966666;
  struct Case {
    double spread;
    double area;       // Sw T^2 / 2
    double curbDepth;  // 12 Sw T (in)
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0},
      {0.5, sw * 0.25 / 2.0, 12.0 * sw * 0.5},
      {1.5, sw * 2.25 / 2.0, 12.0 * sw * 1.5},
      // At the gutter's edge both descriptions agree: Sx W^2/2 + (a/12) W/2.
      {2.0, 0.03 * 4.0 / 2.0 + (sw - 0.03) * 2.0 * 2.0 / 2.0, 12.0 * sw * 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spread);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetGutterOnly(true);
    const double flow = Conveyance(0.02, sw, 0.03) * std::pow(c.spread, 8.0 / 3.0);
    curb.SetFlow(flow);
    curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetSpreadWidth(), c.spread, 1e-6);
    EXPECT_NEAR(curb.GetFlowArea(), c.area, 1e-6);
    EXPECT_NEAR(curb.GetCurbDepth(), c.curbDepth, 1e-5);
    EXPECT_NEAR(curb.GetVelocity(), c.area > 0.0 ? flow / c.area : 0.0, 1e-6);
  }
}

// A spread within the gutter width puts the whole flow over the depressed gutter: Eo = 1,
// the flow areas over the gutter and grate widths are those of the flow's own triangle, and
// a grate as wide as the gutter takes the whole flow frontally, E = Rf. A narrower grate
// sees the flow on the one gutter slope: Eo' = 1 - (1 - Wg/T)^2.67.
TEST_F(CurbCalcsTest, SpreadWithinTheGutterWidthIsTheFlowsOwnTriangle) {
  const double sw = 0.1966666;
  const double spread = 1.5;
  const double flow = Conveyance(0.02, sw, 0.03) * std::pow(spread, 8.0 / 3.0);
  const double area = sw * spread * spread / 2.0;
  const double velocity = flow / area;
  // Reticuline grate 1 ft long: Vo = 0.2814 + 2.2776 - 0.1789 + 0.01.
  const double frontal = 1.0 - 0.09 * (velocity - (0.2814 + 2.2776 - 0.1789 + 0.01));
  const double side = 1.0 / (1.0 + 0.15 * std::pow(velocity, 1.8) / 0.03);
  struct Case {
    double grateWidth;
    double grateArea;  // over the grate width, ft^2
    double inletEo;
  };
  const double narrowEo = 1.0 - std::pow(1.0 - 1.0 / spread, 2.67);
  const Case cases[] = {
      {2.0, area, 1.0},
      {1.0, 1.0 * (sw * spread + sw * (spread - 1.0)) / 2.0, narrowEo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grateWidth);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetGrateType(7);
    curb.SetGrateWidth(c.grateWidth);
    curb.SetFlow(flow);
    ASSERT_TRUE(curb.Calculate(true));
    ASSERT_NEAR(curb.GetSpreadWidth(), spread, 1e-9);
    EXPECT_GT(curb.GetGutterDepression(), 0.0);
    EXPECT_EQ(curb.GetESubO(), 1.0);
    EXPECT_NEAR(curb.GetGutterWidthFlowArea(), area, 1e-9);
    EXPECT_NEAR(curb.GetGrateWidthFlowArea(), c.grateArea, 1e-9);
    EXPECT_NEAR(curb.GetInletEo(), c.inletEo, 1e-9);
    const double efficiency = frontal * c.inletEo + side * (1.0 - c.inletEo);
    EXPECT_NEAR(curb.GetEfficiency(), efficiency, 1e-9);
    EXPECT_NEAR(curb.GetInterceptedFlow(), efficiency * flow, 1e-9);

    // In a sag the inlet's Eo' is Eo Ag / Aw.
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetGrateLength(4.0);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetInletEo(), c.grateArea / area, 1e-9);
  }
  // The grate as wide as the gutter: the frontal interception of the whole flow.
  ASSERT_LT(frontal, 1.0);
  EXPECT_NEAR(frontal * flow, 0.829 * flow, 0.001 * flow);
}

// No flow leaves no water over either width and a sag inlet's Eo' at 1.
TEST_F(CurbCalcsTest, NoFlowLeavesNoWaterOverTheGutter) {
  ECurbCalcs curb = CompositeGutter(2.0);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetFlow(0.0);
  ASSERT_TRUE(curb.Calculate(true));
  EXPECT_EQ(curb.GetGutterWidthFlowArea(), 0.0);
  EXPECT_EQ(curb.GetGrateWidthFlowArea(), 0.0);
  EXPECT_EQ(curb.GetInletEo(), 1.0);
  EXPECT_TRUE(AllFinite(curb));
}

// With the spread given, the inlet takes the flow just found from the spread.
TEST_F(CurbCalcsTest, SpreadGivenComputesTheInletWithTheNewFlow) {
  struct Case {
    double staleFlow;
  };
  for (const Case c : {Case{0.0}, Case{99.0}}) {
    SCOPED_TRACE(c.staleFlow);
    ECurbCalcs curb = CompositeGutter();
    curb.SetFlow(c.staleFlow);
    curb.SetSpreadWidth(10.054);
    curb.SetUnknown(CurbCalcs::kFlowFromSpread);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetCalculatedFlow(), 7.5, kTolerance);
    EXPECT_NEAR(curb.GetVelocity(), 4.689, kTolerance);
    EXPECT_NEAR(curb.GetInterceptedFlow(), 2.563, kTolerance);
    EXPECT_NEAR(curb.GetBypassFlow(), 4.937, kTolerance);
    EXPECT_NEAR(curb.GetEfficiency(), 0.342, kTolerance);
  }
}

// Frontal and side flow efficiencies stay within [0, 1], so the efficiency and the
// intercepted flow agree; a flow of 0 has an efficiency of 0.
TEST_F(CurbCalcsTest, EfficienciesStayFractionsConsistentWithTheInterceptedFlow) {
  struct Case {
    const char* name;
    double longSlope;
    double flow;
    int grateType;
  };
  const Case cases[] = {
      {"fast flow over a reticuline grate", 0.2, 40.0, 7},
      {"fast flow over a P - 1-7/8 grate", 0.3, 150.0, 0},
      {"no flow", 0.03, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = CompositeGutter();
    curb.SetLongSlope(c.longSlope);
    curb.SetGrateType(c.grateType);
    curb.SetFlow(c.flow);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_GE(curb.GetEfficiency(), 0.0);
    EXPECT_LE(curb.GetEfficiency(), 1.0);
    EXPECT_NEAR(curb.GetInterceptedFlow(), curb.GetEfficiency() * c.flow, 1e-9);
    EXPECT_NEAR(curb.GetBypassFlow(), c.flow - curb.GetInterceptedFlow(), 1e-9);
    if (c.flow == 0.0) {
      EXPECT_EQ(curb.GetEfficiency(), 0.0);
      continue;
    }
    // The approach velocity is far above the splash-over velocity: only side flow is
    // taken, E = Rs (1 - Eo) with Rs = 1 / (1 + 0.15 V^1.8 / (Sx Lg^2.3)).
    ASSERT_GT(curb.GetVelocity() - curb.GetSplashOverVelocity(), 1.0 / 0.09);
    const double side = 1.0 / (1.0 + 0.15 * std::pow(curb.GetVelocity(), 1.8) / 0.03);
    EXPECT_NEAR(curb.GetEfficiency(), side * (1.0 - curb.GetInletEo()), 1e-9);
    EXPECT_GT(curb.GetInterceptedFlow(), 0.0);
  }
}

// Clogging below 0 or at 100 % and above is refused: the weir length and orifice area
// would vanish or turn negative.
TEST_F(CurbCalcsTest, CloggingOutsideItsRangeIsRefused) {
  struct Case {
    double clogging;
    bool accepted;
  };
  const Case cases[] = {{-1.0, false}, {0.0, true}, {99.9, true}, {100.0, false}, {150.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clogging);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetGrateWidth(2.0);
    curb.SetGrateLength(4.0);
    curb.SetFlow(7.5);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    curb.SetPercentClogging(c.clogging);
    {
      MessageCollector messages;
      EXPECT_EQ(curb.Calculate(true), c.accepted);
      EXPECT_TRUE(messages.Messages().empty());
    }
    MessageCollector messages;
    EXPECT_EQ(curb.CheckInletInput(false), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(Texts(messages), std::vector<std::string>{
                                     "The percent clogging must be at least 0 and less than 100."});
    }
    EXPECT_TRUE(AllFinite(curb));
  }
}

// Inputs so large that a result would overflow are refused by their ranges and leave no
// infinity or NaN behind.
TEST_F(CurbCalcsTest, OverflowingInputsFailWithoutStoringInfinity) {
  struct Case {
    const char* name;
    std::function<void(ECurbCalcs&)> enlarge;
    const char* message;
  };
  const Case cases[] = {
      {"grate length", [](ECurbCalcs& c) { c.SetGrateLength(1e300); },
       "Grate length must be from 0 to 100 ft."},
      {"gutter width", [](ECurbCalcs& c) { c.SetGutterWidth(1e300); },
       "Gutter width must be more than 0 and at most 100 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = CompositeGutter();
    curb.SetFlow(7.5);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    c.enlarge(curb);
    MessageCollector messages;
    EXPECT_FALSE(curb.Calculate(false));
    EXPECT_EQ(Texts(messages), std::vector<std::string>{c.message});
    EXPECT_TRUE(AllFinite(curb));
    EXPECT_EQ(curb.GetSplashOverVelocity(), 0.0);
    EXPECT_EQ(curb.GetFlow(), 7.5);
  }
}

// A sag step that cannot be computed makes the whole computation fail.
TEST_F(CurbCalcsTest, FailedSagStepFailsTheComputation) {
  struct Case {
    int location;
    int inletType;
    bool succeeds;
  };
  const Case cases[] = {{CurbCalcs::kInSag, CurbCalcs::kGrate, true},
                        {CurbCalcs::kInSag, 5, false},
                        {CurbCalcs::kOnGrade, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inletType);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(c.location);
    curb.SetInletType(c.inletType);
    curb.SetOpening(6.0);
    curb.SetFlow(7.5);
    EXPECT_EQ(curb.Calculate(true), c.succeeds);
    EXPECT_TRUE(AllFinite(curb));
  }
}

// Inlets in a sag against hand calculations: weir depth d = (Q / (Cw P))^(2/3), orifice
// head (Q / (0.67 A))^2 / 64.32, spread from the depth over the depressions.
TEST_F(CurbCalcsTest, InletsInASagMatchHandCalculations) {
  const double sw = 0.1966666;
  const double depression = (sw - 0.03) * 2.0;  // ft
  struct Case {
    const char* name;
    int inletType;
    double inletLength;
    double localDepression;  // in
    double clogging;
    double perimeter;
    double depth;
    int flowType;
    double spread;
  };
  const double curbWeir = std::pow(7.5 / (3.0 * 10.0), 2.0 / 3.0);
  const double slotWeir = std::pow(7.5 / (2.48 * 10.0), 2.0 / 3.0);
  const double depressedWeir = std::pow(7.5 / (2.3 * (6.0 + 3.6)), 2.0 / 3.0);
  const double grateWeir = std::pow(7.5 / (3.0 * 8.0 * 0.7), 2.0 / 3.0);
  const Case cases[] = {
      {"curb opening", CurbCalcs::kCurbOpening, 10.0, 0.0, 0.0, 10.0, curbWeir,
       CurbCalcs::kWeirFlow, (curbWeir - depression) / 0.03},
      {"slotted drain", CurbCalcs::kSlottedDrain, 10.0, 0.0, 0.0, 10.0, slotWeir,
       CurbCalcs::kWeirFlow, (slotWeir - depression) / 0.03},
      {"depressed curb opening", CurbCalcs::kCurbOpening, 6.0, 2.0, 0.0, 6.0 + 1.8 * 2.0,
       depressedWeir, CurbCalcs::kWeirFlow, (depressedWeir - depression) / 0.03},
      {"clogged grate", CurbCalcs::kGrate, 0.0, 0.0, 30.0, 8.0, grateWeir, CurbCalcs::kWeirFlow,
       (grateWeir + sw - depression) / 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetInletType(c.inletType);
    curb.SetInletLength(c.inletLength);
    curb.SetLocalDepression(c.localDepression);
    curb.SetPercentClogging(c.clogging);
    curb.SetGrateWidth(2.0);
    curb.SetGrateLength(4.0);
    curb.SetOpening(9.0);
    curb.SetFlow(7.5);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetPerimeter(), c.perimeter, 1e-9);
    EXPECT_NEAR(curb.GetEffPerimeter(), c.perimeter * (1.0 - c.clogging / 100.0), 1e-9);
    EXPECT_NEAR(curb.GetComputedGrateDepth(), c.depth, 1e-9);
    EXPECT_EQ(curb.GetSagFlowType(), c.flowType);
    EXPECT_NEAR(curb.GetSagSpreadWidth(), c.spread, 1e-6);
    EXPECT_EQ(curb.GetInterceptedFlow(), 7.5);
    EXPECT_EQ(curb.GetBypassFlow(), 0.0);
    EXPECT_EQ(curb.GetEfficiency(), 1.0);
  }
}

// Combination inlets in a sag settle on a depth that passes the flow.
TEST_F(CurbCalcsTest, CombinationInletsInASagSettle) {
  for (const int inletType : {CurbCalcs::kSweeperCombo, CurbCalcs::kEqualLengthCombo}) {
    SCOPED_TRACE(inletType);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetInletType(inletType);
    curb.SetGrateWidth(2.0);
    curb.SetGrateLength(4.0);
    curb.SetInletLength(8.0);
    curb.SetOpening(6.0);
    curb.SetFlow(7.5);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_EQ(curb.GetPerimeter(), 2.0 * 2.0 + 4.0 + 4.0);
    EXPECT_GT(curb.GetComputedGrateDepth(), 0.0);
    EXPECT_EQ(curb.GetEfficiency(), 1.0);
    EXPECT_TRUE(AllFinite(curb));
  }
}

// A sweeper combination in a sag (grate 1 ft by 1 ft of type 1, curb opening 6 ft long and
// 5 in high, local depression 1.5 in, uniform cross-slope 0.03, W = 2 ft) under the given flow.
ECurbCalcs SagSweeper(double flow) {
  ECurbCalcs curb = CompositeGutter(2.0);
  curb.SetDefineGutterSlope(false);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetInletType(CurbCalcs::kSweeperCombo);
  curb.SetGrateType(1);
  curb.SetInletLength(6.0);
  curb.SetOpening(5.0);
  curb.SetLocalDepression(1.5);
  curb.SetFlow(flow);
  curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
  return curb;
}

// Under 4 cfs the curb opening's orifice capacity jumps across the flow at half the opening
// height hh / 2 = 6.5 / 24 ft, where its partly submerged reduction ends: the orifice depth
// is that depth, not a cycle between 0.200 and 0.273 ft. By hand, with grate offset
// g = (2 * 0.03 - 0.125) / 2 and curb offset k = 6.5 / 24 - 0.125 (ft):
// Qo(d) = 0.67 * 0.8 sqrt(64.32 (d - g)) + 0.67 Ac(d) sqrt(64.32 (d - k)), Ac = 3 d below
// hh / 2 and 3.25 above. The weir depth 0.2855 ft is deeper, so the weir controls.
TEST_F(CurbCalcsTest, CombinationOrificeDepthSettlesWhereTheCapacityJumpsAcrossTheFlow) {
  ECurbCalcs curb = SagSweeper(4.0);
  MessageCollector messages;
  ASSERT_TRUE(curb.Calculate(false));
  EXPECT_TRUE(messages.Messages().empty());
  const double openingDepth = 6.5 / 12.0;
  const std::optional<double> depth = curb.ComputeComboOrificeDepth(0.8, openingDepth * 6.0);
  ASSERT_TRUE(depth.has_value());
  EXPECT_GT(*depth, 0.200);
  EXPECT_LT(*depth, 0.273);
  EXPECT_NEAR(*depth, openingDepth / 2.0, 1e-4);
  const auto capacity = [&](double d) {
    const double grateOffset = (2.0 * 0.03 - 0.125) / 2.0;
    const double curbOffset = openingDepth / 2.0 - 0.125;
    const double curbArea = d < openingDepth / 2.0 ? d / 2.0 * 6.0 : openingDepth * 6.0;
    return 0.67 * 0.8 * std::sqrt(64.32 * (d - grateOffset)) +
           0.67 * curbArea * std::sqrt(64.32 * (d - curbOffset));
  };
  EXPECT_LT(capacity(*depth - 1e-4), 4.0);
  EXPECT_GT(capacity(*depth + 1e-4), 4.0);
  EXPECT_EQ(curb.GetSagFlowType(), CurbCalcs::kWeirFlow);
  EXPECT_NEAR(curb.GetComputedGrateDepth(), 0.2855, kTolerance);
  EXPECT_EQ(curb.GetEfficiency(), 1.0);
  EXPECT_TRUE(AllFinite(curb));
}

// Combination inlets whose depth iterations settle keep their depths (the values of the
// damped iterations, within 1e-4 ft), under weir and under orifice control.
TEST_F(CurbCalcsTest, SettlingCombinationDepthsStayAsTheyWere) {
  struct Case {
    const char* name;
    int inletType;
    double grateWidth;
    double grateLength;
    double inletLength;
    double opening;          // in
    double localDepression;  // in
    double flow;
    double depth;
    int flowType;
  };
  const Case cases[] = {
      {"sweeper, orifice below both offsets", CurbCalcs::kSweeperCombo, 2.0, 4.0, 8.0, 6.0, 0.0,
       7.5, 0.47651, CurbCalcs::kWeirFlow},
      {"equal length, weir", CurbCalcs::kEqualLengthCombo, 2.0, 4.0, 8.0, 6.0, 0.0, 7.5, 0.47651,
       CurbCalcs::kWeirFlow},
      {"sweeper, small grate", CurbCalcs::kSweeperCombo, 1.0, 1.0, 4.0, 4.0, 0.0, 7.5, 0.65183,
       CurbCalcs::kWeirFlow},
      {"equal length, orifice", CurbCalcs::kEqualLengthCombo, 1.0, 1.0, 4.0, 4.0, 0.0, 15.0,
       1.69341, CurbCalcs::kOrificeFlow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetInletType(c.inletType);
    curb.SetGrateType(1);
    curb.SetGrateWidth(c.grateWidth);
    curb.SetGrateLength(c.grateLength);
    curb.SetInletLength(c.inletLength);
    curb.SetOpening(c.opening);
    curb.SetLocalDepression(c.localDepression);
    curb.SetFlow(c.flow);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetComputedGrateDepth(), c.depth, 1e-4);
    EXPECT_EQ(curb.GetSagFlowType(), c.flowType);
  }
  // Below the jump the sweeper of the cycling case still settles: 3 cfs, weir 0.23354 ft.
  ECurbCalcs curb = SagSweeper(3.0);
  ASSERT_TRUE(curb.Calculate(true));
  EXPECT_NEAR(curb.GetComputedGrateDepth(), 0.23354, 1e-4);
  EXPECT_EQ(curb.GetSagFlowType(), CurbCalcs::kWeirFlow);
}

// The curb opening of a combination inlet in a sag takes the curb opening's rule (HEC-22,
// 4th ed.) on its length beyond the grate L: depressed and shorter than 12 ft, a weir of
// length L + 1.8 W (W the grate's width) with Cw = 2.3; otherwise of length L with Cw = 3.0.
// The weir depth is checked against a bisection of
// Qw(d) = 3.0 Pg (d - B)^1.5 + Cw Lc d^1.5, Pg = 2 W + Lg, B = (Wgutter Sg - a) / 2.
TEST_F(CurbCalcsTest, ACombinationsCurbOpeningTakesTheCurbOpeningsSagRule) {
  struct Case {
    const char* name;
    double inletLength;      // ft; the grate is 4 ft long
    double localDepression;  // in
    double curbWeirLength;   // ft
    double coefficient;
  };
  const Case cases[] = {
      // L + 1.8 W = 13.6 ft exceeds 12 ft; L does not.
      {"depressed, 10 ft beyond the grate", 14.0, 1.5, 10.0 + 1.8 * 2.0, 2.3},
      {"depressed, 11.9 ft beyond the grate", 15.9, 1.5, 11.9 + 1.8 * 2.0, 2.3},
      {"depressed, 12 ft beyond the grate", 16.0, 1.5, 12.0, 3.0},
      {"undepressed, 10 ft beyond the grate", 14.0, 0.0, 10.0, 3.0},
  };
  constexpr double kFlow = 12.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = CompositeGutter(2.0);
    curb.SetLocation(CurbCalcs::kInSag);
    curb.SetInletType(CurbCalcs::kSweeperCombo);
    curb.SetGrateType(1);
    curb.SetGrateWidth(2.0);
    curb.SetGrateLength(4.0);
    curb.SetInletLength(c.inletLength);
    curb.SetOpening(6.0);
    curb.SetLocalDepression(c.localDepression);
    curb.SetFlow(kFlow);
    curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
    ASSERT_TRUE(curb.Calculate(true));
    const double grateWeirLength = 2.0 * 2.0 + 4.0;
    EXPECT_NEAR(curb.GetPerimeter(), grateWeirLength + c.curbWeirLength, 1e-12);

    const double crestOffset =
        (curb.GetGutterWidth() * curb.GetGutterSlope() - c.localDepression / 12.0) / 2.0;
    const auto weirFlow = [&](double d) {
      return 3.0 * grateWeirLength * std::pow(std::max(d - crestOffset, 0.0), 1.5) +
             c.coefficient * c.curbWeirLength * std::pow(d, 1.5);
    };
    double low = 0.0;
    double high = 5.0;
    for (int i = 0; i < 100; ++i) {
      const double middle = (low + high) / 2.0;
      (weirFlow(middle) < kFlow ? low : high) = middle;
    }
    const std::optional<double> depth =
        curb.ComputeComboWeirDepth(grateWeirLength, c.curbWeirLength);
    ASSERT_TRUE(depth.has_value());
    EXPECT_NEAR(*depth, low, 1e-4);
  }
}

// The smallest depth (ft) at which a capacity (cfs) that never falls as the depth rises
// passes the flow: bisection of [0, 10 ft] to far below the tolerances asserted.
double HandDepthForFlow(const std::function<double(double)>& capacity, double flow) {
  double low = 0.0;
  double high = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2.0;
    (capacity(middle) < flow ? low : high) = middle;
  }
  return high;
}

// Every kind of inlet in a sag loses the clogged share f = 1 - c / 100 of its weir
// perimeter and of its open area, a combination's grate and curb opening alike. By hand,
// on the composite gutter (W = 2 ft, W Sw = 0.3933332 ft) with a grate 2 ft by 4 ft of
// opening ratio 0.9, a curb opening 6 in high and a local depression a = 1.5 in
// (hh = 7.5 / 12 ft):
// - grate: dw = (Q / (3.0 8 f))^(2/3), do = (Q / (0.67 7.2 f))^2 / 64.32, orifice when
//   do >= dw;
// - curb opening 8 ft, depressed and shorter than 12 ft: dw = (Q / (2.3 (8 + 1.8 2) f))^(2/3),
//   do = (Q / (0.67 5.0 f))^2 / 64.32 + hh / 2, weir while dw < 0.5 ft, else orifice when
//   do >= a / 12 + dw;
// - slotted drain of the same length, depressed: dw as the curb opening's,
//   do = (Q / (0.8 5.0 f))^2 / 64.32, orifice when do >= a / 12 + dw;
// - equal-length combination (curb opening as long as the grate): the grate's dw; do where
//   0.67 f (7.2 sqrt(64.32 d) + (2.5 - rc) sqrt(64.32 (d - k))) passes Q, k = (hh - a / 12 -
//   W Sw) / 2, rc = (hh - d / 2) 4 below hh / 2; orifice when do >= dw + a / 12;
// - sweeper combination (curb opening 8 ft, 4 ft beyond the grate, so 4 + 1.8 2 ft of weir
//   with 2.3): dw where f (3.0 8 (d - B)^1.5 + 2.3 7.6 d^1.5) passes Q, B = (W Sw - a / 12) / 2;
//   do where 0.67 f (7.2 sqrt(64.32 (d - B)) + (5.0 - rc) sqrt(64.32 (d - k))) passes Q,
//   k = hh / 2 - a / 12, rc = (hh - d / 2) 8 below hh / 2; orifice when do >= dw.
// Under 7.5 and 20 cfs the weirs control but for the clogged curb opening and slotted drain
// at 20 cfs; under 60 cfs the grate's orifice controls, and the combinations' clogged ones.
// Depths within 2e-4 ft (the searches stop within 1e-4 ft), lengths and areas within 1e-9.
TEST_F(CurbCalcsTest, EveryInletInASagTakesItsClogging) {
  constexpr double kTwoG = 64.32;
  constexpr double kOpeningFt = 6.0 / 12.0;
  constexpr double kDepressionFt = 1.5 / 12.0;
  constexpr double kOpeningDepth = kOpeningFt + kDepressionFt;  // hh
  const double gutterDrop = 2.0 * 0.1966666;                    // W Sw
  const double crestOffset = (gutterDrop - kDepressionFt) / 2.0;
  const auto head = [](double depth, double offset) { return std::max(depth - offset, 0.0); };
  // 0.67 (Ac - rc) sqrt(2g Hc) of a curb opening of the given length behind a grate.
  const auto curbOrifice = [&](double depth, double length, double offset) {
    const double area = kOpeningDepth * length;
    const double reduction =
        depth < kOpeningDepth / 2.0 ? (kOpeningDepth - depth / 2.0) * length : 0.0;
    return 0.67 * (area - reduction) * std::sqrt(kTwoG * head(depth, offset));
  };
  struct Solution {
    double depth;
    bool orifice;
  };
  struct Case {
    const char* name;
    int inletType;
    double inletLength;  // ft
    double perimeter;    // ft, unclogged
    double area;         // ft^2, unclogged
    std::function<Solution(double flow, double f)> hand;
  };
  const Case cases[] = {
      {"grate", CurbCalcs::kGrate, 0.0, 8.0, 7.2,
       [&](double q, double f) {
         const double dw = std::pow(q / (3.0 * 8.0 * f), 2.0 / 3.0);
         const double dor = std::pow(q / (0.67 * 7.2 * f), 2.0) / kTwoG;
         return dor >= dw ? Solution{dor, true} : Solution{dw, false};
       }},
      {"curb opening", CurbCalcs::kCurbOpening, 8.0, 8.0 + 1.8 * 2.0, 5.0,
       [&](double q, double f) {
         const double dw = std::pow(q / (2.3 * 11.6 * f), 2.0 / 3.0);
         const double dor = std::pow(q / (0.67 * 5.0 * f), 2.0) / kTwoG + kOpeningDepth / 2.0;
         const bool orifice = dw >= kOpeningFt && dor >= kDepressionFt + dw;
         return orifice ? Solution{dor, true} : Solution{dw, false};
       }},
      {"slotted drain", CurbCalcs::kSlottedDrain, 8.0, 8.0 + 1.8 * 2.0, 5.0,
       [&](double q, double f) {
         const double dw = std::pow(q / (2.3 * 11.6 * f), 2.0 / 3.0);
         const double dor = std::pow(q / (0.8 * 5.0 * f), 2.0) / kTwoG;
         return dor >= kDepressionFt + dw ? Solution{dor, true} : Solution{dw, false};
       }},
      {"equal-length combination", CurbCalcs::kEqualLengthCombo, 4.0, 8.0, 7.2 + 2.5,
       [&](double q, double f) {
         const double dw = std::pow(q / (3.0 * 8.0 * f), 2.0 / 3.0);
         const double k = (kOpeningDepth - kDepressionFt - gutterDrop) / 2.0;
         const double dor = HandDepthForFlow(
             [&](double d) {
               return f * (0.67 * 7.2 * std::sqrt(kTwoG * d) + curbOrifice(d, 4.0, k));
             },
             q);
         return dor >= dw + kDepressionFt ? Solution{dor, true} : Solution{dw, false};
       }},
      {"sweeper combination", CurbCalcs::kSweeperCombo, 8.0, 8.0 + 4.0 + 1.8 * 2.0, 7.2 + 5.0,
       [&](double q, double f) {
         const double dw = HandDepthForFlow(
             [&](double d) {
               return f * (3.0 * 8.0 * std::pow(head(d, crestOffset), 1.5) +
                           2.3 * 7.6 * std::pow(d, 1.5));
             },
             q);
         const double k = kOpeningDepth / 2.0 - kDepressionFt;
         const double dor = HandDepthForFlow(
             [&](double d) {
               return f * (0.67 * 7.2 * std::sqrt(kTwoG * head(d, crestOffset)) +
                           curbOrifice(d, 8.0, k));
             },
             q);
         return dor >= dw ? Solution{dor, true} : Solution{dw, false};
       }},
  };
  for (const Case& c : cases) {
    for (const double clogging : {0.0, 30.0, 50.0}) {
      for (const double flow : {7.5, 20.0, 60.0}) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << clogging << " %, " << flow << " cfs");
        const double f = 1.0 - clogging / 100.0;
        ECurbCalcs curb = CompositeGutter(2.0);
        curb.SetLocation(CurbCalcs::kInSag);
        curb.SetInletType(c.inletType);
        curb.SetGrateType(0);
        curb.SetGrateWidth(2.0);
        curb.SetGrateLength(4.0);
        curb.SetInletLength(c.inletLength);
        curb.SetOpening(6.0);
        curb.SetLocalDepression(1.5);
        curb.SetPercentClogging(clogging);
        curb.SetFlow(flow);
        curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
        ASSERT_TRUE(curb.Calculate(true));
        EXPECT_NEAR(curb.GetPerimeter(), c.perimeter, 1e-9);
        EXPECT_NEAR(curb.GetEffPerimeter(), c.perimeter * f, 1e-9);
        EXPECT_NEAR(curb.GetOpeningArea(), c.area, 1e-9);
        EXPECT_NEAR(curb.GetEffOpeningArea(), c.area * f, 1e-9);
        const Solution hand = c.hand(flow, f);
        EXPECT_NEAR(curb.GetComputedGrateDepth(), hand.depth, 2e-4);
        EXPECT_EQ(curb.GetSagFlowType(),
                  hand.orifice ? CurbCalcs::kOrificeFlow : CurbCalcs::kWeirFlow);
      }
    }
  }
}

// A curb opening on grade against the design manual's worked example: T = 8 ft,
// Q = 1.963 cfs, LT from 0.6 Q^0.42 SL^0.3 (1 / (n Se))^0.6.
TEST_F(CurbCalcsTest, CurbOpeningOnGrade) {
  struct Case {
    double length;
    double efficiency;
  };
  const Case cases[] = {{10.0, 0.944}, {100.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ECurbCalcs curb;
    curb.SetLongSlope(0.01);
    curb.SetPavementSlope(0.02);
    curb.SetDefineGutterSlope(true);
    curb.SetGutterSlope(0.083);
    curb.SetManningsN(0.016);
    curb.SetGutterWidth(2.0);
    curb.SetInletType(CurbCalcs::kCurbOpening);
    curb.SetInletLength(c.length);
    curb.SetSpreadWidth(8.0);
    curb.SetUnknown(CurbCalcs::kFlowFromSpread);
    ASSERT_TRUE(curb.Calculate(true));
    EXPECT_NEAR(curb.GetFlow(), 1.963, kTolerance);
    EXPECT_NEAR(curb.GetFlowArea(), 0.766, kTolerance);
    EXPECT_NEAR(curb.GetEfficiency(), c.efficiency, kTolerance);
    EXPECT_NEAR(curb.GetInterceptedFlow(), c.efficiency * curb.GetFlow(), kTolerance);
  }
}

// A new calculator's block: the defaults as written, no Pavrel card.
TEST_F(CurbCalcsTest, NewCalculatorWritesItsDefaults) {
  const std::string block = WrittenBlock(ECurbCalcs());
  EXPECT_EQ(block.rfind("\nCURBCALC\nCURBNAME             \"Curb and Gutter Analysis\"\n", 0), 0u);
  EXPECT_NE(block.find("GUTTERWIDTH          2.000000\n"), std::string::npos);
  EXPECT_NE(block.find("MANNINGS             0.015000\n"), std::string::npos);
  EXPECT_NE(block.find("LONGSLOPE            0.000000\n"), std::string::npos);
  EXPECT_EQ(block.find("PavrelProject"), std::string::npos);
  EXPECT_EQ(block.substr(block.size() - 12), "ENDCURBCALC\n");
}

// Every gutter, inlet and location choice survives a write and a read; the spread at a
// sag inlet is not restored (it is recomputed) and the read block keeps the selector 1.
TEST_F(CurbCalcsTest, BlockRoundTripsForEveryChoice) {
  for (const int location : {CurbCalcs::kOnGrade, CurbCalcs::kInSag}) {
    for (int inletType = CurbCalcs::kGrate; inletType <= CurbCalcs::kEqualLengthCombo;
         ++inletType) {
      for (const bool defined : {false, true}) {
        for (const int unknown : {CurbCalcs::kSpreadFromFlow, CurbCalcs::kFlowFromSpread}) {
          SCOPED_TRACE(testing::Message() << location << inletType << defined << unknown);
          ECurbCalcs written = CompositeGutter(2.0);
          written.SetName("Main St \"north\"");
          written.SetNotes("two\nlines");
          written.SetLocation(location);
          written.SetInletType(inletType);
          written.SetDefineGutterSlope(defined);
          written.SetUnknown(unknown);
          written.SetFlow(4.0);
          written.SetSpreadWidth(7.0);
          written.SetInletLength(6.0);
          written.SetOpening(5.0);
          written.SetLocalDepression(1.5);
          written.SetPercentClogging(20.0);
          written.SetGrateType(inletType + 2);
          written.SetGutterOnly(unknown == 1);
          written.SetInletOnly(defined);
          ASSERT_TRUE(written.Calculate(true));
          const std::string text = WrittenBlock(written);
          ECurbCalcs read;
          ASSERT_TRUE(ReadBlock(read, text.substr(text.find("CURBNAME"))));
          EXPECT_EQ(read.GetName(), "Main St ''north''");
          EXPECT_EQ(read.GetNotes(), "two\nlines");
          EXPECT_EQ(read.GetGuidText(), written.GetGuidText());
          // What is solved for and the spread at a sag inlet read back as saved.
          EXPECT_EQ(read.GetSolveFor(), unknown);
          EXPECT_EQ(read.GetSagSpreadWidth(), written.GetSagSpreadWidth());
          EXPECT_EQ(WrittenBlock(read), text);
        }
      }
    }
  }
}

TEST_F(CurbCalcsTest, ReadingTakesCardsAsTheyCome) {
  struct Case {
    const char* block;
    bool complete;
    bool defined;
    bool gutterOnly;
    double width;
  };
  const Case cases[] = {
      {"DEFINEGUTTERSLOPE 0.5\nENDCURBCALC\n", true, true, false, 2.0},
      {"definegutterslope -1\nGUTTERONLY 2\nENDCURBCALC\n", true, false, false, 2.0},
      {"GUTTERONLY 1\nUNKNOWNCARD 7\nGRATEMINEFFPERIMETER 3\nENDCURBCALC\n", true, false, true,
       2.0},
      {"GUTTERWIDTH 3.5\nGUTTERWIDTH nonsense\n", false, false, false, 0.0},
      {"GUTTERWIDTH 3.5\n", false, false, false, 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    ECurbCalcs curb;
    EXPECT_EQ(ReadBlock(curb, c.block), c.complete);
    EXPECT_EQ(curb.GetDefineGutterSlope(), c.defined);
    EXPECT_EQ(curb.GetGutterOnly(), c.gutterOnly);
    EXPECT_EQ(curb.GetGutterWidth(), c.width);
  }
}

TEST_F(CurbCalcsTest, InletCheckAndCompletenessDiffer) {
  ECurbCalcs curb = CompositeGutter();
  curb.SetFlow(7.5);
  curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
  curb.SetGrateWidth(0.000001);
  EXPECT_TRUE(curb.CheckInletInput(false));
  EXPECT_FALSE(curb.IsInletInputComplete());
  curb.SetGrateWidth(1.0);
  EXPECT_TRUE(curb.IsInletInputComplete());
  curb.SetInletOnly(true);
  EXPECT_FALSE(curb.IsInletInputComplete());
  curb.SetGrateWidth(0.0);
  MessageCollector messages;
  EXPECT_FALSE(curb.Calculate(false));
  EXPECT_EQ(Texts(messages), std::vector<std::string>{"Please enter the grate width."});
  // The failed computation keeps no spread.
  EXPECT_EQ(curb.GetSpreadWidth(), 0.0);
}

TEST_F(CurbCalcsTest, RegisteredAsTheCurbKind) {
  EXPECT_EQ(EKorvaneProject::AddCalc(ZovCalcs::CURB), 0);
  auto* curb = EKorvaneProject::GetCalc<ECurbCalcs>(0, ZovCalcs::CURB);
  ASSERT_NE(curb, nullptr);
  EXPECT_EQ(curb->GetName(), "Curb and Gutter Analysis");
  EXPECT_EQ(curb->GetGutterWidth(), 2.0);
}

// A computation that fails keeps nothing of the one before: every result and the computed
// one of flow and spread are 0, the sag flow type is weir flow, the inputs stay.
TEST_F(CurbCalcsTest, AFailedComputationLeavesNoEarlierResult) {
  struct Case {
    const char* name;
    int unknown;
    std::function<void(ECurbCalcs&)> spoil;
  };
  const Case cases[] = {
      {"no Manning's n, spread from flow", CurbCalcs::kSpreadFromFlow,
       [](ECurbCalcs& c) { c.SetManningsN(0.0); }},
      {"no Manning's n, flow from spread", CurbCalcs::kFlowFromSpread,
       [](ECurbCalcs& c) { c.SetManningsN(0.0); }},
      {"no grate width", CurbCalcs::kSpreadFromFlow, [](ECurbCalcs& c) { c.SetGrateWidth(0.0); }},
      {"fully clogged", CurbCalcs::kFlowFromSpread,
       [](ECurbCalcs& c) { c.SetPercentClogging(100.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = SubmergedSagGrate();
    curb.SetUnknown(c.unknown);
    curb.SetSolveFor(c.unknown);
    ASSERT_TRUE(curb.Calculate(true));
    ASSERT_EQ(curb.GetSagFlowType(), CurbCalcs::kOrificeFlow);
    for (const auto& [name, value] : Results(curb)) {
      // A sag inlet takes the whole flow, and no grate in a sag splashes over.
      const std::string result = name;
      if (result != "bypass flow" && result != "splash-over velocity") {
        ASSERT_NE(value, 0.0) << name;
      }
    }
    const double flow = curb.GetFlow();
    c.spoil(curb);
    const std::vector<double> inputs = Inputs(curb);
    MessageCollector messages;
    EXPECT_FALSE(curb.Calculate(true));
    EXPECT_TRUE(messages.Messages().empty());
    for (const auto& [name, value] : Results(curb)) {
      EXPECT_EQ(value, 0.0) << name;
    }
    EXPECT_EQ(curb.GetSagFlowType(), CurbCalcs::kWeirFlow);
    if (c.unknown == CurbCalcs::kSpreadFromFlow) {
      EXPECT_EQ(curb.GetSpreadWidth(), 0.0);
      EXPECT_EQ(curb.GetFlow(), flow);
    } else {
      EXPECT_EQ(curb.GetFlow(), 0.0);
      EXPECT_EQ(curb.GetSpreadWidth(), 20.0);
    }
    EXPECT_EQ(Inputs(curb), inputs);
  }
}

// Clearing the inlet's results keeps the gutter's.
TEST_F(CurbCalcsTest, ClearingTheInletResultsKeepsTheGutterResults) {
  ECurbCalcs curb = SubmergedSagGrate();
  ASSERT_TRUE(curb.Calculate(true));
  const ECurbCalcs computed = curb;
  curb.ClearInletResults();
  const auto before = Results(computed);
  const auto after = Results(curb);
  // The first eight results are the gutter's.
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(after[i].first);
    EXPECT_EQ(after[i].second, i < 8 ? before[i].second : 0.0);
  }
  EXPECT_EQ(curb.GetSagFlowType(), CurbCalcs::kWeirFlow);
  EXPECT_EQ(curb.GetSpreadWidth(), computed.GetSpreadWidth());
  EXPECT_EQ(curb.GetFlow(), 50.0);
}

// A new curb and gutter with its default inlet (a grate on grade of no size yet) computed for
// its gutter alone, as batch (Compute) and the window and the report (ComputeRecordingFailures)
// do: the gutter's results stand while only the inlet is missing. By hand, a uniform
// triangular gutter, Q = (0.56 / n) Sx^(5/3) SL^(1/2) T^(8/3), with n 0.015, Sx 0.02, SL 0.01
// and Q 3 cfs: T = (Q n / (0.56 Sx^(5/3) SL^(1/2)))^(3/8) = 10.6228 ft, A = T^2 Sx / 2 =
// 1.1284 ft², the depth at the curb T Sx = 0.21246 ft = 2.5495 in, and over the 2 ft gutter
// Eo = 1 - (1 - W/T)^2.67 = 0.4270.
TEST_F(CurbCalcsTest, TheGuttersResultsStandWhileOnlyTheInletIsMissing) {
  const double spread =
      std::pow(3.0 * 0.015 / (0.56 * std::pow(0.02, 5.0 / 3.0) * std::sqrt(0.01)), 3.0 / 8.0);
  ASSERT_NEAR(spread, 10.6228, 5e-5);
  const auto newCurb = [] {
    ECurbCalcs curb;
    curb.SetLongSlope(0.01);
    curb.SetPavementSlope(0.02);
    curb.SetFlow(3.0);
    return curb;
  };
  const auto expectGutter = [spread](const ECurbCalcs& curb) {
    EXPECT_NEAR(curb.GetSpreadWidth(), spread, 1e-6);
    EXPECT_NEAR(curb.GetFlowArea(), spread * spread * 0.02 / 2.0, 1e-6);
    EXPECT_NEAR(curb.GetFlowArea(), 1.1284, 5e-5);
    EXPECT_NEAR(curb.GetCurbDepth(), spread * 0.02 * 12.0, 1e-6);
    EXPECT_NEAR(curb.GetCurbDepth(), 2.5495, 5e-5);
    EXPECT_NEAR(curb.GetESubO(), 1.0 - std::pow(1.0 - 2.0 / spread, 2.67), 1e-6);
    EXPECT_NEAR(curb.GetESubO(), 0.4270, 5e-5);
    EXPECT_EQ(curb.GetInterceptedFlow(), 0.0);
  };
  {
    SCOPED_TRACE("batch");
    ECurbCalcs curb = newCurb();
    MessageCollector messages;
    EXPECT_FALSE(curb.Compute());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Please enter the grate width.");
    expectGutter(curb);
  }
  {
    SCOPED_TRACE("window and report");
    ECurbCalcs curb = newCurb();
    const CurbCalcs::CurbComputeOutcome outcome = CurbCalcs::ComputeRecordingFailures(curb);
    EXPECT_TRUE(outcome.gutter.empty());
    EXPECT_EQ(outcome.inlet, std::vector<std::string>{"Please enter the grate width."});
    expectGutter(curb);
  }
}
