#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"

#include "report/sections/DetentionReportSection.h"

void RegisterHydrologyEditors() {
  Report::RegisterDetentionReportSection();
}
