/*
 * Ties the culvert assessment kind to its calculator class in the registry of calculator
 * factories.
 */
#include "calcs/assessment/RegisterAssessmentCalculators.h"

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "core/CalculatorRegistry.h"

void RegisterAssessmentCalculators() {
  ZovCalcs::RegisterFactory<culvert_assessment::ECulvertAssessmentCalc>(
      ZovCalcs::CULVERTASSESSMENT);
}
