// The physical ranges of the hydrology area's inputs, in stored units: the dialogs refuse
// a typed value outside them, the block readers note a value read outside them, and the
// input checks refuse to compute with one.
#pragma once

#include "calcs/channel/ChannelRanges.h"
#include "core/ValueRange.h"

namespace HydrologyRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kStorageUnits{"ac-ft", "m^3", "ac-ft", "m^3"};

inline constexpr ValueRange kRunoffCoefficient{"Runoff coefficient", 0.0, 1.0};
// Far beyond what the rational method is meant for, which its own warning names.
inline constexpr ValueRange kRationalArea{"Area", 0.0, 100000.0, DisplayUnits::kLandArea};
inline constexpr ValueRange kRainfallIntensity{"Rainfall intensity", 0.0, 100.0,
                                               DisplayUnits::kIntensity};
// Longer than any storm lasts.
inline constexpr ValueRange kTimeOfConcentration{"Time of concentration", 0.0, 100000.0,
                                                 DisplayUnit{"min", "min", "", ""}};
// More than the largest reservoirs hold.
inline constexpr double kMaxStorage = 1e6;
inline constexpr ValueRange kInitialStorage{"Initial storage", 0.0, kMaxStorage, kStorageUnits};
// The drawdown limits that may end a routing past its inflow: a time up to the 99,900,000
// min that stands for none, an outflow up to any a channel carries.
inline constexpr ValueRange kDrawdownTime{"Drawdown time limit", 0.0, 9.99e7,
                                          DisplayUnit{"min", "min", "", ""}, true};
inline constexpr ValueRange kDrawdownFlow{"Drawdown flow limit", 0.0,
                                          ChannelRanges::kChannelFlow.maximum, DisplayUnits::kFlow};

// A basin of known geometry; elevations reach from below sea level to the highest ground.
inline constexpr ValueRange kBasinLength{"Length", 0.0, 1000000.0, DisplayUnits::kLength};
inline constexpr ValueRange kBasinWidth{"Width", 0.0, 100000.0, DisplayUnits::kLength};
inline constexpr ValueRange kBasinDepth{"Depth", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kBasinSideSlope{"Side slope (H:V)", 0.0,
                                            ChannelRanges::kSideSlope.maximum};
inline constexpr ValueRange kBaseElevation{"Base elevation", -2000.0, 30000.0,
                                           DisplayUnits::kLength};
inline constexpr ValueRange kTopElevation{"Top elevation", -2000.0, 30000.0, DisplayUnits::kLength};

// The storm values of IDF data: depths up to beyond the wettest day ever measured, a site
// anywhere on the globe.
inline constexpr ValueRange kStormDepth{"Rainfall depth", 0.0, 200.0,
                                        DisplayUnit{"in", "mm", "in", "mm"}};
inline constexpr ValueRange kLatitude{"Latitude", -90.0, 90.0};
inline constexpr ValueRange kLongitude{"Longitude", -180.0, 180.0};
// NOAA's site elevation is given in hundreds of feet, in either system of units.
inline constexpr ValueRange kSiteElevation{"Elevation", -20.0, 300.0,
                                           DisplayUnit{"hundreds of ft", "hundreds of ft", "", ""}};

// The modified rational hydrograph: a storm of more than two months, a recession limb of
// any slope a basin could give, but some length (a 0 read from a file is noted: no
// hydrograph falls in no time).
inline constexpr ValueRange kRecessionLimb{
    "R (Recession limb coefficient)", 0.0, 100.0, DisplayUnits::kNone, true, true};
inline constexpr ValueRange kStormDuration{"Storm duration", 0.0, 100000.0,
                                           DisplayUnit{"min", "min", "", ""}};

// The time of concentration's flow paths.
inline constexpr ValueRange kElevation{"Elevation", -2000.0, 30000.0, DisplayUnits::kLength};
inline constexpr ValueRange kFlowPathLength{"Length", 0.0, 1000000.0, DisplayUnits::kLength};
inline constexpr ValueRange kFlowPathManningsN{"Manning's n", 0.0, ChannelRanges::kMaxManningsN};
inline constexpr ValueRange kShallowFlowK{"k", 0.0, 10.0};
inline constexpr ValueRange kTwoYearRainfall{"2-year 24-hour precipitation depth", 0.0,
                                             kStormDepth.maximum, kStormDepth.unit};

// The storage tables: volumes and areas of a basin at its elevations.
inline constexpr ValueRange kStorageVolume{"Volume", 0.0, kMaxStorage, kStorageUnits};
inline constexpr ValueRange kStorageArea{"Area", 0.0, kRationalArea.maximum,
                                         DisplayUnit{"acres", "m^2", "acres", "m^2"}};

// The outflow structures; a dialog's message names the row. A weir is the weir analysis's.
inline constexpr ValueRange kStructureSize{"Size", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr const ValueRange& kStructureWeirLength = ChannelRanges::kWeirLength;
inline constexpr const ValueRange& kStructureWeirCoefficient = ChannelRanges::kWeirCoefficient;
inline constexpr ValueRange kStructureCoefficient{"Coefficient", 0.0, 1.0};
inline constexpr ValueRange kStructureManningsN{"Manning's n", 0.0, ChannelRanges::kMaxManningsN};
inline constexpr ValueRange kStructureSlope{"Slope", 0.0, ChannelRanges::kMaxSlope,
                                            DisplayUnits::kSlope};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kRunoffCoefficient,  &kRationalArea,      &kRainfallIntensity, &kTimeOfConcentration,
    &kInitialStorage,     &kDrawdownTime,      &kDrawdownFlow,      &kBasinLength,
    &kBasinWidth,         &kBasinDepth,        &kBasinSideSlope,    &kBaseElevation,
    &kTopElevation,       &kStormDepth,        &kLatitude,          &kLongitude,
    &kSiteElevation,      &kRecessionLimb,     &kStormDuration,     &kElevation,
    &kFlowPathLength,     &kFlowPathManningsN, &kShallowFlowK,      &kTwoYearRainfall,
    &kStorageVolume,      &kStorageArea,       &kStructureSize,     &kStructureCoefficient,
    &kStructureManningsN, &kStructureSlope,
};

}  // namespace HydrologyRanges
