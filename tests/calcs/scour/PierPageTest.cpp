/*
 * Drives the pier page from outside: a test takes a reference pier from ScourCases, changes a few
 * members, has PierPageRows build the page and looks rows up by label. Edits go the other way,
 * through EditPierPage and TogglePierPage, which take a row that PierRow has matched to its
 * declaration by caption. A page is a snapshot, so it has to be built again after a pier changes.
 * Tests that care about messages create a MessageCollector before the call under test, because it
 * records what is shown and can supply the answer to a question.
 */
#include "calcs/scour/PierPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageReporter.h"
#include "core/UnitConverter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBSCPier;
using BridgeScour::EditPierPage;
using BridgeScour::PierPageRows;
using ScourCases::Has;
using ScourCases::Join;
using ScourCases::kPending;
using ScourCases::Labels;
using ScourCases::RowOf;

namespace {

// Warning rows carry their text in the label, so these strings are compared like any other row
// label, in the layout lists and through Has.
const std::string kNoDepth = "Warning: no scour depth can be computed for these inputs";
// The general refusal, which names no shape. A D50 above the limits brings it up, while an
// unsuitable pier shape must get its own wording instead.
const std::string kNotFloridaDot = "Warning: the Florida DOT method does not apply to these inputs";
const std::string kNoFloridaDotGroup =
    "Warning: the Florida DOT method does not apply to the pier shape Group of Cylinders: choose "
    "Square Nose, Round Nose or Circular Cylinder";
// Label lists are compared whole and in order, so moving a caption here changes what several
// layouts expect. These constants must also stay above kLayoutCases, which copies them while the
// file's globals are initialised from top to bottom.
const std::vector<std::string> kHec18Inputs = {
    "Pier Shape",    "Bed Condition",  "Depth Upstream of Pier", "Velocity Upstream of Pier",
    "Width of Pier", "Length of Pier", "Angle of Attack"};
// Holds for a pier described by its length (L/a). A skewed cylinder group has a spacing row (s/a)
// in that place, so its layouts spell out their results instead of using this list.
const std::vector<std::string> kAlignedHec18Results = {
    "Froude Number Upstream", "Correction Factor for Pier Nose Shape (K1)",
    "Correction Factor of Angle of Attack (K2)", "Pier Length to Pier Width (L/a)",
    "Correction Factor for Bed Condition (K3)"};
// Stops short of the depth row because its caption depends on the page: "Scour Depth" for the
// method alone, "Scour Depth for FDOT method" under all methods.
const std::vector<std::string> kFloridaDotResults = {"f1",
                                                     "f2",
                                                     "f3",
                                                     "Shape Factor (Ksf)",
                                                     "Critical Velocity for Movement of D50",
                                                     "Velocity of the live-bed peak scour",
                                                     "Projected Pier Width in Direction of Flow",
                                                     "Effective Pier Width"};
// The two leading spaces are part of a label and lookups match exactly: "  Pier Width" here and
// "Width of Pier" on the HEC-18 page are different rows.
const std::vector<std::string> kComplexStemAndCap = {
    "Pier Parameters",
    "  Distance between Front Edge of Pile Cap or Footing and Pier",
    "  Pier Width",
    "  Pier Length",
    "Pile cap (Footing) Parameters",
    "  Height of the Pile Cap Above the Bed before Scour",
    "  Thickness of Pile Cap",
    "  Pile Cap Width"};

// Turns a reference case and a change to it into a new maker, so a layout case can state only what
// differs from P1 or P3.
template <typename Change>
std::function<EBSCPier()> With(EBSCPier (*make)(), Change change) {
  // Both are captured by value because the returned function is kept in kLayoutCases and called
  // long after With has returned.
  return [make, change] {
    EBSCPier p = make();
    change(p);
    return p;
  };
}

// P1 under "All Methods" with the D50 of P5.
EBSCPier AllMethods() {
  EBSCPier p = ScourCases::P1();
  // Going by the reference cases, index 0 is the complex pier, 1 is HEC-18, 2 is Florida DOT and 3
  // runs all methods.
  p.m_methodIndex = 3;
  // P1 sets no D50, which the Florida DOT half of the page has as an input.
  p.m_d50 = 0.024;
  return p;
}

// A group of 3 cylinders 12 ft apart at the angle.
void MakeCylinderGroup(EBSCPier& p, double angle) {
  // Width and length stay those of the pier passed in. For P1, 4 ft wide, the 12 ft spacing gives
  // s/a = 12 / 4 = 3.
  p.m_noseShape = BridgeScour::kGroupOfCylinders;
  p.m_theta = angle;
  p.m_s = 12.0;
  p.m_columns = 3;
}

// Each case lists the complete page from top to bottom, so an added, missing or moved row fails
// it. The two P1 cylinder groups bracket the skew threshold: at 0.005 the page still has the pier
// length and L/a, at 0.02 it has the spacing, the column count and s/a. Neither has the computed
// depth and maximum check that the round nose gets. The names become test names, so they must be
// unique and free of spaces.
const ScourCases::LayoutCase<EBSCPier> kLayoutCases[] = {
    {"NewComponent", [] { return EBSCPier(); },
     Join({{"Input Parameters"}, kHec18Inputs, {kPending}})},
    {"Hec18AlignedRoundNose", ScourCases::P1,
     Join({{"Input Parameters"},
           kHec18Inputs,
           {"Results"},
           kAlignedHec18Results,
           {"Computed Scour Depth", "Maximum Scour Depth Check", "Scour Depth"}})},
    {"CylinderGroupBelowTheSkewThreshold",
     With(ScourCases::P1, [](EBSCPier& p) { MakeCylinderGroup(p, 0.005); }),
     Join(
         {{"Input Parameters"}, kHec18Inputs, {"Results"}, kAlignedHec18Results, {"Scour Depth"}})},
    {"SkewedCylinderGroup", With(ScourCases::P1, [](EBSCPier& p) { MakeCylinderGroup(p, 0.02); }),
     Join({{"Input Parameters", "Pier Shape", "Bed Condition", "Depth Upstream of Pier",
            "Velocity Upstream of Pier", "Width of Pier", "Angle of Attack",
            "Spacing between Columns of Piers", "Number of Columns", "Results",
            "Froude Number Upstream", "Correction Factor for Pier Nose Shape (K1)",
            "Correction Factor of Angle of Attack (K2)", "Spacing to Pier Width (s/a)",
            "Correction Factor for Bed Condition (K3)", "Scour Depth"}})},
    {"FloridaDot", ScourCases::P5,
     Join({{"Input Parameters", "Pier Shape", "Depth Upstream of Pier", "Velocity Upstream of Pier",
            "Width of Pier", "Length of Pier", "Angle of Attack", "D50", "Results"},
           kFloridaDotResults,
           {"Scour Depth"}})},
    {"AllMethods", AllMethods,
     Join({{"Input Parameters"},
           kHec18Inputs,
           {"D50", "Results of HEC-18 Method"},
           kAlignedHec18Results,
           {"Computed Scour Depth for HEC18 method", "Maximum Scour Depth Check",
            "Scour Depth for HEC18 method", "Results of Florida DOT Method"},
           kFloridaDotResults,
           {"Scour Depth for FDOT method"}})},
    {"AllMethodsWithASkewedCylinderGroup",
     With(AllMethods, [](EBSCPier& p) { MakeCylinderGroup(p, 20.0); }),
     Join({{"Input Parameters"},
           kHec18Inputs,
           {"Spacing between Columns of Piers", "Number of Columns", "D50",
            "Results of HEC-18 Method", "Froude Number Upstream",
            "Correction Factor for Pier Nose Shape (K1)",
            "Correction Factor of Angle of Attack (K2)", "Spacing to Pier Width (s/a)",
            "Correction Factor for Bed Condition (K3)", "Scour Depth for HEC18 method",
            kNoFloridaDotGroup}})},
    {"ComplexPileCapInTheBed", ScourCases::P3,
     Join({{"Input Parameters", "Pier Shape", "Bed Condition", "Angle of Attack",
            "Depth Upstream of Pier", "Velocity Upstream of Pier"},
           kComplexStemAndCap,
           {"Bed Material Parameters", "Bed Material", "  D50", "  D84", "Results",
            "Pier Parameters", "  Correction Factor for Pier Nose Shape (K1)",
            "  Correction Factor for Angle of Attack (K2)",
            "  Correction Factor for Bed Condition (K3)",
            "  Coefficient for Pier Stem Height Above Bed (Kh)", "  Scour Component for Pier Stem",
            "Pile cap (Footing) Parameters", "  Froude Number",
            "  Distance from Bed to Top of Footing", "  Average Velocity on the Exposed Footing",
            "  Scour Component for Pile Cap or Footing", "Total Scour", "  Scour Depth"}})},
    {"ComplexFootingBelowTheScouredBed",
     With(ScourCases::P3,
          [](EBSCPier& p) {
            // P3 has -0.33 here. A negative cap height is an accepted input, so the input rows
            // stay as in ComplexPileCapInTheBed, and kNoDepth stands where that case has its
            // results.
            p.m_h0 = -8.0;
            p.m_f = 8.0;
          }),
     Join({{"Input Parameters", "Pier Shape", "Bed Condition", "Angle of Attack",
            "Depth Upstream of Pier", "Velocity Upstream of Pier"},
           kComplexStemAndCap,
           {"Bed Material Parameters", "Bed Material", "  D50", "  D84", kNoDepth}})},
};

// Needs no members of its own: it only ties the layout case type to the parameterised test.
class PierPageLayout : public ::testing::TestWithParam<ScourCases::LayoutCase<EBSCPier>> {};

TEST_P(PierPageLayout, ShowsTheRowsOfTheState) {
  EBSCPier pier = GetParam().make();
  // The same pier builds both pages, US units and then SI. The labels must agree because units are
  // not part of them, and the second build also shows that the first left nothing behind that
  // alters the layout.
  EXPECT_EQ(Labels(PierPageRows(pier, false)), GetParam().labels);
  EXPECT_EQ(Labels(PierPageRows(pier, true)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(States, PierPageLayout, ::testing::ValuesIn(kLayoutCases),
                         ScourCases::CaseName());

}  // namespace

// P1 of the verification run: 9.86 ft, limited to 2.4 a = 9.60 ft.
TEST(PierPage, Hec18ResultsOfP1) {
  EBSCPier p = ScourCases::P1();
  const BridgeScour::EScourPage page = PierPageRows(p, false);
  // Fr = V / (g y)^½ = 11.02 / (32.2 x 10.2)^½ = 11.02 / 18.12 = 0.608.
  EXPECT_NEAR(RowOf(page, "Froude Number Upstream").value, 0.61, 0.01);
  // By hand with K1 1.0, K2 1.0 and K3 1.1: 2 x 1.1 x (10.2 / 4)^0.35 x 0.608^0.43 x 4 = 9.86 ft.
  EXPECT_NEAR(RowOf(page, "Computed Scour Depth").value, 9.86, 0.01);
  EXPECT_DOUBLE_EQ(RowOf(page, "Maximum Scour Depth Check").value, 9.6);
  EXPECT_DOUBLE_EQ(RowOf(page, "Scour Depth").value, 9.6);
  EXPECT_EQ(RowOf(page, "Width of Pier").note, "width for the zero skew condition");
  EXPECT_EQ(RowOf(page, "Bed Condition").note, "Dune Height is N/A");
  EXPECT_EQ(page.columnWidths, (std::array<int, 4>{310, 140, 50, 150}));
}

TEST(PierPage, PileGroupRowsFollowThePileCapHeightAndTheStaggeredRows) {
  // P4's cap stands 25.5 ft above the bed, which exposes the piles and brings in the pile group
  // rows.
  EBSCPier p = ScourCases::P4();
  BridgeScour::EScourPage page = PierPageRows(p, false);
  for (const char* label :
       {"Pile Group Parameters", "  Individual Pile Width", "  Number of Rows of Piles",
        "  Rows are Staggered", "  Total width of non-overlapping Piles",
        "  Coefficient for Pile Spacing (Ksp)", "  Coefficient for Aligned Rows (Km)",
        "  Effective Width of an Equivalent Full Depth Pier", "  Pile Group Factor",
        "  Scour Component for Pile Group"}) {
    EXPECT_TRUE(Has(page, label)) << label;
  }
  // The bed material rows belong to a cap lying in the bed and must not appear beside the pile
  // group.
  EXPECT_FALSE(Has(page, "Bed Material"));
  EXPECT_FALSE(Has(page, "  D84"));
  // A count row holds its number in integer rather than in value, and its kind tells the two
  // apart.
  EXPECT_EQ(RowOf(page, "  Number of Columns of Piles").integer, 4);
  EXPECT_EQ(RowOf(page, "  Number of Columns of Piles").kind, BridgeScour::PageRowKind::kInteger);
  // 4 columns of piles 5.5 ft wide: 4 x 5.5 = 22.0 ft.
  EXPECT_DOUBLE_EQ(RowOf(page, "  Total width of non-overlapping Piles").value, 22.0);
  // P4 starts with aligned rows, so one toggle makes them staggered. The aligned-row coefficient
  // and the two rows checked with it then drop out, while the pile group's scour component stays.
  EXPECT_TRUE(BridgeScour::TogglePierPage(p, ScourCases::PierRow("  Rows are Staggered")));
  page = PierPageRows(p, false);
  for (const char* label :
       {"  Coefficient for Aligned Rows (Km)", "  Effective Width of an Equivalent Full Depth Pier",
        "  Pile Group Factor"}) {
    EXPECT_FALSE(Has(page, label)) << label;
  }
  EXPECT_TRUE(Has(page, "  Scour Component for Pile Group"));
  // P3's cap height, just below the bed: the pile group gives way to the bed material although the
  // pile inputs are still set.
  p.m_h0 = -0.33;
  page = PierPageRows(p, false);
  EXPECT_FALSE(Has(page, "Pile Group Parameters"));
  EXPECT_TRUE(Has(page, "Bed Material"));
  EXPECT_TRUE(Has(page, "  D84"));
}

TEST(PierPage, FloridaDotResultsOfP5) {
  EBSCPier p = ScourCases::P5();
  const BridgeScour::EScourPage page = PierPageRows(p, false);
  EXPECT_NEAR(RowOf(page, "Critical Velocity for Movement of D50").value, 5.19, 0.01);
  // Five times the critical velocity before rounding: 25.93 / 5 = 5.186, which the check above
  // sees as 5.19.
  EXPECT_NEAR(RowOf(page, "Velocity of the live-bed peak scour").value, 25.93, 0.01);
  // The skewed pier as the flow meets it: 4 cos 20° + 48 sin 20° = 3.76 + 16.42 = 20.18 ft.
  EXPECT_NEAR(RowOf(page, "Projected Pier Width in Direction of Flow").value, 20.18, 0.01);
  // Equal to the projected width because the shape factor of a round nose is 1.0.
  EXPECT_NEAR(RowOf(page, "Effective Pier Width").value, 20.18, 0.01);
  EXPECT_NEAR(RowOf(page, "Scour Depth").value, 23.09, 0.01);
  // Square Nose, Round Nose and Circular Cylinder, the shapes the Florida DOT warnings offer.
  EXPECT_EQ(RowOf(page, "Pier Shape").options.size(), 3u);
}

TEST(PierPage, D50RowsOfFloridaDot) {
  for (const bool si : {false, true}) {
    EBSCPier p = ScourCases::P5();
    const BridgeScour::EScourPage page = PierPageRows(p, si);
    // The limits are in metres or feet even though an SI page takes the D50 itself in millimetres.
    // Both notes give the same upper limit, as 0.10 m is 0.33 ft.
    EXPECT_EQ(RowOf(page, "D50").note, si ? "0.00 m < D50 < 0.10 m" : "0.00 ft < D50 < 0.33 ft");
    EXPECT_EQ(RowOf(page, "D50").decimals, si ? 2 : 6);
    EXPECT_EQ(RowOf(page, "D50").siUnits, "mm");
  }
  EBSCPier p = ScourCases::P5();
  // 0.05 mm is about 0.00016 ft. The member holds feet whatever units the page uses, so the test
  // converts before storing.
  p.m_d50 = UnitConverter::ConvertUnits("mm", "ft", 0.05);
  EXPECT_TRUE(Has(PierPageRows(p, false), "Warning: the D50 is below the limits of this method"));
  // 150 mm is about 0.49 ft, above the 0.33 ft limit, and the page then also says that the method
  // does not apply.
  p.m_d50 = UnitConverter::ConvertUnits("mm", "ft", 150.0);
  const BridgeScour::EScourPage page = PierPageRows(p, false);
  EXPECT_TRUE(Has(page, "Warning: the D50 is above the limits of this method"));
  EXPECT_TRUE(Has(page, kNotFloridaDot));
}

// Switching from HEC-18 to Florida DOT keeps a shape that both methods have; a shape the
// Florida DOT method lacks is still named in its row, and its warning names it and the
// shapes the method takes.
struct ShapeSwitchCase {
  const char* name;
  int shape;
  std::string shownShape;  // the option selected, or the name shown outside the list
  // Whether the Florida DOT list offers the shape. It decides if shownShape is compared with the
  // selected option or with the row's unlisted name.
  bool listed;
  std::string warning;  // empty: the method computes
};

class PierShapeSwitchTest : public ::testing::TestWithParam<ShapeSwitchCase> {};

TEST_P(PierShapeSwitchTest, TheShapeIsKeptOrNamed) {
  const ShapeSwitchCase c = GetParam();
  EBSCPier p = ScourCases::P1();
  p.m_noseShape = c.shape;
  p.m_d50 = 0.024;
  // HEC-18 must give a depth for the shape first, otherwise a missing depth after the switch would
  // prove nothing about the Florida DOT method.
  ASSERT_TRUE(Has(PierPageRows(p, false), "Scour Depth"));
  p.m_methodIndex = 2;
  const BridgeScour::EScourPage page = PierPageRows(p, false);
  const BridgeScour::EScourPageRow shape = RowOf(page, "Pier Shape");
  // Building the page must not replace a shape the method lacks with one it has, or switching back
  // to HEC-18 would lose the user's choice.
  EXPECT_EQ(p.m_noseShape, c.shape);
  // A selection outside the options means the shape is not in the list. The same test keeps the
  // index below within bounds.
  const bool listed =
      shape.selected >= 0 && shape.selected < static_cast<int>(shape.options.size());
  EXPECT_EQ(listed, c.listed);
  EXPECT_EQ(listed ? shape.options[static_cast<std::size_t>(shape.selected)] : shape.unlisted,
            c.shownShape);
  // A refused shape gets the warning that names it, not the general one as well.
  EXPECT_FALSE(Has(page, kNotFloridaDot));
  if (c.warning.empty()) {
    EXPECT_TRUE(Has(page, "Scour Depth"));
  } else {
    EXPECT_TRUE(Has(page, c.warning));
    EXPECT_FALSE(Has(page, "Scour Depth"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PierShapeSwitchTest,
    ::testing::Values(
        ShapeSwitchCase{"RoundNose", BridgeScour::kRoundNose, "Round Nose", true, ""},
        ShapeSwitchCase{"SquareNose", BridgeScour::kSquareNose, "Square Nose", true, ""},
        ShapeSwitchCase{"SharpNose", BridgeScour::kSharpNose, "Sharp Nose", false,
                        "Warning: the Florida DOT method does not apply to the pier shape Sharp "
                        "Nose: choose Square Nose, Round Nose or Circular Cylinder"},
        ShapeSwitchCase{"GroupOfCylinders", BridgeScour::kGroupOfCylinders, "Group of Cylinders",
                        false, kNoFloridaDotGroup}),
    [](const ::testing::TestParamInfo<ShapeSwitchCase>& info) { return info.param.name; });

// A value outside its range, of the pier's own check or of a row only the method shows,
// stands in place of the results, named; refreshing the page asks and tells nothing.
TEST(PierPage, AnInputOutsideItsRangeShowsInPlaceOfResultsWithoutAMessage) {
  struct Case {
    const char* name;
    EBSCPier pier;
    const char* message;
  };
  EBSCPier fast = ScourCases::P1();
  fast.m_v1 = 1e6;
  EBSCPier longPier = ScourCases::P1();
  longPier.m_length = 20000.0;
  EBSCPier pileWidth = ScourCases::P4();
  // Starts from P4 because the pile width is a row only when the cap is exposed.
  pileWidth.m_pileWidth = -1.0;
  EBSCPier coarse = ScourCases::P5();
  // Beyond the input range of 50 ft, which is separate from the method's own limit: 0.49 ft draws
  // a warning, 60 ft is refused as an input.
  coarse.m_d50 = 60.0;
  const Case cases[] = {
      {"approach velocity", fast, "Velocity upstream of pier must be from 0 to 100 ft/s."},
      {"HEC-18 pier length", longPier, "Length of Pier must be from 0 to 10000 ft."},
      {"pile width", pileWidth, "Individual Pile Width must be from 0 to 100000 ft."},
      {"Florida DOT D50", coarse, "D50 must be from 0 to 50 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EBSCPier p = c.pier;
    TestSupport::MessageCollector messages;
    // The second refresh would reveal a first one that had altered the pier or reported the range
    // only once.
    for (int refresh = 0; refresh < 2; ++refresh) {
      const std::vector<std::string> labels = Labels(PierPageRows(p, false));
      // The range message comes last on the page, where the pending note or the results would
      // otherwise end it.
      EXPECT_EQ(labels.back(), c.message);
      EXPECT_EQ(std::count(labels.begin(), labels.end(), "Results"), 0);
    }
    EXPECT_TRUE(messages.Messages().empty());
  }
}

TEST(PierPage, DuneHeightNotes) {
  // Conditions 0 and 1 have no dune height. From 2 upwards the ranges adjoin, with rounded metric
  // bounds: 10' is given as 3 m and 30' as 9 m.
  EXPECT_EQ(BridgeScour::DuneHeightNote(0, false), "Dune Height is N/A");
  EXPECT_EQ(BridgeScour::DuneHeightNote(1, true), "Dune Height is N/A");
  EXPECT_EQ(BridgeScour::DuneHeightNote(2, false), "10' > Dune Height > 2'");
  EXPECT_EQ(BridgeScour::DuneHeightNote(2, true), "3 m > Dune Height > 0.6 m");
  EXPECT_EQ(BridgeScour::DuneHeightNote(3, false), "30' > Dune Height > 10'");
  EXPECT_EQ(BridgeScour::DuneHeightNote(3, true), "9 m > Dune Height > 3 m");
  EXPECT_EQ(BridgeScour::DuneHeightNote(4, false), "Dune Height > 30'");
  EXPECT_EQ(BridgeScour::DuneHeightNote(4, true), "Dune Height > 9 m");
}

namespace {

using EditCase = ScourCases::EditCase<EBSCPier>;

// Lengths typed in metres are divided by 0.3048 and grain sizes in millimetres by 304.8, so 7.3 mm
// is stored as 0.02395 ft. That D50 lies within the method's limits, as ExpectStored allows no
// message. Angle zero replaces P5's 20 degrees, so an ignored entry would show. The long spacing
// guards against rounding: 0.12346 would be off by 3.2e-6, beyond the 1e-6 tolerance.
const EditCase kEditCases[] = {
    {"StemWidthInMetres", "  Pier Width", 1.2, true, &EBSCPier::m_width, 1.2 / 0.3048},
    {"CapHeightBelowTheBed", "  Height of the Pile Cap Above the Bed before Scour", -0.33, false,
     &EBSCPier::m_h0, -0.33},
    {"VelocityInMetresPerSecond", "Velocity Upstream of Pier", 3.0, true, &EBSCPier::m_v1,
     3.0 / 0.3048},
    {"BedD84InMillimetres", "  D84", 7.3, true, &EBSCPier::m_d84, 7.3 / 304.8},
    {"AngleZero", "Angle of Attack", 0.0, false, &EBSCPier::m_theta, 0.0},
    {"SpacingOfPiers", "Spacing between Columns of Piers", 0.123456789, false, &EBSCPier::m_s,
     0.123456789},
    {"D50WithinTheLimits", "D50", 7.3, true, &EBSCPier::m_d50, 7.3 / 304.8},
};

class PierPageEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PierPageEdit, StoresInUSCustomaryUnits) {
  // Every case starts from P5, even for captions its page does not show: PierRow finds the
  // declaration by label without building a page. The -1 stands for no list choice, since a number
  // is being typed.
  ScourCases::ExpectStored(
      GetParam(), ScourCases::P5(),
      [](EBSCPier& p, const std::string& label, const double* number, bool si) {
        return EditPierPage(p, ScourCases::PierRow(label), number, -1, si);
      });
}

INSTANTIATE_TEST_SUITE_P(Fields, PierPageEdit, ::testing::ValuesIn(kEditCases),
                         ScourCases::CaseName());

}  // namespace

TEST(PierPage, RefusedEntriesSayWhyAndChangeNothing) {
  struct Refusal {
    const char* label;
    double number;
    const char* message;
  };
  // The messages drop the indentation of the label. Zero is refused for widths, counts and the
  // D50, but the angle is refused only below zero, hence its different wording.
  for (const Refusal& r :
       {Refusal{"Width of Pier", 0.0, "Width of Pier must be greater than 0."},
        Refusal{"  Pier Width", -1.0, "Pier Width must be greater than 0."},
        Refusal{"Angle of Attack", -5.0, "Angle of Attack must be 0 or greater."},
        Refusal{"  Number of Rows of Piles", 0.0,
                "Number of Rows of Piles must be greater than 0."},
        Refusal{"D50", 0.0, "D50 must be greater than 0."}}) {
    TestSupport::MessageCollector messages;
    EBSCPier p = ScourCases::P4();
    const EBSCPier before = p;
    // True says that the row is one the page edits, not that the number was stored. A refusal
    // therefore returns true and is told only by its message and the unchanged members.
    EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow(r.label), &r.number, -1, false)) << r.label;
    // Exactly one message, asserted so that the next line does not index an empty list.
    ASSERT_EQ(messages.Messages().size(), 1u) << r.label;
    EXPECT_EQ(messages.Messages()[0].text, r.message);
    EXPECT_EQ(p.m_width, before.m_width);
    EXPECT_EQ(p.m_theta, before.m_theta);
    EXPECT_EQ(p.m_rows, before.m_rows);
    EXPECT_EQ(p.m_d50, before.m_d50);
  }
}

TEST(PierPage, CountsListsAndTheSwitch) {
  EBSCPier p = ScourCases::P4();
  // A named variable because EditPierPage takes the number by address. List rows pass nullptr for
  // it and give the index of the choice instead.
  const double five = 5.0;
  EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("  Number of Rows of Piles"), &five, -1, false));
  EXPECT_EQ(p.m_rows, 5);
  EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("Number of Columns"), &five, -1, false));
  EXPECT_EQ(p.m_columns, 5);
  EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("Pier Shape"), nullptr, 3, false));
  EXPECT_EQ(p.m_noseShape, BridgeScour::kGroupOfCylinders);
  EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("Bed Condition"), nullptr, 2, false));
  EXPECT_EQ(p.m_bedCondition, 2);
  EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("Bed Material"), nullptr, 1, false));
  EXPECT_EQ(p.m_bedMaterial, 1);
  // A result caption matches no declaration, so PierRow returns a row without an input and the
  // edit reports false.
  EXPECT_FALSE(EditPierPage(p, ScourCases::PierRow("  Scour Depth"), &five, -1, false));
  EXPECT_TRUE(BridgeScour::TogglePierPage(p, ScourCases::PierRow("  Rows are Staggered")));
  EXPECT_TRUE(p.m_staggered);
  // Without the two leading spaces the caption matches no switch, so there is nothing to toggle.
  EXPECT_FALSE(BridgeScour::TogglePierPage(p, ScourCases::PierRow("Rows are Staggered")));
}

