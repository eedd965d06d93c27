// The editor entries that the analysis dialogs share. Dialog is built from a calculator
// and a parent window, runs modally, and hands its edited calculator back through the
// member function Edited.
#pragma once

#include <QDialog>
#include <string>

#include "core/KorvaneGuid.h"
#include "core/KorvaneProject.h"

namespace CalcEditorEntries {

// The project's calculator of the type at the index, changed in place after OK; it keeps
// its own name, notes and GUID. An index that names no such calculator opens nothing.
template <typename Calc, typename Dialog, const Calc& (Dialog::*Edited)() const>
bool EditProjectCalc(int index, int typeId, QWidget* parent) {
  Calc* projectCalc = KorvaneProject::EKorvaneProject::GetCalc<Calc>(index, typeId);
  if (projectCalc == nullptr) {
    return false;
  }
  Dialog dialog(*projectCalc, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  const std::string name = projectCalc->GetName();
  const std::string notes = projectCalc->GetNotes();
  const ZovCalcs::KorvaneGuid guid = projectCalc->GetGuid();
  *projectCalc = (dialog.*Edited)();
  projectCalc->SetName(name);
  projectCalc->SetNotes(notes);
  projectCalc->SetGuid(guid);
  return true;
}

// A calculator held by the caller, copied in whole and back whole after OK.
template <typename Calc, typename Dialog, const Calc& (Dialog::*Edited)() const>
bool EditHeldCalc(Calc& calc, QWidget* parent) {
  Dialog dialog(calc, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  calc = (dialog.*Edited)();
  return true;
}

// Dialogs that write back to the project themselves are built from a calculator, its
// position in the project (-1 for one the caller holds) and a parent window, and hand
// their edited calculator back through WorkingCopy.

// The project's calculator of the type at the index (-1 for the current one); the dialog
// writes it back after OK. An index that names no such calculator opens nothing.
template <typename Calc, typename Dialog>
bool EditIndexedProjectCalc(int index, int typeId, QWidget* parent) {
  if (index == -1) {
    index = KorvaneProject::EKorvaneProject::GetCurrentCalcIndex();
  }
  Calc* projectCalc = KorvaneProject::EKorvaneProject::GetCalc<Calc>(index, typeId);
  if (projectCalc == nullptr) {
    return false;
  }
  Dialog dialog(*projectCalc, index, parent);
  return dialog.exec() == QDialog::Accepted;
}

// A calculator held by the caller, edited without a project position and copied back
// whole after OK.
template <typename Calc, typename Dialog>
bool EditHeldCalcWithoutIndex(Calc& calc, QWidget* parent) {
  Dialog dialog(calc, -1, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  calc = dialog.WorkingCopy();
  return true;
}

// The batch mode's dialog kind 0 of the project's calculator of the type at the index:
// edit edits a copy, which is written back only after OK. Any other kind, or an index
// without such a calculator, opens nothing.
template <typename Calc>
bool EditCalcCopyInBatch(int index, int dialogKind, int typeId,
                         bool (*edit)(Calc& calc, QWidget* parent)) {
  Calc* projectCalc = KorvaneProject::EKorvaneProject::GetCalc<Calc>(index, typeId);
  if (dialogKind != 0 || projectCalc == nullptr) {
    return false;
  }
  Calc copy = *projectCalc;
  if (!edit(copy, nullptr)) {
    return false;
  }
  *projectCalc = copy;
  return true;
}

}  // namespace CalcEditorEntries
