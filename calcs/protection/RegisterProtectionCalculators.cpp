/*
 * Pairs each calculator kind with the class its factory creates, so kind and type must match in
 * every call.
 */
#include "calcs/protection/RegisterProtectionCalculators.h"

#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/CalculatorRegistry.h"

void RegisterProtectionCalculators() {
  ZovCalcs::RegisterFactory<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
  ZovCalcs::RegisterFactory<RiprapCalcs::ERiprapCalcs>(ZovCalcs::RIPRAP);
}
