#include "calcs/profiles/ui/RegisterProfileEditors.h"

#include "calcs/profiles/ui/DlgKrvProfile.h"
#include "kit/EditorRegistry.h"
#include "report/sections/ProfileReportSection.h"

void RegisterProfileEditors() {
  KorvaneEditors::RegisterProfileEditor(EditProfiles);
  Report::RegisterProfileReportSection();
}
