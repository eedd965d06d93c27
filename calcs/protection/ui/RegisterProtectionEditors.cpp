/*
 * Registers the editors of the lining and riprap analyses and their report sections. Each analysis
 * type gets its direct editor first and its batch editor second, so both must be registered
 * together.
 */
#include "calcs/protection/ui/RegisterProtectionEditors.h"

#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/EditRiprapInBatch.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/LiningReportSection.h"
#include "report/sections/RiprapReportSection.h"

void RegisterProtectionEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::LINING, {EditLiningCalc, EditLiningInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::RIPRAP, {EditRiprapCalc, EditRiprapInBatch});
  Report::RegisterLiningReportSection();
  Report::RegisterRiprapReportSection();
}
