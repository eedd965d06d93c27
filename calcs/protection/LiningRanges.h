// The physical ranges of a channel lining's inputs, in stored units, and the inputs of the
// lining type chosen (as LiningInputs.h declares them): the lining dialog refuses a typed value
// outside its range, the block reader notes a value read outside it, and the computation
// refuses to run with one.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/ValueRange.h"

namespace LiningCalcs {
class ELiningCalcs;
}

namespace LiningRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kUnitWeight{"lb/ft^3", "N/m^3", "lb/ft^3", "N/m^3"};
inline constexpr DisplayUnit kShear{"lb/ft^2", "N/m^2", "lb/ft^2", "N/m^2"};
inline constexpr DisplayUnit kSmallLength{"in", "mm", "in", "mm"};

// A stone's unit weight is heavier than the fresh water's 62.4 lb/ft^3 it lies in and at most
// that of the densest rock, as the riprap's specific gravity of 10 bounds it; water's lies
// between boiling water's and the heaviest brine's, as its specific gravities of 0.9 and 1.5
// bound it.
inline constexpr double kFreshWaterUnitWeight = 62.4;
inline constexpr double kMaxStoneUnitWeight =
    RiprapRanges::kMaxSpecificGravity * kFreshWaterUnitWeight;
inline constexpr double kMinWaterUnitWeight =
    RiprapRanges::kMinWaterSpecificGravity * kFreshWaterUnitWeight;
inline constexpr double kMaxWaterUnitWeight =
    RiprapRanges::kMaxWaterSpecificGravity * kFreshWaterUnitWeight;
inline constexpr ValueRange kRiprapUnitWeight{"Riprap specific weight", kFreshWaterUnitWeight,
                                              kMaxStoneUnitWeight, kUnitWeight, true};
inline constexpr ValueRange kGabionUnitWeight{"Gabion rock specific weight", kFreshWaterUnitWeight,
                                              kMaxStoneUnitWeight, kUnitWeight, true};
inline constexpr ValueRange kWaterUnitWeight{"Specific weight of water", kMinWaterUnitWeight,
                                             kMaxWaterUnitWeight, kUnitWeight};
inline constexpr ValueRange kSafetyFactor{"Safety factor", 1.0, 100.0};
// Up to the radius that stands for a straight reach (999999999 ft).
inline constexpr ValueRange kCurvatureRadius{"Curvature radius", 0.0, 1e10, DisplayUnits::kLength};
inline constexpr ValueRange kStoneD50{"D50", 0.0, 50.0, DisplayUnits::kLength};
inline constexpr ValueRange kSoilD75{"D75", 0.0, 1000.0, kSmallLength};
// Montmorillonitic clays reach a plasticity index of 300, bentonites more.
inline constexpr ValueRange kPlasticityIndex{"Plasticity index", 0.0, 1000.0};
inline constexpr ValueRange kVoidRatio{"Void ratio", 0.0, 10.0};
// Above the tallest grasses a channel is lined with (HEC-15's tallest class stands 3 ft).
inline constexpr ValueRange kVegetationHeight{"Height of vegetation", 0.0, 10.0,
                                              DisplayUnits::kLength};
inline constexpr ValueRange kCoverFactor{"Cf", 0.0, 1.0};
inline constexpr ValueRange kProductShear{"Shear stress on RECP", 0.0, 100.0, kShear};
inline constexpr ValueRange kProductShearMid{"Shear stress mid", 0.0, 100.0, kShear};
// Manning's n as every table bounds it.
inline constexpr double kMaxManningsN = ChannelRanges::kMaxManningsN;
inline constexpr ValueRange kManningsN{"Manning's n", 0.0, kMaxManningsN};
inline constexpr ValueRange kManningsLower{"Manning's n lower", 0.0, kMaxManningsN};
inline constexpr ValueRange kManningsMid{"Manning's n mid", 0.0, kMaxManningsN};
inline constexpr ValueRange kManningsUpper{"Manning's n upper", 0.0, kMaxManningsN};
inline constexpr ValueRange kMattressThickness{"Gabion mattress thickness", 0.0, 10.0,
                                               DisplayUnits::kLength};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kRiprapUnitWeight, &kGabionUnitWeight, &kWaterUnitWeight,   &kSafetyFactor, &kCurvatureRadius,
    &kStoneD50,         &kSoilD75,          &kPlasticityIndex,   &kVoidRatio,    &kVegetationHeight,
    &kCoverFactor,      &kProductShear,     &kProductShearMid,   &kManningsN,    &kManningsLower,
    &kManningsMid,      &kManningsUpper,    &kMattressThickness,
};

// One input of the chosen lining: the card that holds it, its range and its value.
struct LiningInput {
  const char* keyword;
  const ValueRange& range;
  double value;
};

// The inputs of the lining type chosen (none for a type outside the list).
std::vector<LiningInput> ChosenLiningInputs(LiningCalcs::ELiningCalcs& calc);
// The message of the first input of the chosen lining outside its range, in the project's
// units, or else of inputs that its ranges admit but that cannot be used together (a stone
// not heavier than its water); empty when every one lies in its range and they can.
std::string ChosenLiningRangeProblem(LiningCalcs::ELiningCalcs& calc);
// Whether every input of the chosen lining lies in its range and they can be used together;
// the first refused is named unless quiet.
bool ChosenLiningInRange(LiningCalcs::ELiningCalcs& calc, bool quiet);
// Notes each input of the chosen lining read outside its range: it is kept as read.
void NoteChosenLiningOutOfRange(LiningCalcs::ELiningCalcs& calc);

}  // namespace LiningRanges
