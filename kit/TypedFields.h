// Which number fields of a dialog the user typed in since they were last shown, so that
// a field nobody typed in hands back the stored value exactly, never its rounded text.
#pragma once

#include <QSet>

#include "kit/DialogControls.h"

class CTypedFields {
 public:
  CTypedFields() = default;
  // The watch refers to this object.
  CTypedFields(const CTypedFields&) = delete;
  CTypedFields& operator=(const CTypedFields&) = delete;

  // The field counts as typed in once the user edits its text.
  void Watch(const UnitField& field);
  // The field shows the stored value with the decimals, without a change notice, and
  // counts as not typed in.
  void Show(const UnitField& field, double stored, int decimals);
  // The typed value in stored units, or the stored value when nobody typed in the field.
  double Value(const UnitField& field, double stored) const;

 private:
  QSet<const CEditTavikFloat*> m_typedIn;
};
