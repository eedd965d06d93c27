#include "calcs/hydrology/ui/EditRationalInBatch.h"

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using RationalCalcs::ERationalCalcs;

constexpr int kTimeOfConcentrationKind = 2;

// The time of concentration dialog on the copy's record. NOAA Atlas 2 data give the
// sheet flow its 2-year 24-hour depth when it has none.
bool EditTimeOfConcentration(ERationalCalcs& copy) {
  IDFCalcs::EIDFCalcs& idf = copy.m_idfCalc;
  double& p2 = idf.m_timeOfConcentration.m_sheetFlow.m_p2;  // in
  const double noaaDepth = idf.m_idfInput.m_var[1];         // VAR2, in
  if (idf.m_idfInput.m_dataType == IDFInputCalcs::NOAAATLAS2 && noaaDepth > 0.0 && p2 == 0.0) {
    p2 = noaaDepth;
  }
  RationalDlg::TimeDlg::CDlgTimeOfConcentration dialog;
  dialog.SetRecord(idf.m_timeOfConcentration);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  idf.m_timeOfConcentration = dialog.Record();
  idf.UpdateTimeOfConcentration();
  copy.m_timeOfConc = idf.GetTimeOfConcentration();
  idf.m_timeConc = copy.m_timeOfConc;
  // The saved flow always belongs to the inputs saved with it.
  copy.Compute();
  return true;
}

}  // namespace

bool EditRationalInBatch(int index, int dialogKind) {
  using KorvaneProject::EKorvaneProject;
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  if (rational == nullptr) {
    return false;
  }
  if (dialogKind != kTimeOfConcentrationKind) {
    ZovCalcs::ShowMessageBox("The analysis \"" + rational->GetName() +
                             "\" cannot be opened in a dialog by this version.");
    return false;
  }
  ERationalCalcs copy = *rational;
  if (!EditTimeOfConcentration(copy)) {
    return false;
  }
  *rational = copy;
  return true;
}
