/*
 * Checks the abutment page from both sides: which rows it shows for a given state of the
 * calculation, and what an edit made through a row stores in that state. The layout tests build an
 * abutment, render it with AbutmentPageRows in US and in SI units, and compare the complete list
 * of row labels in order. The edit tests go through EditAbutmentPage or ToggleAbutmentPage, then
 * read the abutment's fields, which stay in US customary units whichever units the page shows. A
 * MessageCollector has to exist before the edit or the compute whose messages it is to catch. The
 * last tests compare the warning texts with their numbers in both unit systems.
 */
#include "calcs/scour/AbutmentPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calcs/scour/BridgeScourCalc.h"
#include "core/MessageReporter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::AbutmentPageRows;
using BridgeScour::EBSCAbutment;
using BridgeScour::EditAbutmentPage;
using ScourCases::Join;
using ScourCases::kPending;
using ScourCases::Labels;
using ScourCases::RowOf;

namespace {

// These three rows follow the "Input Parameters" heading in every layout below, whatever the
// method, so a row added to the page's common part belongs here and not in the single cases.
const std::vector<std::string> kEmbankment = {"Abutment Type", "Angle of Embankment to Flow",
                                              "Centerline Length of Embankment"};
// A derived row: it appears once the angle allows a projection, and stays even when the results
// are still pending (AllMethodsIncomplete). With an angle of 0 or -10 degrees the page leaves it
// out.
const std::string kProjected = "Projected Length of Embankment";
// The start of the method advice, whose ratio and depth follow.
const std::string kAdvice = "Warning: the length/depth ratio L/y";
// The three depth labels serve both as entries of the layouts and as keys for RowOf in the value
// checks, so a changed wording has to match the page exactly or both kinds of test fail.
const std::string kFroehlichDepth = "Scour Hole Depth from Froehlich Method";
const std::string kHireDepth = "Scour Hole Depth from HIRE Method";
const std::string kNchrpDepth = "Scour Hole Depth from NCHRP Method";
const std::vector<std::string> kFroehlichInputs = {
    "Length of Active Flow Obstructed By Embankment",
    "Flow Obstructed by Abutment and Approach Embankment", "Flow Area Obstructed by Embankment"};
const std::vector<std::string> kHireInputs = {"Velocity at Toe of Abutment",
                                              "Depth of Flow at Abutment Toe"};
// The q1 row is one input whose label follows the embankment's share of the floodplain: this text
// under condition b, the main channel text under condition a, and a plain "Upstream (q1)" when the
// projected length is negative.
const std::string kOverbank = "Unit Discharge, Upstream in Active, Approach Overbank Area (q1)";
const std::string kMainChannel = "Unit Discharge, Upstream in Main Channel (q1)";
// "Scour Condition" stands here twice on purpose: the first row tells live bed from clear water,
// the second condition a from b. A lookup by label therefore needs an occurrence index to reach
// the second one.
const std::vector<std::string> kNchrpResults = {
    "q2/q1",
    "Average Velocity Upstream",
    "Critical Velocity above which Bed Material of Size D and Smaller will be Transported",
    "Scour Condition",
    "Embankment Length/Floodplain Width Ratio",
    "Scour Condition",
    "Amplification Factor",
    "Flow Depth including Contraction Scour",
    "Maximum Flow Depth including Abutment Scour"};

// Builds the NCHRP input rows in page order. The order matters because the layouts are compared as
// whole vectors: the three shear rows belong between the switch that opens them and the flow
// depth, not at the end.
std::vector<std::string> NchrpInputs(const std::string& q1Label, bool shear) {
  std::vector<std::string> rows = {"Width of Flood Plain",
                                   q1Label,
                                   "Unit Discharge in Constricted Area (q2)",
                                   "D50",
                                   "Upstream Flow Depth",
                                   "Define Shear Stress of floodplain"};
  if (shear) {
    rows.insert(rows.end(), {"Critical Shear Stress of Floodplain Material", "Unit Weight of Water",
                             "Manning's n"});
  }
  rows.push_back("Flow Depth prior to Scour");
  return rows;
}

// HIRE at the toe of A1's embankment normal to the flow: L/y1 = 80/6 suggests Froehlich.
EBSCAbutment HireCase() {
  // A1 supplies the embankment length of 80 ft. Turning the angle to 90 degrees makes the
  // projected length equal to it, which is what gives the plain ratio 80 / 6 = 13.33, below the
  // bound of 25.
  EBSCAbutment a = ScourCases::A1();
  a.m_methodIndex = 1;
  a.m_theta = 90.0;
  a.m_velocityToe = 6.2;
  a.m_depthToe = 6.0;
  return a;
}

// Derives a case from a base case by one change. The returned function calls make() anew each
// time, so a test gets its own abutment and no change leaks into another case. Both callables are
// captured by value because the table keeps the function long after the temporaries passed in are
// gone.
template <typename Make, typename Change>
std::function<EBSCAbutment()> With(Make make, Change change) {
  return [make, change] {
    EBSCAbutment a = make();
    change(a);
    return a;
  };
}

// Each entry holds a name, a factory for the state and the labels expected, with Join flattening
// the groups into one list. The label constants must stay defined above this table: they are
// initialised at start-up in the order written, and the table copies them. FroehlichAdvisesHire
// lowers the obstructed area to 100 ft², so that the depth falls to 100 / 75.18 = 1.33 ft and the
// ratio rises above 25. In AllMethodsIncomplete a single missing toe depth holds back the results
// of the three methods together.
const ScourCases::LayoutCase<EBSCAbutment> kLayoutCases[] = {
    {"NewComponent", [] { return EBSCAbutment(); },
     Join({{"Input Parameters"}, kEmbankment, kFroehlichInputs, {kPending}})},
    {"FroehlichComplete", ScourCases::A1,
     Join({{"Input Parameters"},
           kEmbankment,
           kFroehlichInputs,
           {kProjected},
           {"Results", "Average Depth of Flow on the Floodplain", "Average Velocity",
            "Froude Number", "Length to Depth Ratio", kFroehlichDepth}})},
    {"NoProjectedLengthWithoutAnAngle",
     With(ScourCases::A1, [](EBSCAbutment& a) { a.m_theta = 0; }),
     Join({{"Input Parameters"}, kEmbankment, kFroehlichInputs, {kPending}})},
    {"FroehlichAdvisesHire",
     With(ScourCases::A1, [](EBSCAbutment& a) { a.m_ae = 100.0; }),  // L/ya = 75.18/1.33
     Join({{"Input Parameters"},
           kEmbankment,
           kFroehlichInputs,
           {kProjected, kAdvice},
           {"Results", "Average Depth of Flow on the Floodplain", "Average Velocity",
            "Froude Number", "Length to Depth Ratio", kFroehlichDepth}})},
    {"HireAdvisesFroehlich", HireCase,
     Join({{"Input Parameters"},
           kEmbankment,
           kHireInputs,
           {kProjected, kAdvice},
           {"Results", "Froude Number", "Length to Depth Ratio", kHireDepth}})},
    {"NchrpConditionB", ScourCases::A4,
     Join({{"Input Parameters"},
           kEmbankment,
           NchrpInputs(kOverbank, false),
           {kProjected},
           {"Results"},
           kNchrpResults,
           {kNchrpDepth}})},
    {"NchrpConditionA", With(ScourCases::A4, [](EBSCAbutment& a) { a.m_lc = 900.0; }),
     Join({{"Input Parameters"},
           kEmbankment,
           NchrpInputs(kMainChannel, false),
           {kProjected},
           {"Results"},
           kNchrpResults,
           {kNchrpDepth}})},
    {"NchrpShearDefined", ScourCases::A5,
     Join({{"Input Parameters"},
           kEmbankment,
           NchrpInputs(kOverbank, true),
           {kProjected},
           {"Results"},
           kNchrpResults,
           {kNchrpDepth}})},
    // An angle below 0 lies outside its range: the page says so in place of results.
    {"NchrpUpstreamLabelWithANegativeProjectedLength",
     With(ScourCases::A4, [](EBSCAbutment& a) { a.m_theta = -10.0; }),
     Join({{"Input Parameters"},
           kEmbankment,
           NchrpInputs("Unit Discharge, Upstream (q1)", false),
           {"Angle of Embankment to Flow must be from 0 to 180 degrees."}})},
    {"NchrpD50BelowTheLimit", With(ScourCases::A4, [](EBSCAbutment& a) { a.m_d50 = 0.0001; }),
     [] {
       // The lambda is called on the spot, so the entry still holds a finished list like its
       // neighbours. A D50 of 0.0001 ft lies under the 0.0007 ft limit, yet the results follow:
       // the warning is an extra row before the heading and does not stop the method.
       return Join({{"Input Parameters"},
                    kEmbankment,
                    NchrpInputs(kOverbank, false),
                    {kProjected, "Warning: the D50 is below the limits of this method", "Results"},
                    kNchrpResults,
                    {kNchrpDepth}});
     }()},
    {"AllMethodsComplete", ScourCases::AbutmentAllMethods,
     Join({{"Input Parameters"},
           kEmbankment,
           kFroehlichInputs,
           kHireInputs,
           NchrpInputs(kOverbank, false),
           {kProjected},
           {"Results of Froehlich's Method", "Average Depth of Flow on the Floodplain",
            "Average Velocity", "Froude Number", "Length to Depth Ratio", kFroehlichDepth,
            "Results of the HIRE Method", "Froude Number", "Length to Depth Ratio", kHireDepth,
            "Results of the NCHRP Method"},
           kNchrpResults,
           {kNchrpDepth}})},
    {"AllMethodsIncomplete",
     With(ScourCases::AbutmentAllMethods, [](EBSCAbutment& a) { a.m_depthToe = 0.0; }),
     Join({{"Input Parameters"},
           kEmbankment,
           kFroehlichInputs,
           kHireInputs,
           NchrpInputs(kOverbank, false),
           {kProjected},
           {kPending}})},
};

// The fixture holds no state of its own; the case comes from GetParam(), and the abutment is made
// inside the test body.
class AbutmentPageLayout : public ::testing::TestWithParam<ScourCases::LayoutCase<EBSCAbutment>> {};

// The rows' labels, the method advice's numbers left out (TheMethodAdviceNamesItsRatio...).
std::vector<std::string> LayoutLabels(const BridgeScour::EScourPage& page) {
  // Works on a local list of labels, so the page passed in keeps its full advice text with the
  // ratio and depth.
  std::vector<std::string> labels = Labels(page);
  for (std::string& label : labels) {
    // With a start position of 0, rfind can match at the beginning of the label and nowhere else,
    // which makes this a plain prefix test. Cutting the label down to the prefix lets one table
    // entry fit both unit systems, since the depth in the advice is written in ft or in m.
    if (label.rfind(kAdvice, 0) == 0) {
      label = kAdvice;
    }
  }
  return labels;
}

// One list has to fit both renderings because units are no part of the labels compared. The second
// call uses the abutment the first one has already rendered, so it also shows that rendering
// leaves the layout as it was.
TEST_P(AbutmentPageLayout, ShowsTheRowsOfTheState) {
  EBSCAbutment abutment = GetParam().make();
  EXPECT_EQ(LayoutLabels(AbutmentPageRows(abutment, false)), GetParam().labels);
  EXPECT_EQ(LayoutLabels(AbutmentPageRows(abutment, true)), GetParam().labels);
}

// GoogleTest builds the test names from the generator's output, which must be unique within the
// suite and made of letters, digits and underscores. Keep to that when naming a new case, or
// registration fails.
INSTANTIATE_TEST_SUITE_P(States, AbutmentPageLayout, ::testing::ValuesIn(kLayoutCases),
                         ScourCases::CaseName());

}  // namespace

