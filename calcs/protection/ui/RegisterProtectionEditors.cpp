#include "calcs/protection/ui/RegisterProtectionEditors.h"

#include "calcs/protection/ui/DlgLining.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/LiningReportSection.h"
#include "report/sections/RiprapReportSection.h"

void RegisterProtectionEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::LINING, {EditLiningCalc, EditLiningInBatch});
  Report::RegisterLiningReportSection();
  Report::RegisterRiprapReportSection();
}
