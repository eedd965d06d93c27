// The rows of the curb and gutter results table and the depth label of a sag inlet,
// from calculators computed on the reference cases of the verification suite.
#include "calcs/channel/CurbResultRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/CurbReferenceCases.h"
#include "tests/common/ResultRowSupport.h"
#include "tests/common/TestSupport.h"

using CurbCalcs::ECurbCalcs;
using ZovCalcs::EResultRow;

namespace {

ECurbCalcs ReferenceGutter(double gutterWidth) {
  ECurbCalcs curb;
  CurbReferenceCases::SetReferenceGutter(curb, gutterWidth);
  return curb;
}

// A grate 1 ft by 1 ft on grade.
ECurbCalcs GrateOnGrade(int grateType) {
  ECurbCalcs curb = ReferenceGutter(1.0);
  curb.SetGrateType(grateType);
  curb.SetGrateWidth(1.0);
  curb.SetGrateLength(1.0);
  return curb;
}

// A grate 2 ft by 4 ft in a sag, 30 % clogged, in a gutter 2 ft wide.
ECurbCalcs GrateInSag() {
  ECurbCalcs curb = ReferenceGutter(2.0);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetGrateWidth(2.0);
  curb.SetGrateLength(4.0);
  curb.SetPercentClogging(30.0);
  curb.SetOpening(9.0);
  return curb;
}

ECurbCalcs OpeningOnGrade(int inletType) {
  ECurbCalcs curb;
  CurbReferenceCases::SetOpeningOnGrade(curb, inletType);
  return curb;
}

using ResultRowSupport::Find;
using ResultRowSupport::Parameters;

const char* const kWarning =
    "The approach velocity is greater than the splash over velocity!  Please consider a longer "
    "grate or a different configuration.";

// Conversions of the design manual's SI tables.
// Values show four decimals, as the report prints them.
constexpr double kShown = 0.00005;
// The verification suite's tolerance.
constexpr double kReference = 0.001;

struct ExpectedValue {
  const char* parameter;
  double value;
  const char* unit;
  bool bold;
};

struct RowsCase {
  const char* name;
  ECurbCalcs (*make)();
  bool si;
  std::vector<std::string> parameters;
  std::vector<ExpectedValue> values;
};

class CurbResultRowsTest : public ::testing::TestWithParam<RowsCase> {};

}  // namespace

