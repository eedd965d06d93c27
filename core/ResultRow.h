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

// The unit of an area as the results tables write it ("ft^2").
namespace ResultUnits {
inline constexpr DisplayUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};
}  // namespace ResultUnits

// The row of a declared result as its dialog row shows it (KeywordCards::DialogRow).
EResultRow DeclaredResultRow(const KeywordCards::ShownQuantity& result, bool bold = false);

}  // namespace ZovCalcs
