/*
 * Maps a dialog number to one of three detention dialogs and runs it on a by-value copy of the
 * basin, which replaces the project's object only when the dialog is accepted.
 */
#include "calcs/hydrology/ui/EditDetentionCalcInBatch.h"

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "core/KorvaneProject.h"

namespace {

constexpr int kBasinKind = 0;
constexpr int kStorageCapacityKind = 1;
constexpr int kOutflowStructuresKind = 2;

// The dialog of the kind on the copy, or on its member; true after OK.
bool EditCopy(DetentionCalcs::EDetentionCalcs& copy, int dialogKind) {
  if (dialogKind == kBasinKind) {
    return EditEmbeddedDetentionCalc(copy);
  }
  if (dialogKind == kStorageCapacityKind) {
    StorageCapDlg::CDlgStorageCap dialog(&copy.m_storageCap);
    return dialog.exec() == QDialog::Accepted;
  }
  // Kind 2 arrives here untested because the caller has already refused numbers outside 0 to 2; a
  // new kind needs both a branch above and a wider range there.
  DischargeDlg::CDlgDischarge dialog(&copy.m_discharge);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool EditDetentionCalcInBatch(int index, int dialogKind) {
  using DetentionCalcs::EDetentionCalcs;
  auto* basin =
      KorvaneProject::EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  if (basin == nullptr || dialogKind < kBasinKind || dialogKind > kOutflowStructuresKind) {
    return false;
  }
  EDetentionCalcs copy = *basin;
  if (!EditCopy(copy, dialogKind)) {
    return false;
  }
  *basin = copy;
  return true;
}
