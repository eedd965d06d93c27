// A dialog's number box of a declared input: what it shows and what its row names as the
// unit, read from the declaration as the report's line reads it, so that both show the
// input alike.
#pragma once

#include <QString>
#include <string>

#include "core/InputField.h"
#include "core/NumberFormat.h"
#include "kit/DisplayUnits.h"
#include "kit/TypedFields.h"

// Shows the owner's value of the input in its box: as entered, with at least its decimals and
// more where the value needs them to show as itself, or as a result, at its decimals.
template <typename Owner>
void ShowDeclared(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::InputField<Owner>& input, const Owner& owner,
                  bool entered = true) {
  const double stored = input.Value(owner);
  const int decimals = input.DecimalsShown(ShowsSI());
  fields.Show(box, stored, input.Unit(),
              entered ? DecimalsShowingValue(ToShown(stored, input.Unit()), decimals) : decimals);
}

// The unit text beside the input's box: the row's own text as it stands, else its unit in
// brackets.
template <typename Owner>
QString DeclaredUnitText(const KeywordCards::InputField<Owner>& input) {
  return input.rowUnit != nullptr
             ? QString::fromUtf8(input.rowUnit)
             : QStringLiteral("(%1)").arg(QString::fromUtf8(input.RowUnit(ShowsSI())));
}

// The caption of the input's row: its label and a colon.
template <typename Owner>
std::string DeclaredCaption(const KeywordCards::InputField<Owner>& input) {
  return std::string(input.label) + ":";
}
