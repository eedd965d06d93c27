// The units the riprap structures' values are shown in: the grids show them, and the
// ranges of the values are measured in them.
#pragma once

#include "core/DisplayUnit.h"

namespace RiprapUnits {

inline constexpr DisplayUnit kNone{"", "", "", ""};
inline constexpr DisplayUnit kLength{"ft", "m", "ft", "m"};
inline constexpr DisplayUnit kSmallLength{"in", "mm", "in", "mm"};
inline constexpr DisplayUnit kVelocity{"ft/s", "m/s", "ft/s", "m/s"};
inline constexpr DisplayUnit kFlow{"cfs", "cms", "cfs", "cms"};
inline constexpr DisplayUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};
inline constexpr DisplayUnit kSlope{"ft/ft", "m/m", "", ""};
inline constexpr DisplayUnit kBankAngle{"H:V (_:1)", "H:V (_:1)", "", ""};
// Discharge per unit width converts as ft²/s.
inline constexpr DisplayUnit kUnitDischarge{"cfs/ft", "cms/m", "ft^2", "m^2"};
inline constexpr DisplayUnit kWeirCoeff{"", "", "eWeir", "mWeir"};
inline constexpr DisplayUnit kDegrees{"degrees", "degrees", "", ""};

}  // namespace RiprapUnits
