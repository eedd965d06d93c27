// Which number fields of a dialog the user changed since they were last shown, so that
// a field nobody changed hands back the stored value exactly, never its rounded text,
// and a changed field converts the number it holds once.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "core/ValueRange.h"
#include "kit/DialogControls.h"

class QLineEdit;

class CTypedFields {
 public:
  CTypedFields() = default;
  CTypedFields(const CTypedFields&) = delete;
  CTypedFields& operator=(const CTypedFields&) = delete;

  // The box shows the stored value converted, with the decimals (-1: automatic), without
  // a change notice; until its text changes it stands for the stored value.
  void Show(CEditTavikFloat& box, double stored, const DisplayUnit& unit, int decimals);
  void Show(const UnitField& field, double stored, int decimals);
  // The box shows the number given, in the unit system shown, with the decimals; until its
  // text changes it stands for the stored value.
  void ShowAs(CEditTavikFloat& box, double stored, double shown, int decimals);
  // The box shows nothing (a result that failed); until its text changes it stands for
  // the stored value.
  void Clear(CEditTavikFloat& box);
  // Whether the box stands for the value it was last shown with: its text unchanged, or
  // shown again (after an edit that was refused, or with other decimals).
  bool StandsForShown(const CEditTavikFloat& box) const;
  // The stored value while the box holds the text it was shown with; otherwise the
  // number it holds in stored units: its value from before the edit when its text is not
  // one number (a blank included) or lies outside the box's bounds.
  double Value(const CEditTavikFloat& box, const DisplayUnit& unit, double stored) const;
  double Value(const UnitField& field, double stored) const;
  // For a dialog that takes its fields as they are typed: the number the box holds when
  // it lies in the range, else (also while the text is no number yet) the value the box
  // held before the edit, which it shows again when the edit is refused (the stored value
  // exactly when it was shown), so that neither a refused value nor a number typed on the
  // way to it is kept.
  double ValueInRange(const CEditTavikFloat& box, const DisplayUnit& unit,
                      const ValueRanges::ValueRange& range) const;
  // As above, a number shown turned into a stored one by the function given.
  using ToStoredValue = std::function<double(double shown)>;
  double Value(const CEditTavikFloat& box, const ToStoredValue& toStored, double stored) const;
  double ValueInRange(const CEditTavikFloat& box, const ToStoredValue& toStored,
                      const ValueRanges::ValueRange& range) const;

 private:
  struct Shown {
    QString text;
    double stored = 0.0;
    double boxValue = 0.0;  // the box's own value as it was shown
  };
  QHash<const QLineEdit*, Shown> m_shown;
};
