#include "calcs/gradation/ui/RegisterGradationEditors.h"

#include "report/sections/GradationReportSection.h"

void RegisterGradationEditors() {
  Report::RegisterGradationReportSection();
}
