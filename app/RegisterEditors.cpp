#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/channel/ui/DlgNoSlopeInlet.h"
#include "calcs/channel/ui/DlgWeirCalculator.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "report/ui/ReportGeneratorDlg.h"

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
