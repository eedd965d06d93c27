#include <memory>

#include "CalculatorRegistry.h"
#include "channel/CurbCalcs.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
  ZovCalcs::RegisterCalculatorType({ZovCalcs::CURB, "CURBCALC", "ENDCURBCALC",
                                    "Curb and Gutter Analysis",
                                    [] { return std::make_unique<CurbCalcs::ECurbCalcs>(); }});
}
