#include "calcs/assessment/ui/RegisterAssessmentEditors.h"

#include "report/sections/CulvertAssessmentReportSection.h"

void RegisterAssessmentEditors() {
  Report::RegisterCulvertAssessmentReportSection();
}
