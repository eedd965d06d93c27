#include "DlgXYSeries.h"
#include "EditorRegistry.h"
#include "KorvaneProject.h"
#include "ZovCalcs.h"
#include "channel/ui/DlgChannelCalculations.h"
#include "channel/ui/DlgNoSlopeInlet.h"
#include "channel/ui/DlgWeirCalculator.h"
#include "ui/ReportGeneratorDlg.h"

// Each analysis dialog adds its entry here as it joins the program.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterEditor(ZovCalcs::CHANNEL, {EditChannelCalc, EditChannelInBatch});
  KorvaneEditors::RegisterEditor(ZovCalcs::WEIR, {EditWeirCalc, EditWeirCalcInBatch});
  KorvaneEditors::RegisterEditor(
      ZovCalcs::NOSLOPE,
      {[](int index, QWidget* parent) { return EditNoSlopeCalc(index, parent); }, {}});
  KorvaneEditors::RegisterSeriesEditor(
      [] { return EditXYSeries(KorvaneProject::EKorvaneProject::ProjectSeries()); });
  KorvaneEditors::RegisterReportGenerator(Report::RunReportGenerator);
}
