// The input ranges of every area's table against the rule they all keep: a range bounds
// what is entered, never tighter than a real design needs or a dialog's own field bounds
// state, and one quantity has one range wherever it is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/scour/ScourRanges.h"
#include "core/UnitConverter.h"

using ValueRanges::ValueRange;

namespace {

// A range as its table names it.
struct TableRange {
  std::string table;
  // Held by value, so an entry does not depend on the list or the optional it was taken from.
  ValueRange range;
};

// Copies each range that a table's list points to and tags it with the table's short name. The
// list type is a template parameter so that lists of different types or lengths go through the
// same code; a list only has to be iterable and yield pointers to ranges, none of them null.
template <typename List>
void AddTable(std::vector<TableRange>& ranges, const char* table, const List& list) {
  for (const ValueRange* range : list) {
    ranges.push_back({table, *range});
  }
}

// Flattens the five lists and the structure values, so the tests can check ranges without knowing
// any table's layout. A range that is declared but left out of its table's kAllRanges is not seen
// here, so a new range must join that list to be covered.
std::vector<TableRange> EveryRange() {
  std::vector<TableRange> ranges;
  AddTable(ranges, "channel", ChannelRanges::kAllRanges);
  AddTable(ranges, "hydrology", HydrologyRanges::kAllRanges);
  AddTable(ranges, "lining", LiningRanges::kAllRanges);
  AddTable(ranges, "riprap", RiprapRanges::kAllRanges);
  AddTable(ranges, "scour", ScourRanges::kAllRanges);
  for (const RiprapCalcs::StructureValue& value : RiprapCalcs::StructureValues()) {
    // The range is optional: a structure value without one is skipped, not added as an empty
    // interval.
    if (const auto range = RiprapCalcs::StructureValueRange(value)) {
      ranges.push_back({"riprap structures", *range});
    }
  }
  return ranges;
}

// The riprap structure value's range under its caption.
ValueRange StructureRange(const char* caption) {
  const RiprapCalcs::StructureValue* value = RiprapCalcs::FindStructureValue(caption);
  // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns one. Execution therefore goes on after a failed lookup, and the next
  // step has to handle the null pointer.
  EXPECT_NE(value, nullptr) << caption;
  const auto range = value != nullptr ? RiprapCalcs::StructureValueRange(*value) : std::nullopt;
  EXPECT_TRUE(range.has_value()) << caption;
  // A failed lookup is already reported at this point; the 0 to 0 interval only lets the calling
  // test finish its other cases.
  return range.value_or(ValueRange{caption, 0.0, 0.0});
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each character is passed as
  // unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// std::to_string prints six decimals, so a bound of 0.0000001 shows as 0.000000 in a failure
// message. Two bounds can look alike there and still differ, since the tests compare the full
// values.
std::string Describe(const TableRange& entry) {
  return entry.table + " \"" + entry.range.field + "\" " + std::to_string(entry.range.minimum) +
         " to " + std::to_string(entry.range.maximum) + " " + entry.range.unit.usText;
}

// Compares each entry with the first of its group, which is enough: entries equal to the first are
// equal to one another. The comparison has no tolerance, so the bounds must be the same double. An
// empty group never reaches front(), and a group of one passes trivially.
void ExpectSameBounds(const std::vector<TableRange>& group, const std::string& quantity) {
  for (const TableRange& entry : group) {
    EXPECT_EQ(entry.range.minimum, group.front().range.minimum)
        << quantity << ": " << Describe(entry) << " against " << Describe(group.front());
    EXPECT_EQ(entry.range.maximum, group.front().range.maximum)
        << quantity << ": " << Describe(entry) << " against " << Describe(group.front());
  }
}

}  // namespace

// Every range is a real interval with a name, and a range that takes a 0 as an entry
// excludes it.
TEST(InputRangesTest, EveryRangeIsANamedInterval) {
  const std::vector<TableRange> ranges = EveryRange();
  // Stops the test if the lists come back short; the loop below would pass on an empty list
  // without checking anything.
  ASSERT_GT(ranges.size(), 150u);
  for (const TableRange& entry : ranges) {
    SCOPED_TRACE(Describe(entry));
    EXPECT_FALSE(std::string(entry.range.field).empty());
    // An infinite maximum would satisfy the ordering check below, so finiteness is tested by
    // itself.
    EXPECT_TRUE(std::isfinite(entry.range.minimum));
    EXPECT_TRUE(std::isfinite(entry.range.maximum));
    EXPECT_LT(entry.range.minimum, entry.range.maximum);
    // Reads as an implication: zeroIsEntry requires aboveMinimum, while a range without
    // zeroIsEntry may have it either way.
    EXPECT_TRUE(!entry.range.zeroIsEntry || entry.range.aboveMinimum);
  }
}

// A field of the same name and unit has the same bounds in every table, and so does a
// flow, a slope, and each quantity that the tables name in words of their own.
TEST(InputRangesTest, OneQuantityHasOneRangeEverywhere) {
  const std::vector<TableRange> ranges = EveryRange();
  std::map<std::string, std::vector<TableRange>> groups;
  for (const TableRange& entry : ranges) {
    std::string name = Lower(entry.range.field);
    // Structure captions are indented, so "  Bank Angle" becomes the key "bank angle" and can meet
    // an unindented field of that name. For a name of blanks alone, find_first_not_of gives npos
    // and the erase empties it.
    name.erase(0, name.find_first_not_of(' '));
    // The unit is part of the key, so two fields that share a name but not a unit do not meet in
    // this group.
    groups["field " + name + " in " + entry.range.unit.usText].push_back(entry);
    // A range in cfs or ft/ft lands in two groups, one under its own name and one for its unit. A
    // new field in either unit therefore has to take the bounds the others have, whatever it is
    // called.
    for (const char* unit : {"cfs", "ft/ft"}) {
      if (std::string(entry.range.unit.usText) == unit) {
        groups[std::string("every ") + unit].push_back(entry);
      }
    }
  }
  using namespace ChannelRanges;
  // Brings together by hand the ranges whose names differ. The unqualified constants come from
  // ChannelRanges. The first entry of a group is the one the others are compared with, and its
  // label appears in their failure messages.
  const std::vector<std::pair<std::string, std::vector<TableRange>>> quantities = {
      {"Manning's n",
       {{"channel", kChannelManningsN},
        {"curb", kCurbManningsN},
        {"no-slope inlet", kNoSlopeManningsN},
        {"flow path", HydrologyRanges::kFlowPathManningsN},
        {"outflow structure", HydrologyRanges::kStructureManningsN},
        {"lining", LiningRanges::kManningsN},
        {"lining lower", LiningRanges::kManningsLower},
        {"lining mid", LiningRanges::kManningsMid},
        {"lining upper", LiningRanges::kManningsUpper}}},
      {"weir length",
       {{"weir", kWeirLength},
        {"outflow weir", HydrologyRanges::kStructureWeirLength},
        {"riprap embankment", StructureRange("  Embankment Overtopping Length")}}},
      {"weir coefficient",
       {{"weir", kWeirCoefficient},
        {"outflow weir", HydrologyRanges::kStructureWeirCoefficient},
        {"riprap embankment", StructureRange("  Weir Flow Coefficient")}}},
      {"radius of a bend",
       {{"lining", LiningRanges::kCurvatureRadius},
        {"riprap revetment and spur",
         StructureRange("  Centerline Radius of Curvature of Channel Bend")},
        {"riprap bendway", StructureRange("  Channel Radius of Curvature")}}},
      {"plasticity index",
       {{"lining", LiningRanges::kPlasticityIndex},
        {"filter", RiprapRanges::kFilterPlasticityIndex}}},
      {"unit weight",
       {{"lining riprap", LiningRanges::kRiprapUnitWeight},
        {"lining gabion", LiningRanges::kGabionUnitWeight},
        {"lining water", LiningRanges::kWaterUnitWeight},
        {"scour", ScourRanges::kUnitWeight}}},
      {"side slope", {{"channel", kSideSlope}, {"basin", HydrologyRanges::kBasinSideSlope}}},
      {"elevation",
       {{"basin base", HydrologyRanges::kBaseElevation},
        {"basin top", HydrologyRanges::kTopElevation},
        {"flow path", HydrologyRanges::kElevation}}},
      {"storage",
       {{"initial", HydrologyRanges::kInitialStorage}, {"table", HydrologyRanges::kStorageVolume}}},
      {"rainfall depth",
       {{"storm", HydrologyRanges::kStormDepth},
        {"2-year day", HydrologyRanges::kTwoYearRainfall}}},
      {"safety factor",
       {{"lining", LiningRanges::kSafetyFactor}, {"riprap", RiprapRanges::kSafetyFactor}}},
      {"water velocity",
       {{"scour", ScourRanges::kVelocity},
        {"scour pier", ScourRanges::kPierApproachVelocity},
        {"riprap", StructureRange("  Channel Cross-sectional Average Velocity")}}},
  };
  // The keys built above start with "field " or "every ", which none of these names does, so each
  // assignment adds a group and replaces none.
  for (const auto& [quantity, group] : quantities) {
    groups[quantity] = group;
  }
  for (const auto& [quantity, group] : groups) {
    ExpectSameBounds(group, quantity);
  }
}

// Values of real designs and the bounds that the dialogs' own fields state are inside;
// what no analysis can use is outside.
TEST(InputRangesTest, RealDesignsAreAdmittedAndWhatCannotComputeIsNot) {
  using namespace ChannelRanges;
  struct Case {
    const char* what;
    ValueRange range;
    double value;
    bool inside;
  };
  // The radius that stands for a straight reach: a maximum below it would make such a reach
  // impossible to enter.
  const double straightReach = 999999999.0;
  // Converting the length alone is enough, since the seconds are the same on both sides: 1000 /
  // 2.54 is about 393.7 in/s.
  const double openRock = UnitConverter::ConvertUnits("cm", "in", 1000.0);  // 1000 cm/s
  // A row marked true limits how tight a bound may be, a row marked false how loose. The two bank
  // angle rows enclose the lower bound: 0.5 H:V is a bank of about 63 degrees and stays out, while
  // 46 degrees, about 0.966 H:V, is admitted. The SI water weight comes to about 62.45 in the
  // table's unit.
  const Case cases[] = {
      {"a road overtopping over 12,000 ft", kWeirLength, 12000.0, true},
      {"an outflow weir of 12,000 ft", HydrologyRanges::kStructureWeirLength, 12000.0, true},
      {"an embankment overtopped over 12,000 ft", StructureRange("  Embankment Overtopping Length"),
       12000.0, true},
      {"a bend of 15,000 ft", StructureRange("  Centerline Radius of Curvature of Channel Bend"),
       15000.0, true},
      {"the straight reach's radius",
       StructureRange("  Centerline Radius of Curvature of Channel Bend"), straightReach, true},
      {"bendway weirs in a bend of 15,000 ft", StructureRange("  Channel Radius of Curvature"),
       15000.0, true},
      {"a river 2,000 ft wide",
       StructureRange("  Width of Water Surface at Upstream End of Channel Bend"), 2000.0, true},
      {"a bendway on a river 2,000 ft wide", StructureRange("  Mean Channel Width"), 2000.0, true},
      {"a lining in a straight reach", LiningRanges::kCurvatureRadius, straightReach, true},
      {"a montmorillonitic clay", LiningRanges::kPlasticityIndex, 300.0, true},
      {"a montmorillonitic clay under a filter", RiprapRanges::kFilterPlasticityIndex, 300.0, true},
      {"open-graded rock", RiprapRanges::kHydraulicConductivity, openRock, true},
      {"the gutter's cross-slope field bound", kCurbGutterSlope, 10.0, true},
      {"the gutter's roughness field bound", kCurbManningsN, 100.0, true},
      {"the road's slope field bound", kCurbLongSlope, 1.0, true},
      {"the pavement's cross-slope field bound", kCurbPavementSlope, 1.0, true},
      {"a rough channel", kChannelManningsN, 0.2, true},
      {"a steep channel", kChannelSlope, 0.5, true},
      {"a large river", kChannelFlow, 100000.0, true},
      {"a 5,000-acre basin", HydrologyRanges::kRationalArea, 5000.0, true},
      {"water in SI", LiningRanges::kWaterUnitWeight, 9810.0 / 157.087464, true},
      {"a weir without length", kWeirLength, 0.0, false},
      {"a weir without coefficient", kWeirCoefficient, 0.0, false},
      {"an outflow weir without length", HydrologyRanges::kStructureWeirLength, 0.0, false},
      {"water without weight", LiningRanges::kWaterUnitWeight, 0.0, false},
      {"a storage below 0", HydrologyRanges::kStorageVolume, -1.0, false},
      {"a bank at 0.5 H:V", StructureRange("  Bank Angle"), 0.5, false},
      {"a bank at 46 degrees", StructureRange("  Bank Angle"),
       UnitConverter::ConvertUnits("degrees", "H:V", 46.0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueRanges::InRange(c.range, c.value), c.inside)
        << c.what << ": " << ValueRanges::RangeMessage(c.range, false);
  }
  // Water of no weight is an entry the analysis cannot use, not a value not entered yet.
  EXPECT_FALSE(ValueRanges::StandsForNotEntered(LiningRanges::kWaterUnitWeight, 0.0));
  // A weir length of 0 is outside its range as well, yet it counts as a field not filled in.
  // InRange alone cannot tell these two cases apart.
  EXPECT_TRUE(ValueRanges::StandsForNotEntered(kWeirLength, 0.0));
}
