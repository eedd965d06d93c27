/*
 * Ties the kind WOLMANCOUNT to a factory for EWolmanCountCalcs when called, not at static
 * initialisation.
 */
#include "calcs/gradation/RegisterGradationCalculators.h"

#include "calcs/gradation/WolmanCountCalcs.h"
#include "core/CalculatorRegistry.h"

void RegisterGradationCalculators() {
  ZovCalcs::RegisterFactory<WolmanCountCalcs::EWolmanCountCalcs>(ZovCalcs::WOLMANCOUNT);
}