// Reference values of the verification suite's cases 6, 7, 14 and 19; in SI the same
// values converted (cfs x 0.028316846592, ft x 0.3048).
INSTANTIATE_TEST_SUITE_P(
    Cases, CurbResultRowsTest,
    ::testing::Values(
        RowsCase{"CurbOpeningOnGrade",
                 [] { return OpeningOnGrade(CurbCalcs::kCurbOpening); },
                 false,
                 {"Intercepted Flow", "Bypass Flow", "Approach Velocity", "Efficiency"},
                 {{"Intercepted Flow", 1.853, "cfs", false},
                  {"Bypass Flow", 0.109, "cfs", false},
                  {"Approach Velocity", 2.562, "ft/s", false},
                  {"Efficiency", 0.944, "", false}}},
        RowsCase{"SlottedDrainOnGradeSI",
                 [] { return OpeningOnGrade(CurbCalcs::kSlottedDrain); },
                 true,
                 {"Intercepted Flow", "Bypass Flow", "Approach Velocity", "Efficiency"},
                 {{"Intercepted Flow", 1.853 * TestSupport::kCmsPerCfs, "cms", false},
                  {"Approach Velocity", 2.562 * TestSupport::kMetresPerFoot, "m/s", false},
                  {"Efficiency", 0.944, "", false}}},
        RowsCase{"GrateBelowSplashOver",
                 [] { return GrateOnGrade(0); },
                 false,
                 {"Eo'", "Intercepted Flow", "Bypass Flow", "Approach Velocity",
                  "Splash-over Velocity", "Efficiency"},
                 {{"Intercepted Flow", 2.563, "cfs", false},
                  {"Bypass Flow", 4.937, "cfs", false},
                  {"Approach Velocity", 4.689, "ft/s", false},
                  {"Splash-over Velocity", 5.656, "ft/s", false},
                  {"Efficiency", 0.342, "", false}}},
        RowsCase{"GrateAboveSplashOver",
                 [] { return GrateOnGrade(1); },
                 false,
                 {"Eo'", "Intercepted Flow", "Bypass Flow", "Approach Velocity",
                  "Splash-over Velocity", "Efficiency", kWarning},
                 {{"Intercepted Flow", 2.165, "cfs", false},
                  {"Bypass Flow", 5.334, "cfs", false},
                  {"Approach Velocity", 4.689, "ft/s", true},
                  {"Splash-over Velocity", 2.924, "ft/s", true},
                  {"Efficiency", 0.288, "", false}}},
        RowsCase{"GrateAboveSplashOverSI",
                 [] { return GrateOnGrade(1); },
                 true,
                 {"Eo'", "Intercepted Flow", "Bypass Flow", "Approach Velocity",
                  "Splash-over Velocity", "Efficiency", kWarning},
                 {{"Bypass Flow", 5.334 * TestSupport::kCmsPerCfs, "cms", false},
                  {"Approach Velocity", 4.689 * TestSupport::kMetresPerFoot, "m/s", true},
                  {"Splash-over Velocity", 2.924 * TestSupport::kMetresPerFoot, "m/s", true}}},
        RowsCase{"GrateInUniformGutterHasNoEoPrime",
                 [] {
                   ECurbCalcs curb = GrateOnGrade(0);
                   curb.SetDefineGutterSlope(false);
                   return curb;
                 },
                 false,
                 {"Intercepted Flow", "Bypass Flow", "Approach Velocity", "Splash-over Velocity",
                  "Efficiency"},
                 {}},
        RowsCase{"GrateInSag",
                 [] { return GrateInSag(); },
                 false,
                 {"Perimeter", "Effective Perimeter", "Area", "Effective Area",
                  "Depth at center of grate", "Computed Width of Spread at Sag", "Flow type",
                  "Efficiency"},
                 {{"Perimeter", 8.0, "ft", false},
                  {"Effective Perimeter", 5.6, "ft", false},
                  // Ao = 0.9 x 2 x 4 ft^2, Ae = 0.7 Ao.
                  {"Area", 7.2, "ft^2", false},
                  {"Effective Area", 5.04, "ft^2", false},
                  {"Depth at center of grate", 0.584, "ft", false},
                  {"Efficiency", 1.0, "", false}}},
        RowsCase{
            "GrateInSagSI",
            [] { return GrateInSag(); },
            true,
            {"Perimeter", "Effective Perimeter", "Area", "Effective Area",
             "Depth at center of grate", "Computed Width of Spread at Sag", "Flow type",
             "Efficiency"},
            {{"Perimeter", 8.0 * TestSupport::kMetresPerFoot, "m", false},
             {"Area", 7.2 * TestSupport::kMetresPerFoot* TestSupport::kMetresPerFoot, "m^2", false},
             {"Depth at center of grate", 0.584 * TestSupport::kMetresPerFoot, "m", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CurbResultRowsTest, RowsFollowTheInletAndShowTheReferenceValues) {
  const RowsCase& c = GetParam();
  ECurbCalcs curb = c.make();
  ASSERT_TRUE(curb.Calculate(true));
  const std::vector<EResultRow> rows = CurbCalcs::CurbResultRows(curb, c.si);
  EXPECT_EQ(Parameters(rows), c.parameters);
  for (const ExpectedValue& expected : c.values) {
    SCOPED_TRACE(expected.parameter);
    const EResultRow* row = Find(rows, expected.parameter);
    ASSERT_NE(row, nullptr);
    // Four decimals (more in SI units, for as many digits), then the reference tolerance
    // (converted in SI).
    ASSERT_EQ(row->value.size() - row->value.find('.'),
              5u + (c.si ? TestSupport::ExtraSIDecimals(row->unit) : 0))
        << row->value;
    EXPECT_NEAR(std::stod(row->value), expected.value, kShown + kReference);
    EXPECT_EQ(row->unit, expected.unit);
    EXPECT_EQ(row->bold, expected.bold);
  }
  if (const EResultRow* warning = Find(rows, kWarning)) {
    EXPECT_TRUE(warning->bold);
    EXPECT_EQ(warning->value, "");
    EXPECT_EQ(warning->unit, "");
  }
  if (const EResultRow* flowType = Find(rows, "Flow type")) {
    EXPECT_EQ(flowType->value, "Weir Flow");
  }
}

// An approach velocity equal to the splash-over velocity already splashes over.
TEST(CurbResultRowsEdgeTest, EqualVelocitiesGiveTheWarning) {
  ECurbCalcs curb = GrateOnGrade(0);
  ASSERT_TRUE(curb.Calculate(true));
  curb.SetDefinedSplashVelocity(curb.GetVelocity());
  ASSERT_TRUE(curb.Calculate(true));
  ASSERT_EQ(curb.GetVelocity(), curb.GetSplashOverVelocity());
  EXPECT_TRUE(CurbCalcs::HasSplashOverWarning(curb));
  const std::vector<EResultRow> rows = CurbCalcs::CurbResultRows(curb, false);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.back().parameter, kWarning);
  EXPECT_TRUE(rows[3].bold);
  EXPECT_TRUE(rows[4].bold);
  EXPECT_FALSE(rows[5].bold);
}

// Water ponded at a sag inlet that spreads wider than any width of spread the analysis
// takes (1000 ft) does not drain through the inlet: the warning, bold, stands in place of
// the depth, the spread and the efficiency of 1 that it contradicts; a design flow keeps
// them. At 1000 cfs the curb opening ponds some 850 ft deep and 42,000 ft wide.
TEST(CurbResultRowsEdgeTest, ASpreadAtTheSagWiderThanTheAnalysisTakesIsWarnedWithoutEfficiency) {
  const char* const warning =
      "Warning: the water ponded at the sag spreads wider than the widest width of spread this "
      "analysis takes; the inlet does not drain this flow.";
  struct Case {
    int inletType;
    double flow;
    bool warned;
  };
  for (const Case& c :
       {Case{CurbCalcs::kGrate, 1000.0, true}, Case{CurbCalcs::kGrate, 5.0, false},
        Case{CurbCalcs::kCurbOpening, 1000.0, true}, Case{CurbCalcs::kCurbOpening, 5.0, false}}) {
    SCOPED_TRACE(std::to_string(c.inletType) + " at " + std::to_string(c.flow));
    ECurbCalcs curb = GrateInSag();
    curb.SetInletType(c.inletType);
    curb.SetInletLength(10.0);
    curb.SetFlow(c.flow);
    ASSERT_TRUE(curb.Calculate(true));
    ASSERT_EQ(curb.GetEfficiency(), 1.0);
    EXPECT_EQ(curb.GetSagSpreadWidth() > 1000.0, c.warned) << curb.GetSagSpreadWidth();
    EXPECT_EQ(CurbCalcs::SagSpreadWarning(curb), c.warned ? warning : "");
    EXPECT_EQ(CurbCalcs::ShowsEfficiency(curb), !c.warned);
    const std::vector<EResultRow> rows = CurbCalcs::CurbResultRows(curb, false);
    if (c.warned) {
      ASSERT_EQ(rows.size(), 6u);
      EXPECT_EQ(Find(rows, "Efficiency"), nullptr);
      EXPECT_EQ(Find(rows, "Computed Width of Spread at Sag"), nullptr);
      EXPECT_EQ(Find(rows, CurbCalcs::SagDepth(curb).label), nullptr);
      EXPECT_EQ(rows[4].parameter, warning);
      EXPECT_TRUE(rows[4].bold);
      EXPECT_EQ(rows[4].value, "");
      EXPECT_EQ(rows.back().parameter, "Flow type");
    } else {
      ASSERT_EQ(rows.size(), 8u);
      EXPECT_EQ(rows[6].parameter, "Flow type");
      EXPECT_EQ(rows.back().parameter, "Efficiency");
      EXPECT_EQ(rows.back().value, "1.0000");
    }
  }
}

// The Eo' row holds the inlet-width Eo of the computation.
TEST(CurbResultRowsEdgeTest, EoPrimeIsTheInletWidthEo) {
  ECurbCalcs curb = GrateOnGrade(0);
  ASSERT_TRUE(curb.Calculate(true));
  const std::vector<EResultRow> rows = CurbCalcs::CurbResultRows(curb, true);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].parameter, "Eo'");
  EXPECT_NEAR(std::stod(rows[0].value), curb.GetInletEo(), kShown);
  EXPECT_EQ(rows[0].unit, "");
}

// The depth at a sag inlet: at the grate's centre for a grate or an equal-length
// combination; at the curb face for orifice flow or an undepressed opening; upstream of
// the local depression for the weir flow of a depressed opening.
TEST(CurbResultRowsEdgeTest, SagDepthLabelFollowsTheInletTheFlowAndTheDepression) {
  struct Case {
    const char* name;
    int inletType;
    double flow;             // cfs
    double inletLength;      // ft
    double opening;          // in
    double localDepression;  // in
    int flowType;
    const char* label;
  };
  const char* const centre = "Depth at center of grate";
  const char* const curbFace = "Depth at curb face";
  const char* const upstream = "Depth at curb face (upstream of local depression)";
  // Curb openings: 2 cfs over a 10 ft opening 6 in high stands below the opening's top
  // (weir flow); 10 cfs at a 4 ft opening 3 in high submerges it (orifice flow).
  const Case cases[] = {
      {"grate", CurbCalcs::kGrate, 7.5, 0.0, 9.0, 2.0, CurbCalcs::kWeirFlow, centre},
      {"equal-length combination", CurbCalcs::kEqualLengthCombo, 7.5, 4.0, 9.0, 2.0,
       CurbCalcs::kWeirFlow, centre},
      {"undepressed opening, weir", CurbCalcs::kCurbOpening, 2.0, 10.0, 6.0, 0.0,
       CurbCalcs::kWeirFlow, curbFace},
      {"undepressed opening, orifice", CurbCalcs::kCurbOpening, 10.0, 4.0, 3.0, 0.0,
       CurbCalcs::kOrificeFlow, curbFace},
      {"depressed opening, weir", CurbCalcs::kCurbOpening, 2.0, 10.0, 6.0, 2.0,
       CurbCalcs::kWeirFlow, upstream},
      {"depressed opening, orifice", CurbCalcs::kCurbOpening, 10.0, 4.0, 3.0, 2.0,
       CurbCalcs::kOrificeFlow, curbFace},
      {"undepressed slotted drain, weir", CurbCalcs::kSlottedDrain, 2.0, 10.0, 6.0, 0.0,
       CurbCalcs::kWeirFlow, curbFace},
      {"depressed slotted drain, weir", CurbCalcs::kSlottedDrain, 2.0, 10.0, 6.0, 2.0,
       CurbCalcs::kWeirFlow, upstream},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = GrateInSag();
    curb.SetInletType(c.inletType);
    curb.SetFlow(c.flow);
    curb.SetInletLength(c.inletLength);
    curb.SetOpening(c.opening);
    curb.SetLocalDepression(c.localDepression);
    curb.SetPercentClogging(0.0);
    ASSERT_TRUE(curb.Calculate(true));
    ASSERT_EQ(curb.GetSagFlowType(), c.flowType);
    EXPECT_EQ(CurbCalcs::SagDepth(curb).label, std::string(c.label));
    // Both unit systems name the depth alike.
    for (const bool si : {false, true}) {
      EXPECT_EQ(CurbCalcs::CurbResultRows(curb, si)[4].parameter, c.label);
    }
  }
}

namespace {

bool Said(const TestSupport::MessageCollector& messages, const std::string& text) {
  for (const auto& message : messages.Messages()) {
    if (message.text == text) {
      return true;
    }
  }
  return false;
}

}  // namespace

// What the results table shows beside the results, a compute with messages (a batch run's)
// says: the sag's spread warning (1000 cfs at a grate in a sag), and a gutter's velocity beyond
// every real channel (an n of 0.00035 runs the reference gutter's flow at over 100 ft/s), bold in
// the table. The reference cases say neither.
TEST(CurbResultRowsEdgeTest, ABatchComputeSaysTheNotesTheTableShows) {
  struct Case {
    const char* name;
    ECurbCalcs curb;
    const char* note;  // the start of the note; null for none
  };
  ECurbCalcs flooded = GrateInSag();
  flooded.SetInletLength(10.0);
  flooded.SetFlow(1000.0);
  ECurbCalcs glassy = GrateOnGrade(0);
  glassy.SetManningsN(0.00035);
  const Case cases[] = {
      {"sag beyond its spread", flooded, "Warning: the water ponded at the sag spreads wider"},
      {"gutter n 0.00035", glassy, "Approach Velocity of "},
      {"sag", GrateInSag(), nullptr},
      {"grate on grade", GrateOnGrade(0), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECurbCalcs curb = c.curb;
    TestSupport::MessageCollector messages;
    ASSERT_TRUE(curb.Compute());
    const std::vector<std::string> notes = CurbCalcs::ResultNotes(curb, false);
    if (c.note == nullptr) {
      EXPECT_TRUE(notes.empty());
      EXPECT_TRUE(messages.Messages().empty());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind(c.note, 0), 0u) << notes[0];
    EXPECT_TRUE(Said(messages, notes[0]));
    const std::vector<EResultRow> rows = CurbCalcs::CurbResultRows(curb, false);
    const EResultRow* row = Find(rows, notes[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->bold);
    if (curb.GetLocation() != CurbCalcs::kInSag) {
      EXPECT_GT(curb.GetVelocity(), 100.0);
      EXPECT_NE(notes[0].find(" ft/s lies beyond every real channel, none of which runs faster "
                              "than 100 ft/s: check the inputs"),
                std::string::npos)
          << notes[0];
    }
  }
}