// A1, A4 and A5 of the verification run.
TEST(AbutmentPage, ScourDepthsOfTheReferenceCases) {
  EBSCAbutment a1 = ScourCases::A1();
  EXPECT_NEAR(RowOf(AbutmentPageRows(a1, false), kFroehlichDepth).value, 18.472, 0.01);
  // The projected length is 80 ft times the sine of A1's 70 degrees, about 75.18 ft. It is plain
  // geometry, so the tolerance is far tighter than for the scour depths.
  EXPECT_NEAR(RowOf(AbutmentPageRows(a1, false), kProjected).value,
              80.0 * std::sin(70.0 * M_PI / 180.0), 1e-9);
  EBSCAbutment a4 = ScourCases::A4();
  const BridgeScour::EScourPage page = AbutmentPageRows(a4, false);
  // The depth is the maximum flow depth less the depth before scour: 12.3696 - 3.5 = 8.8696 ft.
  // The first two figures are checked on the calculation class itself in BSCAbutmentTest.
  EXPECT_NEAR(RowOf(page, kNchrpDepth).value, 8.8696, 0.01);
  EXPECT_EQ(RowOf(page, "Scour Condition").text, "Live Bed");
  EXPECT_EQ(RowOf(page, "Scour Condition", 1).text, "b (overbank)");
  EXPECT_EQ(RowOf(page, kNchrpDepth).note, "Negative values imply ‘zero’ scour depth");
  EBSCAbutment a5 = ScourCases::A5();
  EXPECT_NEAR(RowOf(AbutmentPageRows(a5, false), kNchrpDepth).value, 7.5668, 0.01);
}

