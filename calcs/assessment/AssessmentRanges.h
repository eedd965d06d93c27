// The physical ranges of a culvert assessment's entered numbers, in stored units: the
// assessment dialog refuses a typed value outside them, the record's readers note a value
// read outside them, and the decision walk refuses to run with one. The bounds hold any
// culvert built: the widest multi-cell boxes, the longest barrels under the deepest fills.
#pragma once

#include "core/ValueRange.h"

namespace AssessmentRanges {

using ValueRanges::ValueRange;

inline constexpr DisplayUnit kBarrelSize{"in", "cm", "in", "cm"};
inline constexpr DisplayUnit kDegrees{"deg", "deg", "", ""};
inline constexpr DisplayUnit kVelocity{"ft/s", "m/s", "ft", "m"};

// A label of the surveyor's GPS unit: a whole number, never negative.
inline constexpr ValueRange kWaypoint{"GPS road CL waypoint number", 0.0, 999999999.0};
inline constexpr ValueRange kBarrelCount{"No. of barrels", 1.0, 100.0};
// Up to 19 miles; a length of 0 stands for none entered yet.
inline constexpr ValueRange kBarrelLength{"Barrel length", 0.0, 100000.0, DisplayUnits::kLength,
                                          true};
inline constexpr ValueRange kSkew{"Skew", -90.0, 90.0, kDegrees};
inline constexpr ValueRange kUpstreamCover{"Upstream cover", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kDownstreamCover{"Downstream cover", 0.0, 1000.0,
                                             DisplayUnits::kLength};
// Up to a 100-ft structural plate arch; a size of 0 stands for none entered yet.
inline constexpr ValueRange kSpan{"Span", 0.0, 1200.0, kBarrelSize, true};
inline constexpr ValueRange kRise{"Rise", 0.0, 1200.0, kBarrelSize, true};
inline constexpr ValueRange kDiameter{"Diameter", 0.0, 1200.0, kBarrelSize, true};
inline constexpr ValueRange kWaterDepth{"Water depth", 0.0, 1000.0, DisplayUnits::kLength};
inline constexpr ValueRange kFlowVelocity{"Flow velocity", 0.0, 100.0, kVelocity};

// Every range of the table, for the checks that hold across the tables.
inline constexpr const ValueRange* kAllRanges[] = {
    &kWaypoint, &kBarrelCount, &kBarrelLength, &kSkew,       &kUpstreamCover, &kDownstreamCover,
    &kSpan,     &kRise,        &kDiameter,     &kWaterDepth, &kFlowVelocity,
};

}  // namespace AssessmentRanges
