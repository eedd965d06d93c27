// A dialog's number box of a declared input: what it shows, what its row names as the unit
// and how a number typed into it is taken, read from the declaration by the one reader of a
// dialog row (core/ShownQuantity.h), as the report's line is read by its own, so that both
// show the input alike. A box that shows a declaration is marked with it, so that a box that
// shows none can be found.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "core/InputField.h"
#include "core/NumberFormat.h"
#include "core/ResultField.h"
#include "core/ShownQuantity.h"
#include "kit/DisplayUnits.h"
#include "kit/TypedFields.h"

// The name of the box's property that holds the caption of the declaration it shows.
inline constexpr const char* kDeclaredProperty = "korvaneDeclared";

// Marks the box as the one that shows the declaration.
template <typename Declared>
void MarkDeclared(QWidget& box, const Declared& declared) {
  box.setProperty(kDeclaredProperty, QString::fromUtf8(declared.label));
}

// Marks the box as the one that types the number of rows of a table, which sizes the table
// and is no quantity of its own.
inline void MarkRowCount(QWidget& box) {
  box.setProperty(kDeclaredProperty, QStringLiteral("row count"));
}

// Shows the owner's value of the input in its box: as entered, with at least its decimals and
// more where the value needs them to show as itself, or as a result, at its decimals. The box
// stands for the kept value, which it hands back untouched.
template <typename Owner>
void ShowDeclared(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::InputField<Owner>& input, const Owner& owner,
                  bool entered = true) {
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(input, owner, ShowsSI());
  fields.ShowAs(box, input.ShownValue(owner), row.value,
                entered ? DecimalsShowingValue(row.value, row.decimals) : row.decimals);
  MarkDeclared(box, input);
}

// Shows the owner's value of the result in its box as its declaration has it: at its decimals,
// more where a small value needs them to show two significant digits, in the unit system shown.
// The box stands for the kept value, which it hands back untouched when it later takes an
// entry.
template <typename Owner>
void ShowDeclared(CTypedFields& fields, CEditTavikFloat& box,
                  const KeywordCards::ResultField<Owner>& result, const Owner& owner) {
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(result, owner, ShowsSI());
  fields.ShowAs(box, result.ShownValue(owner), row.value,
                DecimalsShowingResult(row.value, row.decimals));
  MarkDeclared(box, result);
}

// The input's value that its box hands back, to be stored with the declaration's StoreShown:
// the value it was shown with while the box stands for it, else the number it holds in its
// range as stored, else (refused, or no number yet) the value it held before the edit.
template <typename Owner>
double TypedDeclared(const CTypedFields& fields, const CEditTavikFloat& box,
                     const KeywordCards::InputField<Owner>& input) {
  const bool si = ShowsSI();
  return fields.ValueInRange(
      box, [&input, si](double shown) { return KeywordCards::StoredOf(input, shown, si); },
      *input.range);
}

// As above, for a dialog that checks the input's range itself with the others (on OK): the
// number the box holds is handed back wherever it lies, else (no number yet) the value it held
// before the edit, the owner's as shown.
template <typename Owner>
double TypedDeclared(const CTypedFields& fields, const CEditTavikFloat& box,
                     const KeywordCards::InputField<Owner>& input, const Owner& owner) {
  const bool si = ShowsSI();
  return fields.Value(
      box,
      [&input, &owner, si](double shown) {
        return KeywordCards::StoredOf(input, owner, shown, si);
      },
      input.ShownValue(owner));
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
  return QString::fromStdString(KeywordCards::BoxUnitText(input, ShowsSI()));
}

// The caption of a declared input's or result's row: its label and a colon.
template <typename Declared>
std::string DeclaredCaption(const Declared& declared) {
  return KeywordCards::DialogRow(declared, ShowsSI()).label + ":";
}
