// A quantity's units as the user sees them while the calculators keep U.S. customary
// values: the unit texts of both systems and the labels the unit converter knows them by;
// the common ones.
#pragma once

struct DisplayUnit {
  const char* usText;     // shown in U.S. customary units ("sq ft")
  const char* siText;     // shown in SI ("m^2")
  const char* usConvert;  // the converter's labels ("ft2", "m2"); empty: not converted
  const char* siConvert;
};

namespace DisplayUnits {
inline constexpr DisplayUnit kNone{"", "", "", ""};
inline constexpr DisplayUnit kLength{"ft", "m", "ft", "m"};
inline constexpr DisplayUnit kArea{"sq ft", "m^2", "ft2", "m2"};
// Velocities convert through their length part.
inline constexpr DisplayUnit kVelocity{"ft/s", "m/s", "ft", "m"};
inline constexpr DisplayUnit kFlow{"cfs", "cms", "cfs", "cms"};
inline constexpr DisplayUnit kLandArea{"acres", "hectares", "ac", "ha"};
// Rainfall intensities convert through their length part.
inline constexpr DisplayUnit kIntensity{"in/hr", "mm/hr", "in", "mm"};
inline constexpr DisplayUnit kSlope{"ft/ft", "m/m", "", ""};
// A side slope as horizontal run per unit rise, the same in both systems.
inline constexpr DisplayUnit kHorizontalToVertical{"H:V", "H:V", "", ""};
// A channel's side slope, as its rows and its lines say it.
inline constexpr DisplayUnit kSideSlope{"H : 1V", "H : 1V", "", ""};
inline constexpr DisplayUnit kShear{"lb/ft^2", "N/m^2", "ppsf", "Npsm"};
inline constexpr DisplayUnit kSmallLength{"in", "mm", "in", "mm"};
inline constexpr DisplayUnit kPercent{"%", "%", "", ""};
inline constexpr DisplayUnit kDegrees{"degrees", "degrees", "", ""};
inline constexpr DisplayUnit kMinutes{"min", "min", "", ""};
// Discharge per unit width converts as ft^2/s.
inline constexpr DisplayUnit kUnitDischarge{"cfs/ft", "cms/m", "ft2", "m2"};
// Weir coefficients: the SI one gives m^3/s from lengths in m.
inline constexpr DisplayUnit kWeirCoefficient{"", "", "eWeir", "mWeir"};
}  // namespace DisplayUnits

// What one U.S. customary unit of the quantity is in SI (0.3048 for ft to m); 1 where the unit
// is not converted.
double SIFactorOf(const DisplayUnit& unit);

// The decimals a value shows in SI: its declared SI decimals, and more where a unit that many
// times smaller would show fewer significant digits than the U.S. form (two more for cfs shown
// in m^3/s, one more for ft shown in m); never fewer than declared. Labelled results and table
// columns alike.
//   usDecimals: the U.S. form's; siDecimals: the declared SI form's; factor: one U.S. unit in SI.
int DecimalsInSI(int usDecimals, int siDecimals, double factor);
// The same of a value of the unit.
int DecimalsInSI(int usDecimals, int siDecimals, const DisplayUnit& unit);
// The decimals of a table's column of the unit, in the dialog and on paper: its own in U.S.
// units; in SI as many, and more where the SI unit is much smaller.
int ColumnDecimals(int decimals, const DisplayUnit& unit, bool si);
