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

#include "calcs/assessment/AssessmentRanges.h"
#include "calcs/channel/ChannelRanges.h"
#include "calcs/gradation/GradationRanges.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/profiles/ProfileRanges.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/scour/ScourInputs.h"
#include "core/UnitConverter.h"

using ValueRanges::ValueRange;

namespace {

// A range as its table names it.
struct TableRange {
  // The label AddTable or EveryRange gives the entry. It is more than message text:
  // IsScourManningsN compares it with "scour", so renaming that label in EveryRange would stop the
  // scour's n from being left out of the comparison.
  std::string table;
  // Held by value, because the riprap structures' ranges come out of a temporary optional and a
  // pointer to one would dangle after the loop that reads it.
  ValueRange range;
};

// Copies each range a table points to and tags it with the table's label. It is a template so that
// the list may be of any type a range-for can walk, as long as its elements convert to a
// ValueRange pointer; a null element would be dereferenced.
template <typename List>
void AddTable(std::vector<TableRange>& ranges, const char* table, const List& list) {
  for (const ValueRange* range : list) {
    ranges.push_back({table, *range});
  }
}

// Builds one flat list that the interval test and the one-quantity test both walk. A new area's
// table has to be added here, or neither of them sees its ranges. Each call builds a fresh vector,
// so a caller may erase entries from its own copy.
std::vector<TableRange> EveryRange() {
  std::vector<TableRange> ranges;
  AddTable(ranges, "channel", ChannelRanges::kAllRanges);
  AddTable(ranges, "hydrology", HydrologyRanges::kAllRanges);
  AddTable(ranges, "lining", LiningRanges::kAllRanges);
  AddTable(ranges, "riprap", RiprapRanges::kAllRanges);
  AddTable(ranges, "scour", BridgeScour::ScourInputRanges());
  AddTable(ranges, "assessment", AssessmentRanges::kAllRanges);
  AddTable(ranges, "gradation", GradationRanges::kAllRanges);
  AddTable(ranges, "profiles", ProfileRanges::kAllRanges);
  // The structures' ranges are derived from their values and not listed in a table of pointers, so
  // they are added here and not through AddTable.
  for (const RiprapCalcs::StructureValue* value : RiprapCalcs::StructureValues()) {
    // A structure value that yields no range is passed over without a failure; only
    // StructureRange, asked for one by its caption, insists that there is one.
    if (const auto range = RiprapCalcs::StructureValueRange(*value)) {
      ranges.push_back({"riprap structures", *range});
    }
  }
  return ranges;
}

// The riprap structure value's range under its caption.
ValueRange StructureRange(const char* caption) {
  // The lookup goes by caption, and the callers pass captions with their two leading spaces. The
  // checks below are EXPECT and not ASSERT because a fatal assertion returns without a value,
  // which a function returning a range cannot do.
  const RiprapCalcs::StructureValue* value = RiprapCalcs::FindStructureValue(caption);
  EXPECT_NE(value, nullptr) << caption;
  // The null test keeps the dereference from running after a failed lookup, so a wrong caption
  // ends in reported failures and not in a crash of the whole test program.
  const auto range = value != nullptr ? RiprapCalcs::StructureValueRange(*value) : std::nullopt;
  EXPECT_TRUE(range.has_value()) << caption;
  return range.value_or(ValueRange{caption, 0.0, 0.0});
}

// Takes its text by value and changes that copy in place, so the range's own field name is
// untouched.
std::string Lower(std::string text) {
  // The character is taken as unsigned because std::tolower is undefined for a negative value
  // other than EOF, which a plain char beyond ASCII can be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Describe(const TableRange& entry) {
  return entry.table + " \"" + entry.range.field + "\" " + std::to_string(entry.range.minimum) +
         " to " + std::to_string(entry.range.maximum) + " " + entry.range.unit.usText;
}

// A bound in feet where the range measures a length in inches (a culvert's size), else as
// it stands.
double InFeet(const TableRange& entry, double bound) {
  // The unit is wrapped in a std::string so that its text is compared and not its address. Only
  // inches are converted: a bound of 720 in becomes 60 ft, while a bound in any other unit is
  // returned unchanged, so a group must not mix those other units.
  return std::string(entry.range.unit.usConvert) == "in"
             ? UnitConverter::ConvertUnits("in", "ft", bound)
             : bound;
}

// Compares each entry with the first one, which is enough for all of them to agree within the
// tolerance. The group must not be empty, since front() is undefined then; a group of one is
// compared with itself and passes.
void ExpectSameBounds(const std::vector<TableRange>& group, const std::string& quantity) {
  const TableRange& first = group.front();
  for (const TableRange& entry : group) {
    // The tolerance absorbs the rounding of the conversion from inches. The checks do not stop the
    // loop, so one run reports each entry that differs, with the first as the reference.
    EXPECT_NEAR(InFeet(entry, entry.range.minimum), InFeet(first, first.range.minimum), 1e-9)
        << quantity << ": " << Describe(entry) << " against " << Describe(first);
    EXPECT_NEAR(InFeet(entry, entry.range.maximum), InFeet(first, first.range.maximum), 1e-9)
        << quantity << ": " << Describe(entry) << " against " << Describe(first);
  }
}

}  // namespace

