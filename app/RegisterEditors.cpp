#include "DlgXYSeries.h"
#include "EditorRegistry.h"
#include "KorvaneProject.h"
#include "ZovCalcs.h"
#include "channel/ui/DlgNoSlopeInlet.h"

// Each analysis dialog adds its entry here as it joins the program.
void RegisterEditors() {
  KorvaneEditors::ClearEditors();
  KorvaneEditors::RegisterEditor(
      ZovCalcs::NOSLOPE,
      {[](int index, QWidget* parent) { return EditNoSlopeCalc(index, parent); }, {}});
  KorvaneEditors::RegisterSeriesEditor(
      [] { return EditXYSeries(KorvaneProject::EKorvaneProject::ProjectSeries()); });
}
