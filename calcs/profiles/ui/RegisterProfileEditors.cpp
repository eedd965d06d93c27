#include "calcs/profiles/ui/RegisterProfileEditors.h"

#include "report/sections/ProfileReportSection.h"

void RegisterProfileEditors() {
  Report::RegisterProfileReportSection();
}
