/*
 * Builds the row list of one scour page, in the order in which the calls are made. Each public
 * method appends one row through Add and fills in just the fields its kind uses, leaving the rest
 * at the struct's defaults. Declared inputs and results pass through Value first and are then
 * given their own kind. Page ends the sequence by handing the rows over.
 */
#include "calcs/scour/ScourPageRows.h"

#include <utility>

#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace BridgeScour {

// The reference points into m_rows, so it holds only until the next row is appended, which may
// reallocate the vector. Callers must set fields such as `input` before adding another row.
EScourPageRow& EScourPageRows::Add(PageRowKind kind, const std::string& label) {
  EScourPageRow& row = m_rows.emplace_back();
  row.kind = kind;
  row.label = label;
  return row;
}

void EScourPageRows::Section(const std::string& label) {
  Add(PageRowKind::kSection, label);
}

void EScourPageRows::SectionWithNote(const std::string& label, const std::string& note) {
  Add(PageRowKind::kSectionWithNote, label).note = note;
}

void EScourPageRows::Subsection(const std::string& label) {
  Add(PageRowKind::kSubsection, label);
}

void EScourPageRows::Warning(const std::string& text) {
  Add(PageRowKind::kWarning, text);
}

EScourPageRow& EScourPageRows::Value(const std::string& label, double value,
                                     const std::string& usUnits, const std::string& siUnits,
                                     const std::string& note, bool editable, int decimals) {
  EScourPageRow& row = Add(PageRowKind::kValue, label);
  row.value = value;
  row.usUnits = usUnits;
  row.siUnits = siUnits;
  row.note = note;
  row.editable = editable;
  row.decimals = decimals;
  return row;
}

EScourPageRow& EScourPageRows::Input(const KeywordCards::ShownQuantity& shown, double stored,
                                     const DisplayUnit& unit, const std::string& note) {
  EScourPageRow& row =
      Value(shown.label, stored, unit.usText, unit.siText, note, true, shown.decimals);
  // Replaces the kValue set by Value. The row then carries both forms of the number: the stored
  // one in `value` and the one in the page's unit system in `shown`.
  row.kind = PageRowKind::kInput;
  row.shown = shown;
  return row;
}

void EScourPageRows::Result(const KeywordCards::ShownQuantity& shown, double stored,
                            const DisplayUnit& unit, const std::string& note) {
  EScourPageRow& row =
      Value(shown.label, stored, unit.usText, unit.siText, note, false, shown.decimals);
  row.kind = PageRowKind::kResult;
  row.shown = shown;
}

void EScourPageRows::Text(const std::string& label, const std::string& text) {
  Add(PageRowKind::kText, label).text = text;
}

EScourPageRow& EScourPageRows::Choice(const std::string& label,
                                      const std::vector<std::string>& options, int selected,
                                      const std::string& note, const std::string& unlisted) {
  EScourPageRow& row = Add(PageRowKind::kChoice, label);
  row.options = options;
  // Kept unchecked: a component value of 0 in a list whose first option stores 1 arrives here as
  // -1.
  row.selected = selected;
  row.note = note;
  row.unlisted = unlisted;
  row.editable = true;
  return row;
}

EScourPageRow& EScourPageRows::Integer(const std::string& label, int value,
                                       const std::string& note) {
  EScourPageRow& row = Add(PageRowKind::kInteger, label);
  row.integer = value;
  row.note = note;
  row.editable = true;
  return row;
}

EScourPageRow& EScourPageRows::Check(const std::string& label, bool checked) {
  EScourPageRow& row = Add(PageRowKind::kCheck, label);
  row.checked = checked;
  row.editable = true;
  return row;
}

// Callable only on an rvalue, because the rows are moved out and the builder is spent.
EScourPage EScourPageRows::Page(const std::array<int, 4>& columnWidths) && {
  return {std::move(m_rows), columnWidths};
}

// The limit is converted before rounding, so `decimals` must suit metres, not the millimetres of
// SI sizes: with 2 decimals, 0.0007 ft (about 0.00021 m) would read "0.00 m < D50".
std::string D50RangeText(double minimum, bool si, int decimals) {
  const double shown = si ? UnitConverter::ConvertUnits("ft", "m", minimum) : minimum;
  return TextHelpers::FixedToText(shown, decimals) + (si ? " m < D50" : " ft < D50");
}

}  // namespace BridgeScour