TEST(AbutmentPage, RowsOfTheInputPart) {
  EBSCAbutment a = ScourCases::A5();
  for (const bool si : {false, true}) {
    const BridgeScour::EScourPage page = AbutmentPageRows(a, si);
    const BridgeScour::EScourPageRow type = RowOf(page, "Abutment Type");
    // The order of the options is part of the contract: the index picked is stored as
    // m_abutmentType, so 2 has to stay the spill-through abutment. Reordering the list would
    // change the meaning of stored indexes.
    EXPECT_EQ(type.options, (std::vector<std::string>{"Vertical-wall abutment",
                                                      "Vertical-wall abutment with wing walls",
                                                      "Spill-through abutment"}));
    EXPECT_EQ(type.selected, 2);
    EXPECT_EQ(RowOf(page, "Angle of Embankment to Flow").note,
              "0º is downstream, 90º is perpendicular to flow, 180º is upstream");
    // D50 is entered in ft or in mm, hence the different decimals. A4's 0.001 ft needs the six
    // places, while the same size is 0.30 mm and is readable with two.
    EXPECT_EQ(RowOf(page, "D50").decimals, si ? 2 : 6);
    EXPECT_EQ(RowOf(page, "D50").note, si ? "0.0002 m < D50" : "0.0007 ft < D50");
    // Checked in both passes with the same answer: a row carries its SI unit whichever units the
    // page is shown in.
    EXPECT_EQ(RowOf(page, kOverbank).siUnits, "cms/m");
    EXPECT_EQ(RowOf(page, "Critical Shear Stress of Floodplain Material").siUnits, "Pa");
    EXPECT_EQ(RowOf(page, "Manning's n").decimals, 3);
    EXPECT_TRUE(RowOf(page, "Define Shear Stress of floodplain").checked);
    // The projected length follows from the length and the angle, so it has to be read-only; a
    // value typed there would have no field to go to.
    EXPECT_FALSE(RowOf(page, kProjected).editable);
    EXPECT_EQ(page.columnWidths, (std::array<int, 4>{300, 140, 50, 175}));
  }
}

