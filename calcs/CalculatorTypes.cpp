#include "CalculatorRegistry.h"
#include "hydrology/RationalCalcs.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
  ZovCalcs::RegisterCalculatorType(
      {ZovCalcs::RATIONAL, "RATIONALCALC", "ENDRATIONALCALC", "Rational Method Analysis",
       [] { return std::make_unique<RationalCalcs::ERationalCalcs>(); }});
}
