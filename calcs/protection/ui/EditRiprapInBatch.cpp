#include "calcs/protection/ui/EditRiprapInBatch.h"

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/ui/DlgFilter.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace {

using RiprapCalcs::ERiprapCalcs;

constexpr int kAnalysisKind = 0;
constexpr int kFilterKind = 1;

bool EditAnalysis(ERiprapCalcs& copy) {
  return EditEmbeddedRiprapCalc(copy);
}

// The filter design of the class the analysis selects.
bool EditFilter(ERiprapCalcs& copy) {
  copy.Filter().m_selectedRiprapClass = copy.GetSelectedRiprapClassIndex();
  return EditEmbeddedFilterCalc(copy.Filter());
}

// The dialog that edits a copy for the kind; null for a kind this version does not open.
using CopyEditor = bool (*)(ERiprapCalcs& copy);
CopyEditor EditorOfKind(int dialogKind) {
  switch (dialogKind) {
    case kAnalysisKind:
      return EditAnalysis;
    case kFilterKind:
      return EditFilter;
    default:
      return nullptr;
  }
}

}  // namespace

bool EditRiprapInBatch(int index, int dialogKind) {
  auto* riprap = KorvaneProject::EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  if (riprap == nullptr) {
    return false;
  }
  const CopyEditor edit = EditorOfKind(dialogKind);
  if (edit == nullptr) {
    ZovCalcs::ShowMessageBox("The analysis \"" + riprap->GetName() +
                             "\" cannot be opened in a dialog by this version.");
    return false;
  }
  ERiprapCalcs copy = *riprap;
  if (!edit(copy)) {
    return false;
  }
  *riprap = copy;
  return true;
}
