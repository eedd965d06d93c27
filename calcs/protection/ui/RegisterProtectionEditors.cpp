#include "calcs/protection/ui/RegisterProtectionEditors.h"

#include "report/sections/LiningReportSection.h"

void RegisterProtectionEditors() {
  Report::RegisterLiningReportSection();
}