namespace {

using EditCase = ScourCases::EditCase<EBSCAbutment>;

// 1 m² = 1/0.09290304 ft²; 1 m³/s per m = 10.7639104 ft³/s per ft; 1 lb/ft² = 47.88 Pa.
const EditCase kEditCases[] = {
    {"AngleInside", "Angle of Embankment to Flow", 45.5, true, &EBSCAbutment::m_theta, 45.5},
    {"AreaInSquareMetres", "Flow Area Obstructed by Embankment", 10.0, true, &EBSCAbutment::m_ae,
     107.639104},
    {"FlowInCms", "Flow Obstructed by Abutment and Approach Embankment", 1.0, true,
     &EBSCAbutment::m_qe, 35.3146667},
    {"ToeVelocity", "Velocity at Toe of Abutment", 2.0, true, &EBSCAbutment::m_velocityToe,
     2.0 / 0.3048},
    {"UpstreamUnitDischarge", "Unit Discharge, Upstream in Main Channel (q1)", 1.0, true,
     &EBSCAbutment::m_q1, 10.7639104},
    {"UpstreamUnitDischargeUnnamed", "Unit Discharge, Upstream (q1)", 0.123456789, false,
     &EBSCAbutment::m_q1, 0.123456789},
    {"ConstrictedUnitDischarge", "Unit Discharge in Constricted Area (q2)", 1.0, true,
     &EBSCAbutment::m_q2, 10.7639104},
    {"CriticalShearInPascals", "Critical Shear Stress of Floodplain Material", 1.0, true,
     &EBSCAbutment::m_tauC, 1.0 / 47.88},
    {"ManningsNUnchanged", "Manning's n", 0.025, true, &EBSCAbutment::m_n, 0.025},
};

class AbutmentPageEdit : public ::testing::TestWithParam<EditCase> {};

// A5 is an NCHRP case, yet the table also edits inputs of the other two methods. The edit goes by
// the row's label, not by the rows now on the page, and the three wordings of q1 have to lead to
// one field. A toe velocity of 2 m/s, for example, is stored as 2 / 0.3048 = 6.56 ft/s.
TEST_P(AbutmentPageEdit, StoresInUSCustomaryUnits) {
  ScourCases::ExpectStored(
      GetParam(), ScourCases::A5(),
      [](EBSCAbutment& a, const std::string& label, const double* number, bool si) {
        // The number goes in by pointer and the option by index. For a number row the index is -1,
        // meaning that no option was picked; an option row gets a null number instead.
        return EditAbutmentPage(a, ScourCases::AbutmentRow(label), number, -1, si);
      });
}

INSTANTIATE_TEST_SUITE_P(Fields, AbutmentPageEdit, ::testing::ValuesIn(kEditCases),
                         ScourCases::CaseName());

}  // namespace

