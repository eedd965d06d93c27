/*
 * Refills the calculator registry from empty, area by area; programs such as the project and
 * report benchmarks run it before they open or add analyses.
 */
#include "calcs/assessment/RegisterAssessmentCalculators.h"
#include "calcs/channel/RegisterChannelCalculators.h"
#include "calcs/gradation/RegisterGradationCalculators.h"
#include "calcs/hydrology/RegisterHydrologyCalculators.h"
#include "calcs/profiles/RegisterProfiles.h"
#include "calcs/protection/RegisterProtectionCalculators.h"
#include "calcs/scour/RegisterScourCalculators.h"
#include "core/CalculatorRegistry.h"

// Each area registers its own kinds; a new calculator touches only its area.
void RegisterCalculatorTypes() {
  // Emptying first lets it run again in one process, as the project benchmark does.
  ZovCalcs::ClearCalculatorTypes();
  RegisterChannelCalculators();
  RegisterHydrologyCalculators();
  RegisterProtectionCalculators();
  RegisterScourCalculators();
  RegisterAssessmentCalculators();
  RegisterGradationCalculators();
  RegisterProfiles();
}
