// The units the riprap structures' values are shown in: the grids show them, and the
// ranges of the values are measured in them.
#pragma once

#include "core/DisplayUnit.h"

namespace RiprapUnits {

using DisplayUnits::kDegrees;
using DisplayUnits::kFlow;
using DisplayUnits::kLength;
using DisplayUnits::kNone;
using DisplayUnits::kPercent;
using DisplayUnits::kSlope;
using DisplayUnits::kSmallLength;
using DisplayUnits::kUnitDischarge;
using DisplayUnits::kWeirCoefficient;
// Riprap's own texts for these.
inline constexpr DisplayUnit kVelocity{"ft/s", "m/s", "ft/s", "m/s"};
inline constexpr DisplayUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};
// A stone's unit weight and its weight, as the wave attack gives them.
inline constexpr DisplayUnit kUnitWeight{"lb/ft^3", "N/m^3", "lb/ft^3", "N/m^3"};
inline constexpr DisplayUnit kStoneWeight{"lb", "kg", "lb", "kg"};
inline constexpr DisplayUnit kSeconds{"s", "s", "", ""};
// A horizontal-to-vertical ratio, its words following the number as the report prints them:
// "2.000:1 (H:V)".
inline constexpr DisplayUnit kRatio{":1 (H:V)", ":1 (H:V)", "", ""};

}  // namespace RiprapUnits