TEST(AbutmentPage, AnglesAtTheLimitsAreRefusedWithAMessage) {
  // Typed values must lie strictly between the limits, since at 0 and 180 degrees the sine, and
  // with it the projected length, vanishes. A stored 0 is treated differently: the page takes it
  // as not entered and shows the results as pending.
  for (const double angle : {0.0, 180.0, -10.0, 200.0}) {
    TestSupport::MessageCollector messages;
    EBSCAbutment a = ScourCases::A1();
    // The edit returns true although the angle is refused, so the return value does not tell
    // whether anything was stored. The unchanged 70 degrees and the message do.
    EXPECT_TRUE(EditAbutmentPage(a, ScourCases::AbutmentRow("Angle of Embankment to Flow"), &angle,
                                 -1, false));
    EXPECT_DOUBLE_EQ(a.m_theta, 70.0) << angle;
    // This has to be an ASSERT: with no message collected, the element access below would read
    // past the end of the list.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Angle of Embankment to Flow must be greater than 0 and less than 180 degrees.");
  }
}

// A length below 0 lies outside the embankment's range: refused with it, the length kept.
TEST(AbutmentPage, ANegativeLengthIsRefusedWithItsRange) {
  TestSupport::MessageCollector messages;
  EBSCAbutment a = ScourCases::A5();
  // The old length is read from the case and not written out, so the check holds if A5's input
  // changes. The exact comparison shows that the field was not rounded or rewritten on the way.
  const double before = a.m_lc;
  const double typed = -3.0;
  EditAbutmentPage(a, ScourCases::AbutmentRow("Centerline Length of Embankment"), &typed, -1,
                   false);
  EXPECT_EQ(a.m_lc, before);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Centerline Length of Embankment must be from 0 to 100000 ft.");
}

