/*
 * Hands the profile editor, the import and export commands and the report section to their
 * registries, so callers need not depend on these dialogs.
 */
#include "calcs/profiles/ui/RegisterProfileEditors.h"

#include "calcs/profiles/ui/DlgKrvProfile.h"
#include "calcs/profiles/ui/ProfileFileCommands.h"
#include "kit/EditorRegistry.h"
#include "report/sections/ProfileReportSection.h"

void RegisterProfileEditors() {
  KorvaneEditors::RegisterProfileEditor(EditProfiles);
  KorvaneEditors::RegisterProfileImporter(ImportProfileFile);
  KorvaneEditors::RegisterProfileExporter(ExportProfileFile);
  Report::RegisterProfileReportSection();
}
