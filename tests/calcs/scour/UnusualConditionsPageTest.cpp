/*
 * Checks the page of special scour conditions without opening a dialog: SpecialPageRows turns an
 * EBSCSpecial into labelled rows, and EditSpecialPage takes a typed number or a list choice back
 * into it. The states start from ScourCases::S1 (coarse bed), S2 (cohesive soil) and S3 (pressure
 * flow) and are altered where a case needs it. EBSCSpecial holds a contraction component,
 * m_contraction, with its own copies of the depth, velocity, D50 and bridge flow, so a test that
 * sets one of these directly has to set both. Values are stored in U.S. units whichever system the
 * page shows.
 */
#include "calcs/scour/UnusualConditionsPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageReporter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBSCSpecial;
using BridgeScour::EditSpecialPage;
using BridgeScour::SpecialPageRows;
using ScourCases::Join;
using ScourCases::kPending;
using ScourCases::Labels;
using ScourCases::RowOf;

namespace {

// These lists are joined and compared with the page's labels as whole vectors, so a row that is
// missing, added or out of order fails the layout test.
const std::vector<std::string> kCoarseBedInputs = {"Input Parameters",
                                                   "Pier Shape",
                                                   "Angle of Attack",
                                                   "Upstream Channel Flow Depth",
                                                   "Average Velocity Upstream",
                                                   "D50",
                                                   "D84"};
const std::vector<std::string> kCoarseBedPier = {"Pier Width", "Pier Length",
                                                 "Unit Weight of Sediment", "Unit Weight of Water"};
const std::vector<std::string> kCohesiveInputs = {
    "Input Parameters",           "Pier Shape",         "Angle of Attack",
    "Average Velocity Upstream",  "Pier Width",         "Pier Length",
    "Critical Velocity for Soil", "Time Rate of Scour", "Flow Duration",
    "Initial Erosion Rate"};
// The live-bed case puts three more inputs between this list and kPressureFlowCondition, which is
// why the two are kept apart.
const std::vector<std::string> kPressureFlowInputs = {
    "Input Parameters for Scour Condition",
    "Upstream Channel Flow Depth",
    "Average Velocity Upstream",
    "D50",
    "Input Parameters for Bridge Scour",
    "Width of the Contracted Section",
    "Flow through bridge opening",
    "Vertical Size of Bridge Opening Prior to Scour",
    "Deck Thickness"};
// The two leading spaces belong to the label. A lookup by label, such as RowOf, has to spell them
// out.
const std::vector<std::string> kPressureFlowCondition = {
    "Results of Scour Condition",
    "  Critical velocity above which bed material of size D and smaller will be transported",
    "  Contraction Scour Condition"};
// The heading comes first so that the live-bed case can take the list from its second entry on and
// slip K1 in between "Results" and the rest.
const std::vector<std::string> kPressureFlowResults = {
    "Results", "Diameter of Smallest Non-moving Particle", "Average Depth In Contracted Section",
    "Flow Separation Thickness", "Scour Depth"};

// Gives a maker that builds a fresh state with make and then applies change to it. Both are
// captured by value, so the maker stays valid in the static case table, and no call sees what an
// earlier one did to its state.
template <typename Change>
std::function<EBSCSpecial()> With(EBSCSpecial (*make)(), Change change) {
  return [make, change] {
    EBSCSpecial s = make();
    change(s);
    return s;
  };
}

// S3 on a live bed: a fine D50, 2000 cfs upstream in 40 ft, the exponent k1 0.4.
EBSCSpecial LiveBedPressureFlow() {
  // Members are written here without EditSpecialPage, which would have copied the D50 to the
  // contraction component, so both copies are set by hand. The upstream flow and width exist in
  // the contraction component alone.
  EBSCSpecial s = ScourCases::S3();
  s.m_d50 = s.m_contraction.m_d50 = 0.00328;
  s.m_contraction.m_q1 = 2000.0;
  s.m_contraction.m_w1 = 40.0;
  s.m_contraction.m_presetK1 = 0.4;
  return s;
}

// Each entry pairs a maker with the complete list of labels its state must show. Where an input
// rules the method out, the expected list ends in a warning and has no "Results" heading.
const ScourCases::LayoutCase<EBSCSpecial> kLayoutCases[] = {
    {"NewCoarseBed", [] { return EBSCSpecial(); },
     Join({kCoarseBedInputs, kCoarseBedPier, {kPending}})},
    {"CoarseBedNotCoarseEnough", With(ScourCases::S1, [](EBSCSpecial& s) { s.m_d84 = 0.6; }),
     Join({kCoarseBedInputs,
           kCoarseBedPier,
           {"The equation is only applicable to clear-water flow conditions and to coarse bed "
            "materials"},
           {"Results", "Sediment Gradation Coefficient (Sigma)", "Specific Gravity of Sediment",
            "Densimetric Particle Froude Number", "Scour Depth"}})},
    {"CoarseBed", ScourCases::S1,
     Join({kCoarseBedInputs,
           kCoarseBedPier,
           {"Results", "Sediment Gradation Coefficient (Sigma)", "Specific Gravity of Sediment",
            "Densimetric Particle Froude Number", "Scour Depth"}})},
    {"CoarseBedWithSedimentAsLightAsWater",
     With(ScourCases::S1, [](EBSCSpecial& s) { s.m_gammaS = s.m_gammaW; }),
     Join({kCoarseBedInputs,
           kCoarseBedPier,
           {"Warning: the unit weight of sediment must be greater than the unit weight of "
            "water"}})},
    {"CohesiveWithoutADuration", ScourCases::S2,
     Join({kCohesiveInputs, {"Results", "Scour Depth", "Time Rate of Scour Needs more Input"}})},
    {"CohesiveWithADuration",
     With(ScourCases::S2,
          [](EBSCSpecial& s) {
            // The time rate needs both values. With them the single line asking for more input
            // gives way to a heading and the depth after the flow event.
            s.m_flowDuration = 24.0;
            s.m_erosionRate = 0.5;
          }),
     Join({kCohesiveInputs,
           {"Results", "Scour Depth", "Results for Time Rate of Scour",
            "  Depth of Scour After Flow Event"}})},
    {"CohesiveSoilTooStrong", With(ScourCases::S2, [](EBSCSpecial& s) { s.m_vc = 30.0; }),
     Join({kCohesiveInputs,
           {"Warning: the critical velocity for soil must be less than 2.6 times the average "
            "velocity upstream"}})},
    {"PressureFlowClearWater", ScourCases::S3,
     Join({kPressureFlowInputs, kPressureFlowCondition, kPressureFlowResults})},
    {"PressureFlowLiveBed", LiveBedPressureFlow,
     Join({kPressureFlowInputs,
           {"Width of the Upstream Section", "Flow in Upstream Section",
            "Slope of Energy Grade Line at Approach Section"},
           kPressureFlowCondition,
           {"Results", "K1"},
           {kPressureFlowResults.begin() + 1, kPressureFlowResults.end()}})},
    {"PressureFlowWithoutASubmergedDeck",
     With(ScourCases::S3, [](EBSCSpecial& s) { s.m_y1 = s.m_contraction.m_y1 = s.m_hb; }),
     Join({kPressureFlowInputs,
           kPressureFlowCondition,
           {"Warning: the upstream channel flow depth must be greater than the vertical size of "
            "the bridge opening"}})},
};

class SpecialPageLayout : public ::testing::TestWithParam<ScourCases::LayoutCase<EBSCSpecial>> {};

// The labels must not depend on the unit system. The same object fills the page twice, so this
// also fails if the first filling changes the state in a way that alters the rows of the second.
TEST_P(SpecialPageLayout, ShowsTheRowsOfTheState) {
  EBSCSpecial special = GetParam().make();
  EXPECT_EQ(Labels(SpecialPageRows(special, false)), GetParam().labels);
  EXPECT_EQ(Labels(SpecialPageRows(special, true)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(States, SpecialPageLayout, ::testing::ValuesIn(kLayoutCases),
                         ScourCases::CaseName());

}  // namespace

// S1, S2 and S3 of the verification run.
TEST(SpecialPage, ResultsOfTheReferenceCases) {
  EBSCSpecial s1 = ScourCases::S1();
  BridgeScour::EScourPage page = SpecialPageRows(s1, false);
  // The first row is the section heading, and the limit to clear water is attached to it as a note
  // instead of taking a row of its own, so the layout lists above do not show it.
  EXPECT_EQ(page.rows[0].kind, BridgeScour::PageRowKind::kSectionWithNote);
  EXPECT_EQ(page.rows[0].note, "Note this method only applies for clear-water conditions");
  EXPECT_NEAR(RowOf(page, "Specific Gravity of Sediment").value, 2.64, 0.01);
  EXPECT_NEAR(RowOf(page, "Densimetric Particle Froude Number").value, 2.16, 0.01);
  EXPECT_NEAR(RowOf(page, "Scour Depth").value, 4.95, 0.01);

  EBSCSpecial s2 = ScourCases::S2();
  // S2 leaves the time rate without enough input; these two values give it what it needs, and the
  // scour depth itself does not depend on them.
  s2.m_flowDuration = 24.0;
  s2.m_erosionRate = 0.5;
  page = SpecialPageRows(s2, false);
  EXPECT_NEAR(RowOf(page, "Scour Depth").value, 12.23, 0.01);
  // 24 / (24 / 12.23 + 1 / 0.5) = 6.06 ft
  EXPECT_NEAR(RowOf(page, "  Depth of Scour After Flow Event").value, 6.06, 0.01);

  EBSCSpecial s3 = ScourCases::S3();
  page = SpecialPageRows(s3, false);
  EXPECT_EQ(RowOf(page, "  Contraction Scour Condition").text, "Clear Water");
  EXPECT_NEAR(RowOf(page, "Flow Separation Thickness").value, 2.77, 0.01);
  EXPECT_NEAR(RowOf(page, "Scour Depth").value, 5.29, 0.01);
}

// Runs the same checks in both systems. A row carries its U.S. and SI units side by side, so the
// units are the same in both passes, while the decimals and the limit in the note follow the si
// flag.
TEST(SpecialPage, UnitsAndDecimalsInBothSystems) {
  for (const bool si : {false, true}) {
    EBSCSpecial cohesive = ScourCases::S2();
    BridgeScour::EScourPage page = SpecialPageRows(cohesive, si);
    EXPECT_EQ(RowOf(page, "Initial Erosion Rate").siUnits, "m/hr");
    // Metres per hour need the extra decimals: 0.5 ft/hr is 0.1524 m/hr, which two decimals would
    // cut to 0.15.
    EXPECT_EQ(RowOf(page, "Initial Erosion Rate").decimals, si ? 4 : 2);
    EXPECT_EQ(RowOf(page, "Flow Duration").usUnits, "hr");
    EBSCSpecial coarse = ScourCases::S1();
    page = SpecialPageRows(coarse, si);
    // The coarse bed's lower limit is 20 mm, which is 0.02 m or 20 / 304.8 = 0.0656 ft, shown as
    // 0.07 ft.
    EXPECT_EQ(RowOf(page, "D50").note, si ? "0.02 m < D50" : "0.07 ft < D50");
    EXPECT_EQ(RowOf(page, "D84").decimals, si ? 2 : 6);
    EXPECT_EQ(RowOf(page, "D84").siUnits, "mm");
    EBSCSpecial pressure = ScourCases::S3();
    // Overtopping brings up the effective depth and discharge rows looked up below. The depth is
    // raised in both components because both hold it.
    pressure.m_y1 = pressure.m_contraction.m_y1 = 12.0;  // the deck overtopped
    page = SpecialPageRows(pressure, si);
    EXPECT_EQ(RowOf(page, "D50").note, si ? "0.00 m < D50" : "0.00 ft < D50");
    EXPECT_EQ(RowOf(page, "Effective Upstream Channel Flow Depth (hue)").siUnits, "m");
    EXPECT_EQ(RowOf(page, "Effective Upstream Channel Discharge (Que)").siUnits, "cms");
    EXPECT_EQ(RowOf(page, "Diameter of Smallest Non-moving Particle").decimals, si ? 4 : 6);
  }
}

namespace {

using EditCase = ScourCases::EditCase<EBSCSpecial>;

// An entry gives the label, the number typed, whether the page is in SI, the member that must
// change and the value it must hold. 3 m is stored as 9.84 ft and 0.1524 m/hr as 0.5 ft/hr, while
// a duration in hours is stored as typed even in SI. The last entry sits exactly on the upper
// limit, which is still accepted.
const EditCase kEditCases[] = {
    {"DepthInMetres", "Upstream Channel Flow Depth", 3.0, true, &EBSCSpecial::m_y1, 3.0 / 0.3048},
    {"ErosionRateInMetresPerHour", "Initial Erosion Rate", 0.1524, true,
     &EBSCSpecial::m_erosionRate, 0.5},
    {"Duration", "Flow Duration", 0.123456789, true, &EBSCSpecial::m_flowDuration, 0.123456789},
    {"OpeningInMetres", "Vertical Size of Bridge Opening Prior to Scour", 2.4, true,
     &EBSCSpecial::m_hb, 2.4 / 0.3048},
    {"WidestPierIsStored", "Pier Width", 1000.0, false, &EBSCSpecial::m_width, 1000.0},
};

class SpecialPageEdit : public ::testing::TestWithParam<EditCase> {};

// Every case starts from the pressure-flow state, whose page has no row for the pier width, the
// flow duration or the erosion rate. An edit therefore depends on the row passed in and not on
// what the page shows at the moment.
TEST_P(SpecialPageEdit, StoresInUSCustomaryUnits) {
  ScourCases::ExpectStored(
      GetParam(), ScourCases::S3(),
      [](EBSCSpecial& s, const std::string& label, const double* number, bool si) {
        // The -1 means that no list option was picked. An edit carries either a number or an
        // option, as the Pier Shape edit further down shows with a null number and option 4.
        return EditSpecialPage(s, ScourCases::SpecialRow(label), number, -1, si);
      });
}

INSTANTIATE_TEST_SUITE_P(Fields, SpecialPageEdit, ::testing::ValuesIn(kEditCases),
                         ScourCases::CaseName());

}  // namespace

// A width, grain size or unit weight below 0 or beyond any stream's is refused naming the
// row and its range; the stored value stays.
TEST(SpecialPage, ValuesOutsideTheirRangesAreRefused) {
  // The member pointer tells which stored value has to survive the refusal, so one loop can serve
  // rows kept in different members.
  struct Row {
    const char* label;
    double below, above;
    double EBSCSpecial::*member;
    const char* message;
  };
  const Row rows[] = {
      {"Pier Width", -1.0, 1001.0, &EBSCSpecial::m_width, "Pier Width must be from 0 to 1000 ft."},
      {"D84", -0.1, 51.0, &EBSCSpecial::m_d84, "D84 must be from 0 to 50 ft."},
      {"Unit Weight of Sediment", -165.0, 1200.0, &EBSCSpecial::m_gammaS,
       "Unit Weight of Sediment must be from 0 to 624 lb/ft^3."},
      {"Width of the Contracted Section", -5.0, 2e5, &EBSCSpecial::m_w2,
       "Width of the Contracted Section must be from 0 to 100000 ft."},
  };
  for (const Row& row : rows) {
    for (const double value : {row.below, row.above}) {
      SCOPED_TRACE(std::string(row.label) + " " + std::to_string(value));
      EBSCSpecial s = ScourCases::S3();
      // Compared exactly afterwards: a refused number must not be written at all, not even written
      // and then put back through a unit conversion.
      const double before = s.*row.member;
      TestSupport::MessageCollector messages;
      // The result is true although the value is refused. It says that the row is one the page
      // takes input for; the Scour Depth row, a result, gives false in the next test.
      EXPECT_TRUE(EditSpecialPage(s, ScourCases::SpecialRow(row.label), &value, -1, false));
      EXPECT_EQ(s.*row.member, before);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, row.message);
    }
  }
}

// The values both components hold reach the contraction component too; those only it
// holds reach it alone.
TEST(SpecialPage, SharedValuesReachTheContractionComponent) {
  EBSCSpecial s = ScourCases::S3();
  const double depth = 11.0;
  const double flow = 2500.0;
  const double upstream = 2000.0;
  EXPECT_TRUE(
      EditSpecialPage(s, ScourCases::SpecialRow("Upstream Channel Flow Depth"), &depth, -1, false));
  EXPECT_TRUE(
      EditSpecialPage(s, ScourCases::SpecialRow("Flow through bridge opening"), &flow, -1, false));
  EXPECT_TRUE(
      EditSpecialPage(s, ScourCases::SpecialRow("Flow in Upstream Section"), &upstream, -1, false));
  EXPECT_EQ(s.m_y1, 11.0);
  EXPECT_EQ(s.m_contraction.m_y1, 11.0);
  EXPECT_EQ(s.m_q2, 2500.0);
  EXPECT_EQ(s.m_contraction.m_q2, 2500.0);
  EXPECT_EQ(s.m_contraction.m_q1, 2000.0);
  // A list row passes no number, only the index of the option, and option 4 is stored as
  // kSharpNose.
  EXPECT_TRUE(EditSpecialPage(s, ScourCases::SpecialRow("Pier Shape"), nullptr, 4, false));
  EXPECT_EQ(s.m_noseShape, BridgeScour::kSharpNose);
  EXPECT_FALSE(EditSpecialPage(s, ScourCases::SpecialRow("Scour Depth"), &depth, -1, false));
}

// 10 mm is 0.0328 ft, under the 0.0656 ft limit, so the page asks before storing it. After No both
// components keep 0.4921 ft; after Yes both take the small value. The edit returns true either
// way, since the row was handled.
TEST(SpecialPage, SmallD50IsStoredOnlyAfterYes) {
  const double typed = 10.0;  // mm, below the coarse bed's 20 mm
  for (const int answer : {ZovCalcs::MessageBox::kIdNo, ZovCalcs::MessageBox::kIdYes}) {
    // The collector supplies the answer to the question, so it has to exist before the edit. A new
    // one for each answer keeps the count at one message.
    TestSupport::MessageCollector messages(answer);
    EBSCSpecial s = ScourCases::S1();
    EXPECT_TRUE(EditSpecialPage(s, ScourCases::SpecialRow("D50"), &typed, -1, true));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const double stored = answer == ZovCalcs::MessageBox::kIdYes ? 10.0 / 304.8 : 0.4921;
    EXPECT_DOUBLE_EQ(s.m_d50, stored);
    EXPECT_DOUBLE_EQ(s.m_contraction.m_d50, stored);
  }
}

// S2's cylinder made 1000 ft wide in water at 100 ft/s (K1 1.0, K2 1.0): ys = 2.2 K1 K2
// a^0.65 ((2.6 V1 - Vc) / g^½)^0.7 = 2.2 x 1000^0.65 x ((260 - 10.5) / 32.2^½)^0.7 =
// 2770.91 ft (by hand), named below the results in the page's units; S2's own depth is not.
TEST(UnusualConditionsPage, AScourDepthBeyondEveryChannelIsNamedBesideTheResults) {
  struct Case {
    bool si;
    const char* unit;
    const char* bound;
    double perFoot;
  };
  const double ys =
      2.2 * std::pow(1000.0, 0.65) * std::pow((2.6 * 100.0 - 10.5) / std::sqrt(32.2), 0.7);
  // Ties the formula written out above to the figure worked by hand, so that a slip in either
  // stops the test before the page is judged by it.
  ASSERT_NEAR(ys, 2770.91, 0.01);
  for (const Case& c : {Case{false, "ft", "1000", 1.0}, Case{true, "m", "304.8", 0.3048}}) {
    SCOPED_TRACE(c.unit);
    EBSCSpecial special = ScourCases::S2();
    special.m_width = 1000.0;
    special.m_length = 1000.0;
    // The velocity is held by both components, so both copies are raised together.
    special.m_v1 = special.m_contraction.m_v1 = 100.0;
    // Expected is one warning, with 2770.91 ft against a bound of 1000 ft, or about 844.57 m
    // against 304.8 m.
    const std::vector<std::string> warnings =
        ScourCases::PageWarnings(SpecialPageRows(special, c.si));
    ASSERT_EQ(warnings.size(), 1u);
    // Six significant digits: within half a unit of the last one shown.
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(warnings[0], "Scour Depth", c.unit, c.bound),
                ys * c.perFoot, 0.006);
    EBSCSpecial ordinary = ScourCases::S2();
    // The returned page is dropped on purpose: the call is made for the results it leaves in the
    // state, which SpecialResultNotes then reads.
    SpecialPageRows(ordinary, c.si);
    EXPECT_TRUE(BridgeScour::SpecialResultNotes(ordinary, c.si).empty());
  }
}
