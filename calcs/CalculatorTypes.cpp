#include "CalculatorRegistry.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
}
