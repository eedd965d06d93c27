/*
 * Fills the registries from nothing: both tables are cleared first, then the calculation areas add
 * their entries, and last come the two commands that belong to the whole project. The clears must
 * stay ahead of the registrations, or they would discard what the areas had added.
 */
#include "app/RegisterEditors.h"

#include "calcs/assessment/ui/RegisterAssessmentEditors.h"
#include "calcs/channel/ui/RegisterChannelEditors.h"
#include "calcs/gradation/ui/RegisterGradationEditors.h"
#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"
#include "calcs/profiles/ui/RegisterProfileEditors.h"
#include "calcs/protection/ui/RegisterProtectionEditors.h"
#include "calcs/scour/ui/RegisterScourEditors.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "report/ReportSections.h"
#include "report/ui/ReportGeneratorDlg.h"

// Each area registers its own dialogs and sections; a new calculator touches only its
// area.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  Report::ClearSectionWriters();
  RegisterChannelEditors();
  RegisterHydrologyEditors();
  RegisterProtectionEditors();
  RegisterScourEditors();
  RegisterAssessmentEditors();
  RegisterGradationEditors();
  RegisterProfileEditors();
  // The project's series are looked up when the editor is run, not at registration.
  KorvaneEditors::RegisterSeriesEditor(
      [] { return EditXYSeries(KorvaneProject::EKorvaneProject::ProjectSeries()); });
  KorvaneEditors::RegisterReportGenerator(Report::RunReportGenerator);
}
