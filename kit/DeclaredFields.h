// A dialog's number box of a declared input: what it shows and what its row names as the
// unit, read from the declaration by the one reader of a dialog row, as the report's line
// is read by its own, so that both show the input alike.
#pragma once

#include <QString>
#include <string>

#include "core/InputField.h"
#include "core/NumberFormat.h"
#include "core/ResultField.h"
#include "core/ShownQuantity.h"
#include "kit/DisplayUnits.h"
#include "kit/TypedFields.h"

// Shows the owner's value of the input in its box: as entered, with at least its decimals and
// more where the value needs them to show as itself, or as a result, at its decimals. The box
// stands for the kept value, which it hands back untouched.
template <typename Owner>
void ShowDeclared(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::InputField<Owner>& input, const Owner& owner,
                  bool entered = true) {
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(input, owner, ShowsSI());
  fields.Show(box, input.Value(owner), input.Unit(),
              entered ? DecimalsShowingValue(row.value, row.decimals) : row.decimals);
}

// Shows the owner's value of the result in its box as its declaration has it: at its decimals,
// more where a small value needs them to show two significant digits, converted by its unit
// (a result shown in a box has no SI form of its own). The box stands for the kept value,
// which it hands back untouched when it later takes an entry.
template <typename Owner>
void ShowDeclared(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::ResultField<Owner>& result, const Owner& owner) {
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(result, owner, ShowsSI());
  fields.Show(box, result.ShownValue(owner), result.Unit(),
              DecimalsShowingResult(row.value, row.decimals));
}

// Shows the owner's value of the input where it was computed, at the decimals of the result it
// is, as the paper prints that result; the box hands back the kept value untouched.
template <typename Owner, typename Computed>
void ShowComputed(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::InputField<Owner>& input, const Owner& owner,
                  const KeywordCards::ResultField<Computed>& result) {
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(input, owner, ShowsSI());
  fields.Show(box, input.Value(owner), input.Unit(),
              DecimalsShowingResult(row.value, result.DecimalsShown(ShowsSI())));
}

// The unit text beside the input's box: the row's own text as it stands, else its unit in
// brackets.
template <typename Owner>
QString DeclaredUnitText(const KeywordCards::InputField<Owner>& input) {
  const QString unit = QString::fromUtf8(KeywordCards::DialogRow(input, ShowsSI()).unit);
  return input.rowUnit != nullptr ? unit : QStringLiteral("(%1)").arg(unit);
}

// The caption of a declared input's or result's row: its label and a colon.
template <typename Declared>
std::string DeclaredCaption(const Declared& declared) {
  return KeywordCards::DialogRow(declared, ShowsSI()).label + ":";
}
