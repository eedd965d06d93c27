#include "calcs/gradation/ui/RegisterGradationEditors.h"

#include "calcs/gradation/ui/DlgWolmanCount.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/GradationReportSection.h"

void RegisterGradationEditors() {
  KorvaneEditors::RegisterEditor(ZovCalcs::WOLMANCOUNT,
                                 {EditWolmanCountCalc, EditWolmanCountInBatch});
  Report::RegisterGradationReportSection();
}