TEST(AbutmentPage, AbutmentTypeTakesTheOptionPicked) {
  EBSCAbutment a = ScourCases::A1();
  EXPECT_TRUE(EditAbutmentPage(a, ScourCases::AbutmentRow("Abutment Type"), nullptr, 2, false));
  EXPECT_EQ(a.m_abutmentType, 2);
  // An index of -1 reports that nothing was picked. The edit still returns true, and the type
  // chosen just before has to survive it.
  EXPECT_TRUE(EditAbutmentPage(a, ScourCases::AbutmentRow("Abutment Type"), nullptr, -1, false));
  EXPECT_EQ(a.m_abutmentType, 2);
}

TEST(AbutmentPage, SmallD50IsStoredOnlyAfterYes) {
  const double typed = 0.1;  // mm, below 0.2 mm
  // The collector is given the button it answers with. After No the field keeps A4's 0.001 ft;
  // after Yes it holds 0.1 / 304.8 = 0.000328 ft, the typed millimetres converted to feet. The
  // question comes once in both runs, and both edits return true.
  for (const int answer : {ZovCalcs::MessageBox::kIdNo, ZovCalcs::MessageBox::kIdYes}) {
    TestSupport::MessageCollector messages(answer);
    EBSCAbutment a = ScourCases::A4();
    EXPECT_TRUE(EditAbutmentPage(a, ScourCases::AbutmentRow("D50"), &typed, -1, true));
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(a.m_d50, answer == ZovCalcs::MessageBox::kIdYes ? 0.1 / 304.8 : 0.001);
  }
}

TEST(AbutmentPage, TheShearSwitchTogglesItsThreeRows) {
  EBSCAbutment a = ScourCases::A5();
  // The row count is taken with the switch on, because A5 defines the shear stress. Switching it
  // off has to remove the critical shear stress, the unit weight of water and Manning's n, and
  // nothing else.
  const size_t before = AbutmentPageRows(a, false).rows.size();
  EXPECT_TRUE(BridgeScour::ToggleAbutmentPage(
      a, ScourCases::AbutmentRow("Define Shear Stress of floodplain")));
  EXPECT_FALSE(a.m_defineShear);
  EXPECT_EQ(AbutmentPageRows(a, false).rows.size(), before - 3);
  // For a row that is no switch the call returns false, which is how a caller learns that there
  // was nothing to toggle.
  EXPECT_FALSE(BridgeScour::ToggleAbutmentPage(a, ScourCases::AbutmentRow("Abutment Type")));
  EXPECT_FALSE(BridgeScour::ToggleAbutmentPage(a, ScourCases::AbutmentRow("")));
}

// A clear-water depth that the relations put beyond every real channel (2,312 ft, checked by
// hand) is named below the results, with the flow and scour depths that follow from it, in
// the page's units; an ordinary floodplain's is not.
TEST(AbutmentPage, ADepthBeyondEveryChannelIsNamedBesideTheResults) {
  // The bound is the same depth in both entries, 1000 ft or 304.8 m. perFoot turns the expected
  // depths, worked out in feet, into the unit of the page.
  struct Case {
    bool si;
    const char* unit;
    const char* bound;
    double perFoot;
  };
  const double yc = ScourCases::AbutmentBeyondEveryChannelDepth();
  // Pins the reference depth first. The expectations below are all derived from yc, so a wrong yc
  // would otherwise shift them together with the page and go unnoticed.
  ASSERT_NEAR(yc, 2311.50, 0.01);
  for (const Case& c : {Case{false, "ft", "1000", 1.0}, Case{true, "m", "304.8", 0.3048}}) {
    SCOPED_TRACE(c.unit);
    EBSCAbutment a = ScourCases::AbutmentBeyondEveryChannel();
    const BridgeScour::EScourPage page = AbutmentPageRows(a, c.si);
    const std::vector<std::string> warnings = ScourCases::PageWarnings(page);
    ASSERT_EQ(warnings.size(), 3u);
    // Six significant digits: within half a unit of the last one shown.
    const double tolerance = 0.006;
    // Picks the depth out of a warning's text for the given label, unit and bound, so the checks
    // below compare numbers with a tolerance and not whole sentences.
    const auto depth = [&c](const std::string& note, const char* label) {
      return ScourCases::BeyondEveryChannelDepth(note, label, c.unit, c.bound);
    };
    // q2/q1 = 1 gives condition b's spill-through factor 1.0: ymax = yc, ys = ymax - y0.
    EXPECT_NEAR(depth(warnings[0], "Flow Depth including Contraction Scour"), yc * c.perFoot,
                tolerance);
    EXPECT_NEAR(depth(warnings[1], "Maximum Flow Depth including Abutment Scour"), yc * c.perFoot,
                tolerance);
    // The scour hole is what remains after taking off the 100 ft that stood there before: 2311.50
    // - 100 = 2211.50 ft.
    EXPECT_NEAR(depth(warnings[2], "Scour Hole Depth by the NCHRP method"),
                (yc - 100.0) * c.perFoot, tolerance);
    // The warnings close the page: its last row is the last warning, so nothing may be appended
    // after them.
    EXPECT_EQ(page.rows.back().label, warnings.back());
    EBSCAbutment ordinary = ScourCases::A5();
    EXPECT_TRUE(BridgeScour::AbutmentResultNotes(ordinary, c.si).empty());
  }
}

