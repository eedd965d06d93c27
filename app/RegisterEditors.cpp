#include "EditorRegistry.h"
#include "ui/ReportGeneratorDlg.h"

// Each analysis dialog adds its entry here as it joins the program.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterReportGenerator(Report::RunReportGenerator);
}
