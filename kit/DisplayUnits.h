// Values that an analysis dialog shows in the project's unit system while the
// calculator keeps them in U.S. customary units: the common units and the conversion
// both ways.
#pragma once

#include <string>

#include "core/DisplayUnit.h"

class CEditTavikFloat;

// Whether the project shows SI.
bool ShowsSI();
// The unit text of the project's system.
std::string ShownUnits(const DisplayUnit& unit);
// A stored (U.S. customary) value as shown, and a shown value as stored.
double ToShown(double stored, const DisplayUnit& unit);
double ToStored(double shown, const DisplayUnit& unit);

// A number box shows the stored value converted, with the precision (-1: automatic).
void ShowInBox(CEditTavikFloat& box, double stored, const DisplayUnit& unit, int precision);
// A read-only box is drawn on its window's colour, so that it reads as a result.
void SetBoxReadOnly(CEditTavikFloat& box, bool readOnly);