TEST(PierPage, FloridaDotD50OutsideItsLimitsAsks) {
  struct Ask {
    double millimetres;
    const char* question;
  };
  for (const Ask& ask :
       {Ask{0.05, "The value is below of the limits of this method.  Do you wish to continue?"},
        Ask{150.0, "The value is above of the limits of this method.  Do you wish to continue?"}}) {
    // Both answers are tried because the entry is stored only on Yes: 150 mm becomes 150 / 304.8 =
    // 0.4921 ft, while No leaves P5's 0.024 ft. The call returns true either way.
    for (const int answer : {ZovCalcs::MessageBox::kIdNo, ZovCalcs::MessageBox::kIdYes}) {
      TestSupport::MessageCollector messages(answer);
      EBSCPier p = ScourCases::P5();
      EXPECT_TRUE(EditPierPage(p, ScourCases::PierRow("D50"), &ask.millimetres, -1, true));
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, ask.question);
      EXPECT_DOUBLE_EQ(p.m_d50,
                       answer == ZovCalcs::MessageBox::kIdYes ? ask.millimetres / 304.8 : 0.024);
    }
  }
}

// A square-nosed pier 500 ft wide and 5000 ft long in 1000 ft of water at 100 ft/s, aligned
// with the flow on a clear-water bed (K1 1.1, K2 1.0, K3 1.1): Fr = 100 / (32.2 x 1000)^½ =
// 0.5573 and ys = 2 K1 K2 K3 (y1/a)^0.35 Fr^0.43 a = 1199.38 ft (by hand), named below the
// results in the page's units; P1's own depth is not.
TEST(PierPage, AScourDepthBeyondEveryChannelIsNamedBesideTheResults) {
  struct Case {
    bool si;
    const char* unit;
    const char* bound;
    // Converts the hand-worked depth to the page's unit: 1199.38 ft x 0.3048 = 365.571 m.
    double perFoot;
  };
  const double froude = 100.0 / std::sqrt(32.2 * 1000.0);
  const double ys =
      2.0 * 1.1 * 1.0 * 1.1 * std::pow(1000.0 / 500.0, 0.35) * std::pow(froude, 0.43) * 500.0;
  // Checks the formula as coded against the hand figure before it serves as the expected value.
  ASSERT_NEAR(ys, 1199.38, 0.01);
  for (const Case& c : {Case{false, "ft", "1000", 1.0}, Case{true, "m", "304.8", 0.3048}}) {
    SCOPED_TRACE(c.unit);
    EBSCPier pier = ScourCases::P1();
    pier.m_noseShape = BridgeScour::kSquareNose;
    // At this width 2.4 a is 1200 ft, just above the 1199.38 ft expected, so a limit like the one
    // P1 meets would not lower the depth.
    pier.m_width = 500.0;
    pier.m_length = 5000.0;
    pier.m_y1 = 1000.0;
    pier.m_v1 = 100.0;
    const std::vector<std::string> warnings = ScourCases::PageWarnings(PierPageRows(pier, c.si));
    // One warning only, and asserted, since the next check reads warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    // Six significant digits: within half a unit of the last one shown.
    EXPECT_NEAR(ScourCases::BeyondEveryChannelDepth(warnings[0], "Scour Depth by the HEC-18 method",
                                                    c.unit, c.bound),
                ys * c.perFoot, 0.006);
    EBSCPier ordinary = ScourCases::P1();
    // The rows are dropped; the page is built first so that the notes are asked of a pier that has
    // been through it.
    PierPageRows(ordinary, c.si);
    EXPECT_TRUE(BridgeScour::PierResultNotes(ordinary, c.si).empty());
  }
}
