/*
 * Pairs the detention and rational kind ids with their calculator classes, so the registry can
 * create either by id.
 */
#include "calcs/hydrology/RegisterHydrologyCalculators.h"

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/CalculatorRegistry.h"

void RegisterHydrologyCalculators() {
  ZovCalcs::RegisterFactory<DetentionCalcs::EDetentionCalcs>(ZovCalcs::DETENTION);
  ZovCalcs::RegisterFactory<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL);
}
