/*
 * Registers EBridgeScourCalc as the calculator class behind the BRIDGESCOUR kind.
 */
#include "calcs/scour/RegisterScourCalculators.h"

#include "calcs/scour/BridgeScourCalc.h"
#include "core/CalculatorRegistry.h"

void RegisterScourCalculators() {
  ZovCalcs::RegisterFactory<BridgeScour::EBridgeScourCalc>(ZovCalcs::BRIDGESCOUR);
}
