#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"

#include "report/sections/DetentionReportSection.h"
#include "report/sections/RationalReportSection.h"

void RegisterHydrologyEditors() {
  Report::RegisterRationalReportSection();
  Report::RegisterDetentionReportSection();
}