// Every range is a real interval with a name, and a range that takes a 0 as an entry
// excludes it.
TEST(InputRangesTest, EveryRangeIsANamedInterval) {
  const std::vector<TableRange> ranges = EveryRange();
  // Guards the loop below against passing on nothing: were a large table to come out empty, there
  // would be no entries left to fail. The number is a floor and not a count, so adding ranges
  // needs no change here.
  ASSERT_GT(ranges.size(), 150u);
  for (const TableRange& entry : ranges) {
    SCOPED_TRACE(Describe(entry));
    EXPECT_FALSE(std::string(entry.range.field).empty());
    // Checked apart from the order of the bounds, since a maximum of infinity would pass the
    // comparison below.
    EXPECT_TRUE(std::isfinite(entry.range.minimum));
    EXPECT_TRUE(std::isfinite(entry.range.maximum));
    // Strict, so a range of a single value fails as well as a reversed one.
    EXPECT_LT(entry.range.minimum, entry.range.maximum);
    // An implication: a range without zeroIsEntry passes whatever aboveMinimum says, and one with
    // it must have aboveMinimum set too.
    EXPECT_TRUE(!entry.range.zeroIsEntry || entry.range.aboveMinimum);
  }
}

// The bridge scour's n is a river's or a floodplain's, which no published value puts above
// 0.2, so its range is its own: the other n's also admit sheet flow through brush and a
// lining's n at a trickle, which its relations would turn into a depth beyond every river.
namespace {
// Both parts are needed. The field name by itself could also match a roughness range of another
// table, which has to stay in the comparison.
bool IsScourManningsN(const TableRange& entry) {
  return entry.table == "scour" && std::string(entry.range.field) == ScourRanges::kManningsN.field;
}
}  // namespace

TEST(InputRangesTest, TheScoursNAdmitsEveryRiverAndFloodplain) {
  EXPECT_GE(ScourRanges::kManningsN.maximum, 0.2);
  // Strictly below, so that the scour's range stays narrower than the general one; were the two
  // equal, the exception made for it in the next test would have no purpose.
  EXPECT_LT(ScourRanges::kManningsN.maximum, ChannelRanges::kMaxManningsN);
  // Only the upper bound is the scour's own. The lower one is compared exactly, with no tolerance,
  // as no conversion comes between the two.
  EXPECT_EQ(ScourRanges::kManningsN.minimum, ChannelRanges::kChannelManningsN.minimum);
}