// A floodplain n not entered yet (0, below the range that starts above 0) leaves the results
// pending, as any input not entered does: no range message on the page nor at compute.
TEST(AbutmentPage, AnNNotEnteredYetLeavesTheResultsPending) {
  EBSCAbutment a = ScourCases::A5();
  a.m_n = 0.0;
  EXPECT_EQ(BridgeScour::AbutmentRangeProblem(a, false), "");
  EXPECT_EQ(AbutmentPageRows(a, false).rows.back().label, kPending);
  // The same state now goes through the whole calculation with the abutment as its chosen
  // component. Compute still fails, because an input is missing, but it must do so without a
  // message.
  BridgeScour::EBridgeScourCalc scour;
  scour.m_componentIndex = BridgeScour::kAbutment;
  scour.m_abutment = a;
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(scour.Compute());
  EXPECT_TRUE(messages.Messages().empty());
}

// The advice names its ratio, the depth it divides by and the bound: Froehlich's ratio L/ya =
// 75.18 / 1.33022 ft = 56.51 above 25 advises HIRE; HIRE's L/y1 = 80 / 6 ft = 13.33 at most 25
// advises Froehlich's method (1.33022 ft = 0.405452 m, 6 ft = 1.8288 m).
TEST(AbutmentPage, TheMethodAdviceNamesItsRatioDepthAndBound) {
  EBSCAbutment froehlich = ScourCases::A1();
  froehlich.m_ae = 100.0;
  // The page returned is dropped here. The call is made for what it leaves in the abutment, from
  // which AbutmentMethodWarnings is asked below.
  AbutmentPageRows(froehlich, false);
  EBSCAbutment hire = HireCase();
  AbutmentPageRows(hire, false);
  // The depth argument brings its own opening bracket and the text here closes it, so pass it
  // without the closing one.
  const auto advice = [](const std::string& ratio, const std::string& depth,
                         const std::string& rest) {
    return "Warning: the length/depth ratio " + ratio + ", with " + depth + "), is " + rest +
           " will give more accurate results";
  };
  // The ratio is a pure number and reads the same in both passes; the depth alone changes its
  // figure and unit. Both abutments were rendered in US units above, so the SI text has to come
  // from a conversion made when the warning is written.
  for (const bool si : {false, true}) {
    EXPECT_EQ(BridgeScour::AbutmentMethodWarnings(froehlich, si),
              std::vector<std::string>{advice("L/ya = 56.51",
                                              "ya the Average Depth of Flow on the Floodplain (" +
                                                  std::string(si ? "0.405452 m" : "1.33022 ft"),
                                              "above 25, which suggests the HIRE method")});
    EXPECT_EQ(BridgeScour::AbutmentMethodWarnings(hire, si),
              std::vector<std::string>{advice("L/y1 = 13.33",
                                              "y1 the Depth of Flow at Abutment Toe (" +
                                                  std::string(si ? "1.8288 m" : "6.00 ft"),
                                              "at most 25, which suggests Froehlich's method")});
  }
}
