#include "EditorRegistry.h"
#include "ZovCalcs.h"
#include "channel/ui/DlgChannelCalculations.h"
#include "channel/ui/DlgWeirCalculator.h"
#include "ui/ReportGeneratorDlg.h"

// Each analysis dialog adds its entry here as it joins the program.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterEditor(ZovCalcs::CHANNEL, {EditChannelCalc, EditChannelInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::WEIR, {EditWeirCalc, EditWeirCalcInBatch});
  KorvaneEditors::RegisterReportGenerator(Report::RunReportGenerator);
}
