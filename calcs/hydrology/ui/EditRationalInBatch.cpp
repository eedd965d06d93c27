#include "calcs/hydrology/ui/EditRationalInBatch.h"

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using RationalCalcs::ERationalCalcs;

constexpr int kIDFKind = 1;
constexpr int kTimeOfConcentrationKind = 2;

// The copy takes the record's time of concentration in use, then is computed: the saved
// flow always belongs to the inputs saved with it.
void TakeTimeOfConcentrationAndCompute(ERationalCalcs& copy) {
  IDFCalcs::EIDFCalcs& idf = copy.m_idfCalc;
  copy.m_timeOfConc = idf.GetTimeOfConcentration();
  idf.m_timeConc = copy.m_timeOfConc;
  copy.Compute();
}

bool EditTimeOfConcentration(ERationalCalcs& copy) {
  if (!RunTimeOfConcentrationDialog(copy.m_idfCalc)) {
    return false;
  }
  TakeTimeOfConcentrationAndCompute(copy);
  return true;
}

// As the rational dialog's IDF button with OK: the intensity comes from the IDF curves
// from now on.
bool EditIDF(ERationalCalcs& copy) {
  RationalDlg::IDFDlg::CDlgIDFRational dialog;
  IDFCalcs::EIDFCalcs idf = copy.m_idfCalc;
  idf.m_rainfallI = copy.m_intensity;
  idf.m_timeConc = copy.m_timeOfConc;
  dialog.SetRecord(idf);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  copy.m_idfCalc = dialog.Record();
  copy.m_intensity = copy.m_idfCalc.m_rainfallI;
  copy.m_idfCalc.m_timeSpecIDF = true;
  copy.m_useIDFCalc = true;
  TakeTimeOfConcentrationAndCompute(copy);
  return true;
}

}  // namespace

bool EditRationalInBatch(int index, int dialogKind) {
  using KorvaneProject::EKorvaneProject;
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  if (rational == nullptr) {
    return false;
  }
  if (dialogKind != kIDFKind && dialogKind != kTimeOfConcentrationKind) {
    ZovCalcs::ShowMessageBox("The analysis \"" + rational->GetName() +
                             "\" cannot be opened in a dialog by this version.");
    return false;
  }
  ERationalCalcs copy = *rational;
  const bool ok = dialogKind == kIDFKind ? EditIDF(copy) : EditTimeOfConcentration(copy);
  if (!ok) {
    return false;
  }
  *rational = copy;
  return true;
}
