#include "CalculatorRegistry.h"
#include "scour/BridgeScourCalc.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
  ZovCalcs::RegisterCalculatorType(
      {ZovCalcs::BRIDGESCOUR, "BRIDGESCOURCALC", "ENDBRIDGESCOURCALC", "Bridge Scour Analysis",
       [] { return std::make_unique<BridgeScour::EBridgeScourCalc>(); }});
}
