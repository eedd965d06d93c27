// The physical ranges of the channel area's inputs (channel, weir, curb and gutter, ditch
// and horizontal-grade inlets), in stored units: the dialogs refuse a typed value outside them, the
// block readers note a value read outside them, and the input checks refuse to compute with one.
#pragma once

#include "core/ValueRange.h"

namespace ChannelRanges {

using ValueRanges::ValueRange;

// A channel: more than the largest river carries, a depth no section reaches.
inline constexpr ValueRange kChannelFlow{"Flow", 0.0, 1e7, DisplayUnits::kFlow};
inline constexpr ValueRange kChannelDepth{"Depth", 0.0, 1000.0, DisplayUnits::kLength};
// A drop inlet's ditch takes the channel's flow or depth under its own fields' names.
inline constexpr ValueRange kDitchFlow{"Design flow", kChannelFlow.minimum, kChannelFlow.maximum,
                                       DisplayUnits::kFlow};
inline constexpr ValueRange kDitchDepth{"Design depth", kChannelDepth.minimum,
                                        kChannelDepth.maximum, DisplayUnits::kLength};
// A slope of any ground or pavement, up to a face far steeper than 45 degrees (a gutter's
// cross-slope may reach 10).
inline constexpr double kMaxSlope = 10.0;
inline constexpr ValueRange kChannelSlope{"Longitudinal slope", 0.0, kMaxSlope,
                                          DisplayUnits::kSlope, true};
inline constexpr ValueRange kChannelWidth{"Channel width", 0.0, 100000.0, DisplayUnits::kLength};
// A pipe's, a box's or an elliptical pipe's opening: as large as a culvert's (a 100-ft
// structural plate arch).
inline constexpr double kMaxOpening = 100.0;
inline constexpr ValueRange kPipeDiameter{"Pipe diameter", 0.0, kMaxOpening, DisplayUnits::kLength};
inline constexpr ValueRange kSpan{"Span", 0.0, kMaxOpening, DisplayUnits::kLength};
inline constexpr ValueRange kRise{"Rise", 0.0, kMaxOpening, DisplayUnits::kLength};
inline constexpr ValueRange kSideSlope{"Side slope (H:1V)", 0.0, 1000.0};
// Manning's n of any surface: the roughest a design enters is about 0.8 (sheet flow through
// woods with dense underbrush), and tall grass at a trickle settles near 1.5 (the lining hands
// its n to its channel); 10 lies far beyond both.
inline constexpr double kMaxManningsN = 10.0;
inline constexpr ValueRange kChannelManningsN{"Manning's roughness", 0.0, kMaxManningsN};

// A weir: a crest as long as a road that overtops for miles; no weir flows without a
// length or a coefficient, so neither may be 0.
inline constexpr ValueRange kWeirLength{"Weir length", 0.0, 100000.0, DisplayUnits::kLength, true};
inline constexpr ValueRange kWeirCoefficient{"Weir coefficient", 0.0, 20.0,
                                             DisplayUnits::kWeirCoefficient, true};
inline constexpr ValueRange kWeirHead{"Head", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kWeirFlow{"Flow", 0.0, 1e7, DisplayUnits::kFlow};

inline constexpr ValueRange kCurbLongSlope{"Longitudinal slope of road", 0.0, kMaxSlope,
                                           DisplayUnits::kSlope, true};
inline constexpr ValueRange kCurbPavementSlope{"Cross-slope of pavement", 0.0, kMaxSlope,
                                               DisplayUnits::kSlope, true};
inline constexpr ValueRange kCurbGutterSlope{"Cross-slope of gutter", 0.0, kMaxSlope,
                                             DisplayUnits::kSlope, true};
inline constexpr ValueRange kCurbManningsN{"Manning's roughness", 0.0, kMaxManningsN,
                                           DisplayUnits::kNone, true};
inline constexpr ValueRange kCurbGutterWidth{"Gutter width", 0.0, 100.0, DisplayUnits::kLength,
                                             true};
inline constexpr ValueRange kCurbFlow{"Design flow", 0.0, 1e7, DisplayUnits::kFlow};
inline constexpr ValueRange kCurbSpread{"Width of spread", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kPercentClogging{"Percent clogging", 0.0, 100.0,
                                             DisplayUnits::kPercent};
inline constexpr ValueRange kGrateWidth{"Grate width", 0.0, 100.0, DisplayUnits::kLength};
inline constexpr ValueRange kGrateLength{"Grate length", 0.0, 100.0, DisplayUnits::kLength};
inline constexpr ValueRange kCurbInletLength{"Length of inlet", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kCurbOpeningHeight{"Curb opening height", 0.0, 120.0,
                                               DisplayUnits::kSmallLength};
inline constexpr ValueRange kCurbLocalDepression{"Local depression", 0.0, 120.0,
                                                 DisplayUnits::kSmallLength};

inline constexpr ValueRange kDistanceToBlock{"Distance from the grate to the channel block", 0.0,
                                             1000.0, DisplayUnits::kLength};

// The horizontal-grade inlet: 0 stands for a value not entered.
inline constexpr ValueRange kNoSlopeRunoffC{"Runoff coefficient", 0.0, 1.0, DisplayUnits::kNone,
                                            true};
inline constexpr ValueRange kNoSlopeIntensity{"Rainfall intensity", 0.0, 100.0,
                                              DisplayUnits::kIntensity, true};
inline constexpr ValueRange kNoSlopeRoadwayWidth{"Width of roadway", 0.0, 1000.0,
                                                 DisplayUnits::kLength, true};
inline constexpr ValueRange kNoSlopeCrossSlope{"Cross slope of roadway", 0.0, kMaxSlope,
                                               DisplayUnits::kSlope, true};
inline constexpr ValueRange kNoSlopeManningsN{"Manning's roughness", 0.0, kMaxManningsN,
                                              DisplayUnits::kNone, true};
inline constexpr ValueRange kNoSlopeTopWidth{"Allowable top width", 0.0, 1000.0,
                                             DisplayUnits::kLength, true};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kChannelFlow,
    &kChannelDepth,
    &kDitchFlow,
    &kDitchDepth,
    &kChannelSlope,
    &kChannelWidth,
    &kPipeDiameter,
    &kSpan,
    &kRise,
    &kSideSlope,
    &kChannelManningsN,
    &kWeirLength,
    &kWeirCoefficient,
    &kWeirHead,
    &kWeirFlow,
    &kCurbLongSlope,
    &kCurbPavementSlope,
    &kCurbGutterSlope,
    &kCurbManningsN,
    &kCurbGutterWidth,
    &kCurbFlow,
    &kCurbSpread,
    &kPercentClogging,
    &kGrateWidth,
    &kGrateLength,
    &kCurbInletLength,
    &kCurbOpeningHeight,
    &kCurbLocalDepression,
    &kDistanceToBlock,
    &kNoSlopeRunoffC,
    &kNoSlopeIntensity,
    &kNoSlopeRoadwayWidth,
    &kNoSlopeCrossSlope,
    &kNoSlopeManningsN,
    &kNoSlopeTopWidth,
};

}  // namespace ChannelRanges
