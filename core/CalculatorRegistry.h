// The calculator types that this build knows. Registration is explicit (one
// RegisterCalculatorTypes() call from main() and from test fixtures), never by static
// initialisers, which a static library would drop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ZovCalcs.h"

namespace ZovCalcs {

struct CalculatorTypeEntry {
  int typeId = -1;
  std::string blockKeyword;  // the keyword that opens the calculator's block
  std::string endKeyword;    // the keyword that closes it
  std::string defaultName;
  std::function<std::unique_ptr<EZovCalcs>()> factory;
};

// Adds the entry, replacing an earlier entry of the same type id.
void RegisterCalculatorType(CalculatorTypeEntry entry);
// Forgets every registered type.
void ClearCalculatorTypes();

// The entry of a type id, or of a block keyword (in any letter case); null when the
// type is not registered.
const CalculatorTypeEntry* FindCalculatorType(int typeId);
const CalculatorTypeEntry* FindCalculatorTypeByKeyword(const std::string& blockKeyword);

}  // namespace ZovCalcs

// Registers every calculator type of the program (defined with the calculators).
void RegisterCalculatorTypes();
