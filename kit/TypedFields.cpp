#include "kit/TypedFields.h"

#include <QSignalBlocker>

#include "tavikutil/EditTavik.h"

void CTypedFields::Watch(const UnitField& field) {
  const CEditTavikFloat* box = field.box;
  QObject::connect(field.box, &QLineEdit::textEdited, field.box,
                   [this, box] { m_typedIn.insert(box); });
}

void CTypedFields::Show(const UnitField& field, double stored, int decimals) {
  const QSignalBlocker quiet(field.box);
  ShowInBox(*field.box, stored, field.unit, decimals);
  m_typedIn.remove(field.box);
}

double CTypedFields::Value(const UnitField& field, double stored) const {
  return m_typedIn.contains(field.box) ? ToStored(field.box->GetValue(), field.unit) : stored;
}
