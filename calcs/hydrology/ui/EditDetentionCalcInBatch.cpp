#include "calcs/hydrology/ui/EditDetentionCalcInBatch.h"

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

constexpr int kStorageCapacityKind = 1;
constexpr int kOutflowStructuresKind = 2;

// The dialog of the kind on the copy's member; true after OK.
bool EditMember(DetentionCalcs::EDetentionCalcs& copy, int dialogKind) {
  if (dialogKind == kStorageCapacityKind) {
    StorageCapDlg::CDlgStorageCap dialog(&copy.m_storageCap);
    return dialog.exec() == QDialog::Accepted;
  }
  DischargeDlg::CDlgDischarge dialog(&copy.m_discharge);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool EditDetentionCalcInBatch(int index, int dialogKind) {
  using DetentionCalcs::EDetentionCalcs;
  auto* basin =
      KorvaneProject::EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  if (basin == nullptr) {
    return false;
  }
  if (dialogKind != kStorageCapacityKind && dialogKind != kOutflowStructuresKind) {
    ZovCalcs::ShowMessageBox("The analysis \"" + basin->GetName() +
                             "\" cannot be opened in a dialog by this version.");
    return false;
  }
  EDetentionCalcs copy = *basin;
  if (!EditMember(copy, dialogKind)) {
    return false;
  }
  *basin = copy;
  return true;
}