// A field of the same name and unit has the same bounds in every table, and so does a
// flow, a slope, and each quantity that the tables name in words of their own.
TEST(InputRangesTest, OneQuantityHasOneRangeEverywhere) {
  std::vector<TableRange> ranges = EveryRange();
  // The scour's n goes out before the grouping, because its lower maximum would fail against any
  // range of the same name and unit. The hand-written Manning's n group below leaves it out for
  // the same reason.
  ranges.erase(std::remove_if(ranges.begin(), ranges.end(), IsScourManningsN), ranges.end());
  std::map<std::string, std::vector<TableRange>> groups;
  for (const TableRange& entry : ranges) {
    // Case and leading spaces are dropped so that a riprap caption meets the plain field names of
    // the other tables: "  Channel Width" becomes "channel width".
    std::string name = Lower(entry.range.field);
    name.erase(0, name.find_first_not_of(' '));
    // The unit is part of the key, so a name used with both inches and feet makes two groups here.
    // Lengths in different units are compared only in the groups listed by hand below.
    groups["field " + name + " in " + entry.range.unit.usText].push_back(entry);
    // A flow or a slope joins a second group by its unit alone, whatever its name, so a new range
    // in cfs or ft/ft must have the same bounds as all the others in that unit.
    for (const char* unit : {"cfs", "ft/ft"}) {
      if (std::string(entry.range.unit.usText) == unit) {
        groups[std::string("every ") + unit].push_back(entry);
      }
    }
  }
  using namespace ChannelRanges;
  // Ranges that measure one thing under different names, which the grouping by name cannot bring
  // together. The labels serve only the messages. A group may mix feet and inches, as InFeet
  // levels them: among the stone sizes, a particle's 720 in is compared as the 60 ft of a D100. A
  // range entered under a new name has to be added here by hand.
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
      {"unit weight of stone",
       {{"lining riprap", LiningRanges::kRiprapUnitWeight},
        {"lining gabion", LiningRanges::kGabionUnitWeight}}},
      {"unit weight of water",
       {{"lining water", LiningRanges::kWaterUnitWeight},
        {"scour water", ScourRanges::kWaterUnitWeight}}},
      {"wave height",
       {{"significant", RiprapRanges::kSignificantWaveHeight},
        {"design", StructureRange("  Design Wave Height")}}},
      {"depth of water",
       {{"channel", kChannelDepth},
        {"weir head", kWeirHead},
        {"scour", ScourRanges::kDepth},
        {"scour pier", ScourRanges::kPierApproachDepth},
        {"assessment", AssessmentRanges::kWaterDepth},
        {"riprap revetment", StructureRange("  Local Depth of Flow")},
        {"riprap abutment", StructureRange("  Main Channel Average Flow Depth")},
        {"riprap culvert", StructureRange("  Normal Depth in Culvert")},
        {"riprap bendway", StructureRange("  Mean Low Water Level")},
        {"design wave", RiprapRanges::kStillWaterDepth}}},
      {"width of a channel",
       {{"channel", kChannelWidth},
        {"scour", ScourRanges::kWidth},
        {"riprap revetment",
         StructureRange("  Width of Water Surface at Upstream End of Channel Bend")},
        {"riprap check dam", StructureRange("  Channel Width")},
        {"riprap bendway", StructureRange("  Mean Channel Width")}}},
      {"pier width",
       {{"scour", ScourRanges::kPierWidth},
        {"riprap pier", StructureRange("  Pier Width (normal to flow)")}}},
      {"culvert diameter",
       {{"assessment", AssessmentRanges::kDiameter},
        {"riprap apron", StructureRange("  Culvert Diameter")},
        {"assessment span", AssessmentRanges::kSpan},
        {"assessment rise", AssessmentRanges::kRise},
        {"channel pipe", kPipeDiameter},
        {"channel span", kSpan},
        {"channel rise", kRise}}},
      {"stone size",
       {{"lining", LiningRanges::kStoneD50},
        {"scour", ScourRanges::kGrainSize},
        {"riprap bendway", StructureRange("  D100")},
        {"profile particle", ProfileRanges::kParticleSize}}},
      {"cover over a culvert",
       {{"assessment upstream", AssessmentRanges::kUpstreamCover},
        {"assessment downstream", AssessmentRanges::kDownstreamCover},
        {"profile", ProfileRanges::kMaxShallowCover}}},
      {"side slope", {{"channel", kSideSlope}, {"basin", HydrologyRanges::kBasinSideSlope}}},
      {"elevation",
       {{"basin base", HydrologyRanges::kBaseElevation},
        {"basin top", HydrologyRanges::kTopElevation},
        {"flow path", HydrologyRanges::kElevation},
        {"riprap check dam upstream", StructureRange("  Upstream Bed Elevation")},
        {"riprap check dam downstream", StructureRange("  Downstream Bed Elevation")},
        {"riprap open-bottom culvert", StructureRange("  Invert Elevation")}}},
      {"angle below the vertical",
       {{"riprap repose", StructureRange("  Angle of Repose")},
        {"riprap spur expansion", StructureRange("  Expansion Angle Downstream of Spur Nose")}}},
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
        {"riprap", StructureRange("  Channel Cross-sectional Average Velocity")},
        {"assessment", AssessmentRanges::kFlowVelocity}}},
  };
  for (const auto& [quantity, group] : quantities) {
    // Assignment replaces a group already under that key. The keys made above start with "field "
    // or "every ", so a quantity's name must not start that way and match one of them.
    groups[quantity] = group;
  }
  // The map is walked in key order, so failures come out in the same order on each run.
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
    // A copy, since many of the cases take their range from StructureRange, which returns a
    // temporary.
    ValueRange range;
    double value;
    // The answer InRange is expected to give for the value, not a note on whether the design is
    // sound.
    bool inside;
  };
  // The radius that stands for a reach with no bend. Both radius ranges tested with it must admit
  // it, so their maximum cannot be lowered to that of a real bend.
  const double straightReach = 999999999.0;
  // Only the length is converted, as the seconds are the same in both units: 1000 / 2.54 gives
  // about 393.7 in/s.
  const double openRock = UnitConverter::ConvertUnits("cm", "in", 1000.0);  // 1000 cm/s
  // Values are in each range's own US unit, so some are converted first: 9810 N/m^3 / 157.087464
  // is about 62.45 lb/ft^3, and 46 degrees is about 0.97 H:V. That bank is admitted and one at 0.5
  // H:V, about 63 degrees, is not, so the minimum lies between them. Pairs such as 624 lb/ft^3
  // admitted and 1000 refused for stone (specific gravities of 10 and about 16) hold a bound from
  // both sides; moving a bound past either value fails here.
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
      {"sheet flow through dense underbrush", HydrologyRanges::kFlowPathManningsN, 0.8, true},
      {"a gutter's roughness of 100", kCurbManningsN, 100.0, false},
      {"a lining's Manning's n of 100", LiningRanges::kManningsN, 100.0, false},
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
      {"a revetment's local depth of 50,000 ft", StructureRange("  Local Depth of Flow"), 50000.0,
       false},
      {"a pier 2,000 ft wide", StructureRange("  Pier Width (normal to flow)"), 2000.0, false},
      {"a culvert 150 ft across", StructureRange("  Culvert Diameter"), 150.0, false},
      {"a stone of 60 ft", StructureRange("  D100"), 60.0, false},
      {"a porosity of 0.45", StructureRange("  Porosity"), 0.45, true},
      {"a porosity typed as 45 %", StructureRange("  Porosity"), 45.0, false},
      {"a porosity of 1, no stone at all", StructureRange("  Porosity"), 1.0, false},
      {"an angle of repose of 42 degrees", StructureRange("  Angle of Repose"), 42.0, true},
      {"an angle of repose of 90 degrees", StructureRange("  Angle of Repose"), 90.0, false},
      {"a riprap of specific gravity 2.65", StructureRange("  Specific Gravity of Riprap"), 2.65,
       true},
      {"a riprap denser than any rock", StructureRange("  Specific Gravity of Riprap"), 25.0,
       false},
      {"a riprap as heavy as water", StructureRange("  Specific Gravity of Riprap"), 1.0, false},
      {"a riprap of 1 lb/ft^3", StructureRange("  Specific Gravity of Riprap"), 0.016, false},
      {"sea water", StructureRange("  Specific Gravity of Water"), 1.025, true},
      {"boiling water", StructureRange("  Specific Gravity of Water"), 0.958, true},
      {"water of specific gravity 0.01", StructureRange("  Specific Gravity of Water"), 0.01,
       false},
      {"lining water of 0.5 lb/ft^3", LiningRanges::kWaterUnitWeight, 0.5, false},
      {"scour's water of 0.5 lb/ft^3", ScourRanges::kWaterUnitWeight, 0.5, false},
      {"boiling water by weight", LiningRanges::kWaterUnitWeight, 59.8, true},
      {"water of specific gravity 1,000", StructureRange("  Specific Gravity of Water"), 1000.0,
       false},
      {"a spur's expansion of 17 degrees",
       StructureRange("  Expansion Angle Downstream of Spur Nose"), 17.0, true},
      {"a spur's expansion of 1,000 degrees",
       StructureRange("  Expansion Angle Downstream of Spur Nose"), 1000.0, false},
      {"a check dam at sea level's bed", StructureRange("  Upstream Bed Elevation"), -50.0, true},
      {"a bed above any ground", StructureRange("  Downstream Bed Elevation"), 40000.0, false},
      {"a still-water depth of 5,000 ft", RiprapRanges::kStillWaterDepth, 5000.0, false},
      {"a channel pipe of 150 ft", kPipeDiameter, 150.0, false},
      {"a particle of 60 ft", ProfileRanges::kParticleSize, 720.0, false},
      {"a stone of 1 lb/ft^3", LiningRanges::kRiprapUnitWeight, 1.0, false},
      {"a stone of 165 lb/ft^3", LiningRanges::kRiprapUnitWeight, 165.0, true},
      {"a gabion's rock of 1 lb/ft^3", LiningRanges::kGabionUnitWeight, 1.0, false},
      {"a stone of specific gravity 16", LiningRanges::kRiprapUnitWeight, 1000.0, false},
      {"a stone of specific gravity 10", LiningRanges::kRiprapUnitWeight, 624.0, true},
      {"a sediment of specific gravity 16", ScourRanges::kSedimentUnitWeight, 1000.0, false},
      {"sea water by weight", LiningRanges::kWaterUnitWeight, 64.0, true},
      {"water of specific gravity 10", StructureRange("  Specific Gravity of Water"), 10.0, false},
      {"water of 624 lb/ft^3", LiningRanges::kWaterUnitWeight, 624.0, false},
      {"scour's water of 624 lb/ft^3", ScourRanges::kWaterUnitWeight, 624.0, false},
      {"a uniform riprap", StructureRange("  Coefficient of Uniformity of the Riprap"), 1.0, true},
      {"a riprap's D60 below its D10", StructureRange("  Coefficient of Uniformity of the Riprap"),
       0.5, false},
      {"grass 3 ft high", LiningRanges::kVegetationHeight, 3.0, true},
      {"grass 100 ft high", LiningRanges::kVegetationHeight, 100.0, false},
      {"a design wave of 20 ft", StructureRange("  Design Wave Height"), 20.0, true},
      {"a design wave of 1,000 ft", StructureRange("  Design Wave Height"), 1000.0, false},
      {"a bendway weir spacing over a river", StructureRange("  Weir Spacing"), 2500.0, true},
  };
  for (const Case& c : cases) {
    // Compared with the expected answer and not just asserted true, so the same loop checks the
    // admitted and the refused values. The message adds the range's own text to the name of the
    // case.
    EXPECT_EQ(ValueRanges::InRange(c.range, c.value), c.inside)
        << c.what << ": " << ValueRanges::RangeMessage(c.range, false);
  }
  // Water of no weight is an entry the analysis cannot use, not a value not entered yet.
  EXPECT_FALSE(ValueRanges::StandsForNotEntered(LiningRanges::kWaterUnitWeight, 0.0));
  // The contrast to the water's weight: a weir length of 0 is outside its range too, as a case
  // above checks, yet it counts as a field still to be filled in.
  EXPECT_TRUE(ValueRanges::StandsForNotEntered(kWeirLength, 0.0));
}

