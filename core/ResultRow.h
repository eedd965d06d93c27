// One row of an analysis's results table as a dialog shows it: the parameter, its value
// already as text in the unit system shown, the unit, and whether the row stands out
// (a value the designer must look at). Calculators fill them; dialogs only show them.
#pragma once

#include <string>

namespace ZovCalcs {

struct EResultRow {
  std::string parameter;
  std::string value;
  std::string unit;
  bool bold = false;
};

}  // namespace ZovCalcs
