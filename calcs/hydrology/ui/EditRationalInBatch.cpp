#include "calcs/hydrology/ui/EditRationalInBatch.h"

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgRationalCalculations.h"
#include "calcs/hydrology/ui/RunRationalIDFDialog.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using RationalCalcs::ERationalCalcs;

constexpr int kAnalysisKind = 0;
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
  // As the rational dialog computes before it opens: a final solution that no longer
  // holds is named and shown as none.
  copy.Calculate(false);
  if (!RunTimeOfConcentrationDialog(copy.m_idfCalc)) {
    return false;
  }
  TakeTimeOfConcentrationAndCompute(copy);
  return true;
}

// As the rational dialog's IDF button with OK: the intensity comes from the IDF curves
// from now on.
bool EditIDF(ERationalCalcs& copy) {
  if (!RunRationalIDFDialog(copy)) {
    return false;
  }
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
  ERationalCalcs copy = *rational;
  bool ok = false;
  switch (dialogKind) {
    case kAnalysisKind:
      ok = EditEmbeddedRationalCalc(copy);
      break;
    case kIDFKind:
      ok = EditIDF(copy);
      break;
    case kTimeOfConcentrationKind:
      ok = EditTimeOfConcentration(copy);
      break;
    default:
      ZovCalcs::ShowMessageBox("The analysis \"" + rational->GetName() +
                               "\" cannot be opened in a dialog by this version.");
      return false;
  }
  if (!ok) {
    return false;
  }
  *rational = copy;
  return true;
}