// A unit weight and a specific gravity of the same material are one quantity: the unit
// weights' bounds are the specific gravities' times fresh water's 62.4 lb/ft^3.
TEST(InputRangesTest, UnitWeightsAndSpecificGravitiesAgree) {
  // In lb/ft^3, the unit of the weights below; multiplying a specific gravity by it gives the unit
  // weight of the same material.
  const double freshWater = 62.4;
  const ValueRange stone = StructureRange("  Specific Gravity of Riprap");
  const ValueRange water = StructureRange("  Specific Gravity of Water");
  // The sediment is held to the stone's maximum only and is therefore missing from the loop over
  // the minimums below. With the cases above, that shared maximum lies from 624 up to less than
  // 1000 lb/ft^3, a specific gravity of 10 to about 16.
  for (const ValueRange& weight : {LiningRanges::kRiprapUnitWeight, LiningRanges::kGabionUnitWeight,
                                   ScourRanges::kSedimentUnitWeight}) {
    SCOPED_TRACE(weight.field);
    // A tolerance and not equality, because the product with 62.4 is rounded in binary and a bound
    // written out as a decimal may differ in its last digits.
    EXPECT_NEAR(weight.maximum, stone.maximum * freshWater, 1e-9);
  }
  // Changing the stone's lowest specific gravity means changing both of these weights with it, in
  // the same proportion.
  for (const ValueRange& weight :
       {LiningRanges::kRiprapUnitWeight, LiningRanges::kGabionUnitWeight}) {
    EXPECT_NEAR(weight.minimum, stone.minimum * freshWater, 1e-9);
  }
  // Water has both bounds tied. The cases above agree with this: 59.8 lb/ft^3 / 62.4 is about
  // 0.958, boiling water in either form, and 64 / 62.4 is about 1.026, close to the 1.025 given
  // for sea water.
  for (const ValueRange& weight : {LiningRanges::kWaterUnitWeight, ScourRanges::kWaterUnitWeight}) {
    SCOPED_TRACE(weight.field);
    EXPECT_NEAR(weight.minimum, water.minimum * freshWater, 1e-9);
    EXPECT_NEAR(weight.maximum, water.maximum * freshWater, 1e-9);
  }
}
