/*
 * Checks what the contraction scour page shows for a component and what an edit on it stores. A
 * component starts as new or as one of the verification runs C1 and C2, has some fields set
 * directly, and goes through ContractionPageRows, whose rows are looked up by label or compared as
 * a whole list. Edits run the other way: a label is turned into a row, and EditContractionPage
 * writes the typed number to a field in US customary units. Questions and refusals land in a
 * MessageCollector, which has to exist before the edit that raises them.
 */
#include "calcs/scour/ContractionPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageReporter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::ContractionPageRows;
using BridgeScour::EBSCContraction;
using BridgeScour::EditContractionPage;
using BridgeScour::PageRowKind;
using ScourCases::Join;
using ScourCases::kPending;
using ScourCases::Labels;
using ScourCases::RowOf;

namespace {

// The two leading spaces belong to the label. This constant serves both the layout lists and the
// look-ups of the critical velocity, so a change of wording or indent on the page has to be made
// here as well.
const std::string kVc =
    "  Critical velocity above which bed material of size D and smaller will be transported";
const std::vector<std::string> kApproach = {"Input Parameters",
                                            "Average Depth Upstream of Contraction", "D50",
                                            "Average Velocity Upstream"};
const std::vector<std::string> kCondition = {"Results of Scour Condition", kVc,
                                             "  Contraction Scour Condition"};
// The indent tells these labels from the live-bed ones: "  Flow in Contracted Section" and "Flow
// in Contracted Section" are two different rows, and the edit cases below expect both to write
// m_q2.
const std::vector<std::string> kClearWaterInputs = {
    "Clear Water Input Parameters", "  Flow in Contracted Section",
    "  Bottom Width in Contracted Section", "  Depth Prior to Scour in Contracted Section"};
const std::vector<std::string> kLiveBedInputs = {"Temperature of Water",
                                                 "Slope of Energy Grade Line at Approach Section",
                                                 "Flow in Contracted Section",
                                                 "Flow Upstream that is Transporting Sediment",
                                                 "Width in Contracted Section",
                                                 "Width Upstream that is Transporting Sediment",
                                                 "Depth Prior to Scour in Contracted Section",
                                                 "Unit Weight of Water",
                                                 "Unit Weight of Sediment"};
// "Average Depth in Contracted Section after Scour" stands in this list and in kLiveBedResults, so
// with both methods on the page that label occurs twice. "Scour Depth" and "Scour Depth for Live
// Bed" stay distinct.
const std::vector<std::string> kClearWaterResults = {
    "Diameter of the smallest nontransportable particle in the bed material",
    "Average Depth in Contracted Section after Scour", "Scour Depth"};
const std::vector<std::string> kLiveBedResults = {"k1", "Shear Velocity", "Fall Velocity",
                                                  "Average Depth in Contracted Section after Scour",
                                                  "Scour Depth for Live Bed"};
const std::vector<std::string> kShear = {"Shear Applied to Bed by Live-Bed Scour",
                                         "Shear Required for Movement of D50 Particle"};

// C2 with an approach velocity below its critical velocity of 1.41 ft/s.
EBSCContraction ClearWaterAllMethods() {
  EBSCContraction c = ScourCases::C2();
  c.m_v1 = 1.0;
  return c;
}

// A case holds a name, a function that builds the component and the labels expected from top to
// bottom. Together they follow the input as it is filled in: the approach data decide the
// condition, the condition decides which further inputs are asked for, and results take the place
// of the pending line once those are there.
const ScourCases::LayoutCase<EBSCContraction> kLayoutCases[] = {
    {"NewComponent", [] { return EBSCContraction(); }, Join({kApproach, {kPending}})},
    {"D50BelowTheLimitFromAFile",
     [] {
       EBSCContraction c;
       // The field is set directly, as loading a file would, so the question that
       // EditContractionPage asks about a small D50 never comes up. 0.0001 ft is under the 0.0007
       // ft limit, and the page itself has to carry the warning.
       c.m_d50 = 0.0001;
       return c;
     },
     Join({kApproach, {"Warning: the D50 is below the limits of this method", kPending}})},
    {"LiveBedConditionWithoutItsInputs",
     [] {
       EBSCContraction c;
       // These three values are enough to settle the condition. The critical velocity, 11.17
       // y1^(1/6) D50^(1/3), is 11.17 x 1.431 x 0.132 = 2.11 ft/s, and 9.86 ft/s is above it, so
       // the live-bed inputs appear while the results stay pending.
       c.m_y1 = 8.6;
       c.m_d50 = 0.0023;
       c.m_v1 = 9.86;
       return c;
     },
     Join({kApproach, {"Live Bed Input Parameters"}, kLiveBedInputs, kCondition, {kPending}})},
    {"LiveBedMethod0", ScourCases::C1,
     Join({kApproach,
           {"Live Bed Input Parameters"},
           kLiveBedInputs,
           kCondition,
           {"Results"},
           kLiveBedResults,
           {"Scour may be limited by armoring. Select ‘All Methods’ option to check."}})},
    {"LiveBedAllMethods",
     [] {
       EBSCContraction c = ScourCases::C1();
       // Index 1 is the "All Methods" choice. It adds the clear-water results, the two shears and
       // the recommendation, and renames the input heading. The indented clear-water inputs stay
       // away under a live bed, because the live-bed rows already ask for the same flow, width and
       // depth.
       c.m_methodIndex = 1;
       return c;
     },
     Join({kApproach,
           {"Live Bed & Clear Water Input Parameters"},
           kLiveBedInputs,
           kCondition,
           {"Results of Clear Water Method"},
           kClearWaterResults,
           {"Results of Live Bed Method"},
           kLiveBedResults,
           kShear,
           {"Recommendations", "Recommended Scour Depth"}})},
    {"ClearWaterAllMethods", ClearWaterAllMethods,
     Join({kApproach,
           kClearWaterInputs,
           {"Live Bed & Clear Water Input Parameters"},
           kLiveBedInputs,
           kCondition,
           {"Results of Clear Water Method"},
           kClearWaterResults,
           {"Results of Live Bed Method"},
           kLiveBedResults,
           kShear,
           {"Recommendations", "Recommended Scour Depth"}})},
    {"ClearWaterMethod0",
     [] {
       EBSCContraction c = ClearWaterAllMethods();
       // With index 0 the page keeps to the method that fits the condition, so under clear water
       // the live-bed inputs, the shears and the recommendation all drop out.
       c.m_methodIndex = 0;
       return c;
     },
     Join({kApproach, kClearWaterInputs, kCondition, {"Results"}, kClearWaterResults})},
};

class ContractionPageLayout
    : public ::testing::TestWithParam<ScourCases::LayoutCase<EBSCContraction>> {};

TEST_P(ContractionPageLayout, ShowsTheRowsOfTheState) {
  // The same component is drawn in US units and then in SI. The labels must not depend on the unit
  // system, and the second comparison would also fail if the first drawing changed anything that
  // decides the rows.
  EBSCContraction contraction = GetParam().make();
  EXPECT_EQ(Labels(ContractionPageRows(contraction, false)), GetParam().labels);
  EXPECT_EQ(Labels(ContractionPageRows(contraction, true)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(States, ContractionPageLayout, ::testing::ValuesIn(kLayoutCases),
                         ScourCases::CaseName());

}  // namespace

// C1 of the verification run: Vc 2.11 ft/s, y2 17.17 ft, ys 10.07 ft.
TEST(ContractionPage, LiveBedResultsOfC1) {
  EBSCContraction c = ScourCases::C1();
  const BridgeScour::EScourPage page = ContractionPageRows(c, false);
  EXPECT_NEAR(RowOf(page, kVc).value, 2.11, 0.001);
  EXPECT_FALSE(RowOf(page, kVc).editable);
  EXPECT_EQ(RowOf(page, "  Contraction Scour Condition").text, "Live Bed");
  // The scour depth is the depth after scour less the depth prior to it, so these two figures
  // belong together: 17.17 - 10.07 leaves 7.10 ft of water before scour.
  EXPECT_NEAR(RowOf(page, "Average Depth in Contracted Section after Scour").value, 17.17, 0.01);
  EXPECT_NEAR(RowOf(page, "Scour Depth for Live Bed").value, 10.07, 0.01);
  EXPECT_EQ(RowOf(page, "Scour Depth for Live Bed").note,
            "Negative values imply ‘zero’ scour depth");
  EXPECT_EQ(page.columnWidths, (std::array<int, 4>{300, 140, 60, 155}));
}

// C2 of the verification run: a live bed whose clear-water depth is 16.34 ft; the live
// bed gives less, and governs.
TEST(ContractionPage, AllMethodsResultsOfC2) {
  EBSCContraction c = ScourCases::C2();
  const BridgeScour::EScourPage page = ContractionPageRows(c, false);
  EXPECT_EQ(RowOf(page, "  Contraction Scour Condition").text, "Live Bed");
  EXPECT_NEAR(RowOf(page, "Average Depth in Contracted Section after Scour").value, 22.74, 0.01);
  EXPECT_NEAR(RowOf(page, "Scour Depth").value, 16.34, 0.01);
  // The live-bed depth is read from the page so that the recommendation can be compared with the
  // same number exactly. With 16.34 ft for clear water and -2.84 ft for live bed the smaller one
  // is recommended, and it is shown negative, not raised to zero; the note on the live-bed row
  // explains the sign to the user.
  const double live = RowOf(page, "Scour Depth for Live Bed").value;
  EXPECT_LT(live, 16.34);
  EXPECT_DOUBLE_EQ(RowOf(page, "Recommended Scour Depth").value, live);
  EXPECT_NEAR(live, -2.84, 0.01);
}

TEST(ContractionPage, ArmoringWarningOnlyWhenTheAppliedShearIsBelowTheCritical) {
  EBSCContraction c = ScourCases::C1();
  c.m_methodIndex = 1;
  // A coarse bed (τc = 0.039 (165 − 62.4) 0.1 = 0.40 lb/ft²) moving at 8 ft/s above its
  // Vc of 7.61 ft/s, the flow slowing down in a section three times as wide.
  c.m_y1 = 10.0;
  c.m_d50 = 0.1;
  c.m_v1 = 8.0;
  // At 10 ft deep and 8 ft/s this flow fills 25760 / (10 x 8) = 322 ft. Keeping both flows equal
  // means that the change of width alone slows the water down in the 1000 ft section.
  c.m_q1 = c.m_q2 = 25760.0;
  c.m_w2 = 1000.0;
  c.m_y0 = 5.0;
  const BridgeScour::EScourPage page = ContractionPageRows(c, false);
  ASSERT_EQ(RowOf(page, "  Contraction Scour Condition").text, "Live Bed");
  // These two preconditions are asserted so that a change in the formulas stops the test here, and
  // does not show up as a puzzling difference in the labels. The opposite case is covered by the
  // all-methods layouts, where the shears are followed directly by the recommendations.
  ASSERT_LT(c.GetAppliedShear(), c.GetCriticalShear());
  const std::vector<std::string> labels = Labels(page);
  // The labels are kept in a variable because both iterators must come from the same vector. The
  // last four start at the second shear row, which pins the warning between the shears and the
  // recommendations.
  const std::vector<std::string> tail(labels.end() - 4, labels.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      kShear[1], "Scour is limited by armoring. Use Clear-Water estimate.",
                      "Recommendations", "Recommended Scour Depth"}));
}

TEST(ContractionPage, UnitsAndDecimalsInBothSystems) {
  struct Expect {
    const char* label;
    const char* us;
    const char* si;
    int usDecimals;
    int siDecimals;
  };
  // C2 has all methods selected, so the shears, k1 and the smallest nontransportable diameter are
  // on one page and a single component serves every row of the table.
  EBSCContraction c = ScourCases::C2();
  for (const bool si : {false, true}) {
    const BridgeScour::EScourPage page = ContractionPageRows(c, si);
    for (const Expect& e :
         {Expect{"D50", "ft", "mm", 6, 2}, Expect{"Temperature of Water", "ºF", "ºC", 2, 2},
          Expect{"Slope of Energy Grade Line at Approach Section", "ft/ft", "m/m", 4, 4},
          Expect{"Unit Weight of Sediment", "lb/ft^3", "N/m^3", 2, 2},
          Expect{"Shear Applied to Bed by Live-Bed Scour", "lb/ft^2", "N/m^2", 4, 4},
          Expect{"Diameter of the smallest nontransportable particle in the "
                 "bed material",
                 "ft", "mm", 6, 4},
          Expect{"k1", "", "", 2, 2}}) {
      const BridgeScour::EScourPageRow row = RowOf(page, e.label);
      EXPECT_EQ(row.usUnits, e.us) << e.label;
      EXPECT_EQ(row.siUnits, e.si) << e.label;
      EXPECT_EQ(row.decimals, si ? e.siDecimals : e.usDecimals) << e.label << si;
    }
    // The limit is noted in metres even though the SI row itself is in millimetres: 0.0002 m is
    // 0.2 mm, close to 0.0007 ft, which is 0.21 mm.
    EXPECT_EQ(RowOf(page, "D50").note, si ? "0.0002 m < D50" : "0.0007 ft < D50");
    // A result shows its value in the page's units: the shear in N/m^2 at 47.88 N/m^2 to the
    // lb/ft^2, the exponent k1 as computed in both.
    const BridgeScour::EScourPageRow shear = RowOf(page, "Shear Applied to Bed by Live-Bed Scour");
    EXPECT_EQ(shear.shown.unit, si ? "N/m^2" : "lb/ft^2");
    // The value member stays in lb/ft^2 on both pages, and only shown is converted. The tolerance
    // scales with the shear, one part in ten thousand of its SI figure, so it needs a shear above
    // zero.
    EXPECT_NEAR(shear.shown.value, shear.value * (si ? 47.88 : 1.0), 1e-4 * shear.value * 47.88);
    EXPECT_DOUBLE_EQ(RowOf(page, "k1").shown.value, 0.69);
  }
}

namespace {

using EditCase = ScourCases::EditCase<EBSCContraction>;

// 1 m = 1/0.3048 ft; 1 m³/s = 35.3146667 ft³/s; 1 lb/ft³ = 0.157087 kN/m³; 20 ºC = 68 ºF.
const EditCase kEditCases[] = {
    {"UpstreamDepthInFeet", "Average Depth Upstream of Contraction", 8.6, false,
     &EBSCContraction::m_y1, 8.6},
    {"UpstreamDepthInMetres", "Average Depth Upstream of Contraction", 3.7e-2, true,
     &EBSCContraction::m_y1, 3.7e-2 / 0.3048},
    {"VelocityInMetresPerSecond", "Average Velocity Upstream", 0.123456789, true,
     &EBSCContraction::m_v1, 0.123456789 / 0.3048},
    {"ClearWaterFlowInCms", "  Flow in Contracted Section", 100.0, true, &EBSCContraction::m_q2,
     3531.46667},
    {"LiveBedFlowInCms", "Flow in Contracted Section", 100.0, true, &EBSCContraction::m_q2,
     3531.46667},
    {"ClearWaterWidth", "  Bottom Width in Contracted Section", 30.0, true, &EBSCContraction::m_w2,
     30.0 / 0.3048},
    {"LiveBedDepth", "Depth Prior to Scour in Contracted Section", 2.0, true,
     &EBSCContraction::m_y0, 2.0 / 0.3048},
    {"TemperatureInCelsius", "Temperature of Water", 20.0, true, &EBSCContraction::m_temperature,
     68.0},
    {"SlopeUnchanged", "Slope of Energy Grade Line at Approach Section", 0.004, true,
     &EBSCContraction::m_s1, 0.004},
    // Unit weights are entered in N/m^3, as the paper prints them (157.087 N/m^3 per lb/ft^3).
    {"UnitWeightOfWaterInNewtons", "Unit Weight of Water", 9810.0, true, &EBSCContraction::m_gamma,
     9810.0 / 157.087},
    {"UnitWeightOfSedimentInNewtons", "Unit Weight of Sediment", 26000.0, true,
     &EBSCContraction::m_gammaS, 26000.0 / 157.087},
    {"D50InMillimetresAboveTheLimit", "D50", 0.7, true, &EBSCContraction::m_d50, 0.7 / 304.8},
    {"ZeroIsStored", "Width Upstream that is Transporting Sediment", 0.0, false,
     &EBSCContraction::m_w1, 0.0},
};

class ContractionPageEdit : public ::testing::TestWithParam<EditCase> {};

// A case gives the label, the number typed, whether it is in SI, the field and the value expected
// there. The temperature needs an offset as well as a factor: 20 x 9 / 5 + 32 = 68. A typed zero
// must reach the field like any other number.
TEST_P(ContractionPageEdit, StoresInUSCustomaryUnits) {
  // C1 is a live bed under one method, so its page does not show the indented clear-water rows.
  // The cases that use those labels must store all the same, which means an edit goes by the row
  // and not by what is on display.
  ScourCases::ExpectStored(
      GetParam(), ScourCases::C1(),
      [](EBSCContraction& c, const std::string& label, const double* number, bool si) {
        return EditContractionPage(c, ScourCases::ContractionRow(label), number, si);
      });
}

INSTANTIATE_TEST_SUITE_P(Fields, ContractionPageEdit, ::testing::ValuesIn(kEditCases),
                         ScourCases::CaseName());

}  // namespace

TEST(ContractionPage, SmallD50IsStoredOnlyAfterYes) {
  const double typed = 0.1;  // mm, below 0.2 mm
  for (const int answer : {ZovCalcs::MessageBox::kIdNo, ZovCalcs::MessageBox::kIdYes}) {
    TestSupport::MessageCollector messages(answer);
    EBSCContraction c = ScourCases::C1();
    // True comes back for No as well as for Yes. The result says that the row took the edit, not
    // that the field changed.
    EXPECT_TRUE(EditContractionPage(c, ScourCases::ContractionRow("D50"), &typed, true));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The value is below of the limits of this method.  Do you wish to continue?");
    // The low four bits of a message-box type hold the set of buttons, so the mask keeps an icon
    // or default-button flag from disturbing the comparison.
    EXPECT_EQ(messages.Messages()[0].type & 0xF, ZovCalcs::MessageBox::kYesNo);
    // After Yes the field holds 0.1 / 304.8 = 0.000328 ft, below the limit but accepted by the
    // user; after No it keeps the 0.0023 ft of C1.
    EXPECT_DOUBLE_EQ(c.m_d50, answer == ZovCalcs::MessageBox::kIdYes ? 0.1 / 304.8 : 0.0023);
  }
}

// Water is liquid from 32 to 212 ºF (0 to 100 ºC): a temperature typed past either is refused
// with the range in the units typed, and the temperature kept.
TEST(ContractionPage, ATemperatureOutsideLiquidWaterIsRefused) {
  // The range is judged in the units typed. 20 is refused here as ºF, while the edit cases above
  // store 20 ºC as 68 ºF; 120 ºC would be 248 ºF and -5 ºC would be 23 ºF, both outside.
  const struct {
    double typed;
    bool si;
    const char* message;
  } cases[] = {{250.0, false, "Temperature of Water must be from 32 to 212 ºF."},
               {20.0, false, "Temperature of Water must be from 32 to 212 ºF."},
               {120.0, true, "Temperature of Water must be from 0 to 100 ºC."},
               {-5.0, true, "Temperature of Water must be from 0 to 100 ºC."}};
  for (const auto& c : cases) {
    TestSupport::MessageCollector messages;
    EBSCContraction contraction = ScourCases::C1();
    const double before = contraction.m_temperature;
    EditContractionPage(contraction, ScourCases::ContractionRow("Temperature of Water"), &c.typed,
                        c.si);
    EXPECT_EQ(contraction.m_temperature, before) << c.typed;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.typed;
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  }
}

TEST(ContractionPage, EditsThatChangeNothing) {
  TestSupport::MessageCollector messages;
  const double number = 5.0;
  EBSCContraction c = ScourCases::C1();
  // Four ways to reach no field: no number for an input row, a number for a result row, an empty
  // label, and a label in the wrong case. Had the 5.0 got through as a D50, the check on 0.0023
  // below would show it.
  EXPECT_FALSE(EditContractionPage(c, ScourCases::ContractionRow("D50"), nullptr, false));
  EXPECT_FALSE(EditContractionPage(c, ScourCases::ContractionRow("Scour Depth"), &number, false));
  EXPECT_FALSE(EditContractionPage(c, ScourCases::ContractionRow(""), &number, false));
  EXPECT_FALSE(EditContractionPage(c, ScourCases::ContractionRow("d50"), &number, false));
  EXPECT_DOUBLE_EQ(c.m_d50, 0.0023);
  EXPECT_TRUE(messages.Messages().empty());
}

// A clear-water contraction of 1,000,000 cfs into 10 ft: y2 = (0.0077 Q² / (Dm^(2/3) W²))^(3/7)
// with Dm = 1.25 D50 = 0.0125 ft puts the flow 8,388.12 ft deep (by hand), and the scour
// 8,378.12 ft below 10 ft of water; both are named below the results, in the page's units.
// C1's own depths are not.
TEST(ContractionPage, ADepthBeyondEveryChannelIsNamedBesideTheResults) {
  struct Case {
    bool si;
    const char* unit;
    const char* bound;
    double perFoot;
  };
  const double dm = 1.25 * 0.01;
  const double y2 =
      std::pow(0.0077 * 1e6 * 1e6 / (std::pow(dm, 2.0 / 3.0) * 10.0 * 10.0), 3.0 / 7.0);
  // Holds the formula as written in this test to the figure worked by hand, so that a slip in the
  // constants above is not mistaken for an error of the page.
  ASSERT_NEAR(y2, 8388.12, 0.01);
  for (const Case& c : {Case{false, "ft", "1000", 1.0}, Case{true, "m", "304.8", 0.3048}}) {
    SCOPED_TRACE(c.unit);
    EBSCContraction contraction = ScourCases::C1();
    contraction.m_d50 = 0.01;
    contraction.m_v1 = 1.5;
    contraction.m_q2 = 1e6;
    contraction.m_w2 = 10.0;
    contraction.m_y0 = 10.0;
    const std::vector<std::string> warnings =
        ScourCases::PageWarnings(ContractionPageRows(contraction, c.si));
    // The count is asserted before the list is indexed. The depth after scour comes first and the
    // scour depth second, and the checks below rely on that order.
    ASSERT_EQ(warnings.size(), 2u);
    ASSERT_TRUE(contraction.IsClearWater());
    // Six significant digits: within half a unit of the last one shown.
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(
                    warnings[0], "Average Depth in Contracted Section after Clear-Water Scour",
                    c.unit, c.bound),
                y2 * c.perFoot, 0.006);
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(warnings[1], "Clear-Water Scour Depth", c.unit,
                                                    c.bound),
                (y2 - 10.0) * c.perFoot, 0.006);
    EBSCContraction ordinary = ScourCases::C1();
    // The page is drawn and dropped before the notes are read, so they are judged on a component
    // that has been through a drawing. The 17.17 ft and 10.07 ft of C1 are far under the bound of
    // 1000 ft.
    ContractionPageRows(ordinary, c.si);
    EXPECT_TRUE(BridgeScour::ContractionResultNotes(ordinary, c.si).empty());
  }
}
