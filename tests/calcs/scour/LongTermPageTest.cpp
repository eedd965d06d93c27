/*
 * Checks the long-term degradation page, which covers armoring, the equilibrium slope, or both at
 * once. LongTermPageRows turns a component into rows, and the tests compare the whole list of
 * labels for a state or look up single rows for their values, units and decimals. Changes go
 * through two calls: EditLongTermPage takes a typed number or the option picked from a list, and
 * ToggleLongTermPage flips a switch. A page is a snapshot, so after a change it has to be drawn
 * again before its rows are examined.
 */
#include "calcs/scour/LongTermPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/UnitConverter.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBSClongTerm;
using BridgeScour::EditLongTermPage;
using BridgeScour::LongTermPageRows;
using ScourCases::Has;
using ScourCases::Join;
using ScourCases::kPending;
using ScourCases::Labels;
using ScourCases::NoSupply;
using ScourCases::RowOf;

namespace {

// Differs from kPending in where it stands: it closes a page that already shows some results but
// cannot finish them, here for want of the percent coarser.
const std::string kMorePending = "More Results Pending Further Input";
// These are the inputs for a coarse bed, where D84 describes the roughness. Without the coarse-bed
// switch "Manning's n Value" takes the place of D84, as the new component below shows.
const std::vector<std::string> kArmoringInputs = {"Shield's Parameter",
                                                  "Depth or Hydraulic Radius",
                                                  "Average Channel Velocity",
                                                  "Unit Weight of Water",
                                                  "Unit Weight of Sediment",
                                                  "Coarse Bed Material",
                                                  "D84",
                                                  "Armor Thickness Factor"};
const std::vector<std::string> kArmoringResults = {
    "Results",
    "Boundary Shear Stress",
    "Critical Bed Material Size",
    "Percent of Bed Material Coarser than Critical Bed Material Size",
    "Depth of Degradation until Armor is Expected to Develop",
    "Armor Thickness"};
const std::vector<std::string> kSlopeTail = {"Discharge Per Unit Width",
                                             "Current Slope",
                                             "Distance Upstream of Base Level Control",
                                             "Results",
                                             "Equilibrium Slope",
                                             "Ultimate Degradation Amount"};

// Makes a builder for a layout case that differs from L1 in a few fields. The change must take the
// component by reference, or it would alter a copy and the case would quietly test plain L1.
template <typename Change>
std::function<EBSClongTerm()> L1With(Change change) {
  // The change is captured by value because the returned function outlives this call. L1 is built
  // anew on each call, so no case sees the changes of another.
  return [change] {
    EBSClongTerm t = ScourCases::L1();
    change(t);
    return t;
  };
}

// The cases cover armoring alone, single slope equations and both methods together. Where the
// input cannot give a result, a warning follows the inputs and the result rows are left out
// altogether, so a warning and a results heading do not meet in these lists.
const ScourCases::LayoutCase<EBSClongTerm> kLayoutCases[] = {
    {"NewComponent",
     [] { return EBSClongTerm(); },
     {"Input Parameters", "Shield's Parameter", "Depth or Hydraulic Radius",
      "Average Channel Velocity", "Unit Weight of Water", "Unit Weight of Sediment",
      "Coarse Bed Material", "Manning's n Value", "Armor Thickness Factor", kPending}},
    {"ArmoringOfACoarseBed", ScourCases::L1,
     Join({{"Input Parameters"}, kArmoringInputs, kArmoringResults})},
    {"ArmoringWithoutThePercentCoarser", L1With([](EBSClongTerm& t) { t.m_percentCoarser = 0; }),
     Join({{"Input Parameters"},
           kArmoringInputs,
           {"Results", "Boundary Shear Stress", "Critical Bed Material Size",
            "Percent of Bed Material Coarser than Critical Bed Material Size", kMorePending}})},
    {"ArmoringWithSedimentAsLightAsWater", L1With([](EBSClongTerm& t) { t.m_gammaS = t.m_gammaW; }),
     Join({{"Input Parameters"},
           kArmoringInputs,
           {"Warning: the unit weight of sediment must be greater than the unit weight of "
            "water"}})},
    {"CoarseBedShallowerThanItsRoughness", L1With([](EBSClongTerm& t) {
       // 12.27 x 1.0 = 12.27 is less than 3.5 x 4.0 = 14.0, so the depth is too small for the
       // roughness and the warning replaces the results.
       t.m_r = 1.0;
       t.m_d84 = 4.0;
     }),
     Join({{"Input Parameters"},
           kArmoringInputs,
           {"Warning: for a coarse bed, 12.27 times the depth or hydraulic radius must be "
            "greater than 3.5 times D84"}})},
    {"ShieldsSlopeShowsTheUnitWeights", [] { return NoSupply(0); },
     Join({{"Input Parameters", "Slope Equation", "D90", "Shield's Parameter",
            "Unit Weight of Water", "Unit Weight of Sediment", "Manning's n Value"},
           kSlopeTail})},
    {"MeyerPeterMullerSlope", [] { return NoSupply(1); },
     Join({{"Input Parameters", "Slope Equation", "D50", "D90", "Shield's Parameter",
            "Depth or Hydraulic Radius", "Manning's n Value"},
           kSlopeTail})},
    {"ReducedSupplyWithAFineD50",
     [] {
       EBSClongTerm t = NoSupply(3);
       // Both supplies are filled in, the future one at half the current one, so that missing
       // input is not what holds the results back. The D50 of 0.05 mm is under the 0.07 mm that
       // the equation needs.
       t.m_supplyCurrent = 10.0;
       t.m_supplyFuture = 5.0;
       t.m_d50 = UnitConverter::ConvertUnits("mm", "ft", 0.05);
       return t;
     },
     {"Input Parameters", "Slope Equation", "Current Sediment Supply", "Future Sediment Supply",
      "D50", "Depth or Hydraulic Radius", "Manning's n Value", "Current Slope",
      "Distance Upstream of Base Level Control",
      "Warning: this slope equation needs a D50 greater than 0.07 mm"}},
    {"AllMethods",
     ScourCases::L1AndL3,
     {"Input Parameters",
      "Slope Equation",
      "D50",
      "D90",
      "Shield's Parameter",
      "Depth or Hydraulic Radius",
      "Average Channel Velocity",
      "Unit Weight of Water",
      "Unit Weight of Sediment",
      "Coarse Bed Material",
      "D84",
      "Manning's n Value",
      "Armor Thickness Factor",
      "Discharge Per Unit Width",
      "Current Slope",
      "Distance Upstream of Base Level Control",
      "Results of Armoring",
      "Boundary Shear Stress",
      "Critical Bed Material Size",
      "Percent of Bed Material Coarser than Critical Bed Material Size",
      "Depth of Degradation until Armor is Expected to Develop",
      "Armor Thickness",
      "Results of Slope",
      "Equilibrium Slope",
      "Ultimate Degradation Amount"}},
};

class LongTermPageLayout : public ::testing::TestWithParam<ScourCases::LayoutCase<EBSClongTerm>> {};

TEST_P(LongTermPageLayout, ShowsTheRowsOfTheState) {
  // One component is drawn in both unit systems and must give the same labels, so the choice of
  // units may change numbers and unit texts but not which rows appear.
  EBSClongTerm longTerm = GetParam().make();
  EXPECT_EQ(Labels(LongTermPageRows(longTerm, false)), GetParam().labels);
  EXPECT_EQ(Labels(LongTermPageRows(longTerm, true)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(States, LongTermPageLayout, ::testing::ValuesIn(kLayoutCases),
                         ScourCases::CaseName());

}  // namespace

// L1 of the verification run: Dc 0.5531 ft, degradation 3.87 ft, armor 1.66 ft.
TEST(LongTermPage, ArmoringResultsOfL1) {
  EBSClongTerm t = ScourCases::L1();
  const BridgeScour::EScourPage page = LongTermPageRows(t, false);
  EXPECT_NEAR(RowOf(page, "Critical Bed Material Size").value, 0.5531, 0.0001);
  EXPECT_NEAR(RowOf(page, "Depth of Degradation until Armor is Expected to Develop").value, 3.87,
              0.01);
  // The armor is the critical size times the thickness factor: 3 x 0.5531 = 1.66 ft.
  EXPECT_NEAR(RowOf(page, "Armor Thickness").value, 1.66, 0.01);
  // The selection counts from zero, so 2 points at "3.0" in the options checked next.
  EXPECT_EQ(RowOf(page, "Armor Thickness Factor").selected, 2);
  EXPECT_EQ(RowOf(page, "Armor Thickness Factor").options,
            (std::vector<std::string>{"1.0", "2.0", "3.0"}));
  // This row stands among the results but is an input: the user reads the critical size, looks up
  // how much of the bed is coarser and types it here. Until then the rows after it stay pending.
  EXPECT_TRUE(
      RowOf(page, "Percent of Bed Material Coarser than Critical Bed Material Size").editable);
  EXPECT_EQ(page.columnWidths, (std::array<int, 4>{300, 140, 50, 175}));
}

// Under "All Methods" each heading shows its own method's degradation.
TEST(LongTermPage, AllMethodsKeepsTheTwoDegradationsApart) {
  EBSClongTerm t = ScourCases::L1AndL3();
  const BridgeScour::EScourPage page = LongTermPageRows(t, false);
  // Both methods yield a depth of degradation, and they disagree: 3.87 ft until the bed armors
  // against 2.31 ft to reach the equilibrium slope. A value shared between the two rows would fail
  // one of these checks.
  EXPECT_NEAR(RowOf(page, "Depth of Degradation until Armor is Expected to Develop").value, 3.87,
              0.01);
  EXPECT_NEAR(RowOf(page, "Ultimate Degradation Amount").value, 2.31, 0.01);
  EXPECT_NEAR(RowOf(page, "Equilibrium Slope").value, 0.000115, 0.0001);
  EXPECT_EQ(page.columnWidths, (std::array<int, 4>{250, 250, 50, 100}));
}

TEST(LongTermPage, SandBedWarningAboveTwoMillimetres) {
  const std::string warning =
      "This method is for sand-bed channels only; The D50 specified is too large";
  // The limit itself is still allowed: 3.0 mm brings the warning and 2.0 mm does not. As the size
  // is stored in feet, the comparison must also survive the conversion of exactly 2 mm. The note
  // on the equation is there in both cases.
  for (const double millimetres : {3.0, 2.0}) {
    EBSClongTerm t = NoSupply(2);
    t.m_d50 = UnitConverter::ConvertUnits("mm", "ft", millimetres);
    const BridgeScour::EScourPage page = LongTermPageRows(t, false);
    EXPECT_EQ(Has(page, warning), millimetres > 2.0) << millimetres;
    EXPECT_EQ(RowOf(page, "Slope Equation").note, "This method is for sand-bed channels only");
  }
}

TEST(LongTermPage, TheQsSwitchSwapsItsInputAndResultRows) {
  // The two labels differ only in the trailing "(qs)", so they must be matched in full; a match on
  // the beginning would take the input for the result.
  const std::string input = "Sediment Transport Capacity Per Unit Width (qs)";
  const std::string result = "Sediment Transport Capacity Per Unit Width";
  EBSClongTerm t = NoSupply(2);
  t.m_v = 3.0;
  t.m_y = 5.0;
  // Matches the other inputs: 3 ft/s over a depth of 5 ft carries 15 ft²/s per foot of width.
  t.m_q = 15.0;
  t.m_n = 0.025;
  t.m_d50 = UnitConverter::ConvertUnits("mm", "ft", 0.5);
  BridgeScour::EScourPage page = LongTermPageRows(t, false);
  EXPECT_FALSE(Has(page, input));
  ASSERT_TRUE(Has(page, result));
  // Kept before the switch is flipped, because the result row is gone from the next page and there
  // would be nothing left to compare the input with.
  const double computed = RowOf(page, result).value;
  EXPECT_TRUE(BridgeScour::ToggleLongTermPage(
      t, ScourCases::LongTermRow("Define Sediment Transport Capacity Per Unit Width (qs)")));
  page = LongTermPageRows(t, false);
  EXPECT_TRUE(Has(page, input));
  EXPECT_FALSE(Has(page, result));
  // The user's qs starts as the one last computed.
  EXPECT_DOUBLE_EQ(RowOf(page, input).value, computed);
  EXPECT_EQ(RowOf(page, input).decimals, 6);
  // Zero counts as not yet entered. The input row has to remain so that the user can fill it in,
  // and the page ends with the pending line in place of results.
  t.m_qs = 0.0;
  page = LongTermPageRows(t, false);
  EXPECT_TRUE(Has(page, input));
  EXPECT_EQ(Labels(page).back(), kPending);
}

TEST(LongTermPage, UnitsAndDecimalsInBothSystems) {
  // With armoring and slope together, D50, D84 and D90 are all on the page, along with the
  // discharge per unit width, so one component covers every row asked for.
  EBSClongTerm t = ScourCases::L1AndL3();
  for (const bool si : {false, true}) {
    const BridgeScour::EScourPage page = LongTermPageRows(t, si);
    for (const char* size : {"D50", "D84", "D90"}) {
      EXPECT_EQ(RowOf(page, size).siUnits, "mm");
      EXPECT_EQ(RowOf(page, size).decimals, si ? 2 : 6);
    }
    EXPECT_EQ(RowOf(page, "Unit Weight of Sediment").siUnits, "N/m^3");
    EXPECT_EQ(RowOf(page, "Boundary Shear Stress").usUnits, "lb/ft^2");
    EXPECT_EQ(RowOf(page, "Boundary Shear Stress").siUnits, "N/m^2");
    EXPECT_EQ(RowOf(page, "Discharge Per Unit Width").siUnits, "cms/m");
    // The critical size is a result with its own precision, five decimals in SI and four in US
    // units, unlike the typed grain sizes with two and six.
    EXPECT_EQ(RowOf(page, "Critical Bed Material Size").decimals, si ? 5 : 4);
  }
}

namespace {

using EditCase = ScourCases::EditCase<EBSClongTerm>;

// A flow per unit width converts by 1 / 0.3048² = 10.7639104, not by the 35.3146667 of a whole
// flow such as the sediment supply. Numbers like 3.7e-8 and 0.123456789 have more digits than a
// row displays, so they would show up any rounding on the way to the field.
const EditCase kEditCases[] = {
    {"VelocityInMetresPerSecond", "Average Channel Velocity", 3.0, true, &EBSClongTerm::m_v,
     3.0 / 0.3048},
    {"D84InMillimetres", "D84", 100.0, true, &EBSClongTerm::m_d84, 100.0 / 304.8},
    {"D90InFeet", "D90", 3.7e-8, false, &EBSClongTerm::m_d90, 3.7e-8},
    {"UnitDischargeInCmsPerMetre", "Discharge Per Unit Width", 1.0, true, &EBSClongTerm::m_q,
     10.7639104},
    {"QsInCmsPerMetre", "Sediment Transport Capacity Per Unit Width (qs)", 0.01, true,
     &EBSClongTerm::m_qs, 0.107639104},
    {"SedimentInNewtons", "Unit Weight of Sediment", 26000.0, true, &EBSClongTerm::m_gammaS,
     26000.0 / 157.087},
    {"SupplyInCms", "Future Sediment Supply", 1.0, true, &EBSClongTerm::m_supplyFuture, 35.3146667},
    {"PercentUnchanged", "Percent of Bed Material Coarser than Critical Bed Material Size",
     0.123456789, true, &EBSClongTerm::m_percentCoarser, 0.123456789},
    {"ShieldsUnchanged", "Shield's Parameter", 0.047, true, &EBSClongTerm::m_shields, 0.047},
    {"SlopeUnchanged", "Current Slope", 0.0014, true, &EBSClongTerm::m_s0, 0.0014},
};

class LongTermPageEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(LongTermPageEdit, StoresInUSCustomaryUnits) {
  // The page of L1AndL3 has no row for qs or for the future supply, yet the cases for them must
  // store, so an edit does not depend on the row being displayed. The -1 stands for no option
  // picked, as these rows take a number.
  ScourCases::ExpectStored(
      GetParam(), ScourCases::L1AndL3(),
      [](EBSClongTerm& t, const std::string& label, const double* number, bool si) {
        return EditLongTermPage(t, ScourCases::LongTermRow(label), number, -1, si);
      });
}

INSTANTIATE_TEST_SUITE_P(Fields, LongTermPageEdit, ::testing::ValuesIn(kEditCases),
                         ScourCases::CaseName());

}  // namespace

TEST(LongTermPage, ListsStoreTheOptionPicked) {
  EBSClongTerm t = ScourCases::L1AndL3();
  // The armor factor is stored as the option's position plus one, so the first option gives 1,
  // whereas the slope equation further down is stored as the position itself, 3 for 3.
  EXPECT_TRUE(
      EditLongTermPage(t, ScourCases::LongTermRow("Armor Thickness Factor"), nullptr, 0, false));
  EXPECT_EQ(t.m_armorFactor, 1);
  // A pick of -1 means that nothing is selected. The list row still answers true, but the factor
  // must keep its 1 and not become 0.
  EXPECT_TRUE(
      EditLongTermPage(t, ScourCases::LongTermRow("Armor Thickness Factor"), nullptr, -1, false));
  EXPECT_EQ(t.m_armorFactor, 1);
  EXPECT_TRUE(EditLongTermPage(t, ScourCases::LongTermRow("Slope Equation"), nullptr, 3, false));
  EXPECT_EQ(t.m_slopeEquation, 3);
  // A result row takes no pick, and false tells the caller so.
  EXPECT_FALSE(
      EditLongTermPage(t, ScourCases::LongTermRow("Equilibrium Slope"), nullptr, 1, false));
}

TEST(LongTermPage, ACoarseBedHidesManningsN) {
  EBSClongTerm t = ScourCases::L1();
  // L1 starts with a coarse bed, so the toggle below switches it off. Manning's n and D84 trade
  // places on the page, and checking both sides shows that neither is left behind.
  EXPECT_FALSE(Has(LongTermPageRows(t, false), "Manning's n Value"));
  EXPECT_TRUE(BridgeScour::ToggleLongTermPage(t, ScourCases::LongTermRow("Coarse Bed Material")));
  const BridgeScour::EScourPage page = LongTermPageRows(t, false);
  EXPECT_TRUE(Has(page, "Manning's n Value"));
  EXPECT_FALSE(Has(page, "D84"));
}
