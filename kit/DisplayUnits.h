// Values that an analysis dialog shows in the project's unit system while the
// calculator keeps them in U.S. customary units: the unit texts of both systems, the
// labels the unit converter knows them by, and the conversion both ways.
#pragma once

#include <string>

class CEditTavikFloat;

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
inline constexpr DisplayUnit kVelocity{"fps", "m/s", "ft", "m"};
inline constexpr DisplayUnit kFlow{"cfs", "cms", "cfs", "cms"};
inline constexpr DisplayUnit kLandArea{"acres", "hectares", "ac", "ha"};
// Rainfall intensities convert through their length part.
inline constexpr DisplayUnit kIntensity{"in/hr", "mm/hr", "in", "mm"};
inline constexpr DisplayUnit kSlope{"ft/ft", "m/m", "", ""};
inline constexpr DisplayUnit kShear{"lb/ft^2", "N/m^2", "ppsf", "Npsm"};
}  // namespace DisplayUnits

// Whether the project shows SI.
bool ShowsSI();
// The unit text of the project's system.
std::string ShownUnits(const DisplayUnit& unit);
// A stored (U.S. customary) value as shown, and a shown value as stored.
double ToShown(double stored, const DisplayUnit& unit);
double ToStored(double shown, const DisplayUnit& unit);

// A number box shows the stored value converted, with the precision (-1: automatic).
void ShowInBox(CEditTavikFloat& box, double stored, const DisplayUnit& unit, int precision);
// The number at the start of the box's text (0 when none), converted to stored units.
double ReadFromBox(const CEditTavikFloat& box, const DisplayUnit& unit);
// A read-only box is drawn on its window's colour, so that it reads as a result.
void SetBoxReadOnly(CEditTavikFloat& box, bool readOnly);
