// One row of an analysis's results table as a dialog shows it: the parameter, its value
// already as text in the unit system shown, the unit, and whether the row stands out
// (a value the designer must look at). Calculators fill them; dialogs only show them.
#pragma once

#include <string>

#include "core/DisplayUnit.h"
#include "core/ShownQuantity.h"

namespace ZovCalcs {

struct EResultRow {
  std::string parameter;
  std::string value;
  std::string unit;
  bool bold = false;
};

// A result's unit in both systems and the unit converter's labels for it; the results
// tables write areas as "ft^2", so they keep constants of their own.
using EResultUnit = DisplayUnit;

namespace ResultUnits {
inline constexpr EResultUnit kFlow{"cfs", "cms", "cfs", "cms"};
// Velocities convert through their length part.
inline constexpr EResultUnit kVelocity{"ft/s", "m/s", "ft", "m"};
inline constexpr EResultUnit kLength{"ft", "m", "ft", "m"};
inline constexpr EResultUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};
}  // namespace ResultUnits

// A stored (U.S. customary) value with three decimals, converted to SI when si is set.
EResultRow ValueResultRow(const std::string& parameter, double value, const EResultUnit& unit,
                          bool si, bool bold = false);
// A fraction or ratio with three decimals and no unit; never converted.
EResultRow RatioResultRow(const std::string& parameter, double value);
// The row of a declared result as its dialog row shows it (KeywordCards::DialogRow).
EResultRow DeclaredResultRow(const KeywordCards::ShownQuantity& result, bool bold = false);

}  // namespace ZovCalcs
