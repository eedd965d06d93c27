/*
 * Adds the culvert assessment's editor and its report section to the registries that the program
 * shares, so it must run before either is looked up there.
 */
#include "calcs/assessment/ui/RegisterAssessmentEditors.h"

#include "calcs/assessment/ui/DlgCulvertAssessment.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "report/sections/CulvertAssessmentReportSection.h"

void RegisterAssessmentEditors() {
  // No batch dialog: "open_dlg" on an assessment shows nothing.
  KorvaneEditors::RegisterEditor(
      ZovCalcs::CULVERTASSESSMENT,
      {[](int index, QWidget* parent) { return EditCulvertAssessmentCalc(index, parent); }, {}});
  Report::RegisterCulvertAssessmentReportSection();
}
