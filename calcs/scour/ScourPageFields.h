// The inputs of the bridge scour components, each declared once (ScourInputs.h declares
// them, one for each way a row shows an input), and what reads the declarations: the
// pages' rows, each of which remembers the declaration it edits, so that an edit finds its
// input by the row and never by the row's caption; the range check and the read's range
// notes of the inputs that a page shows; and the storing of an edit.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "calcs/scour/ScourPageRows.h"
#include "core/InputField.h"
#include "core/MessageReporter.h"
#include "core/ResultField.h"
#include "core/ShownQuantity.h"
#include "core/ValueRange.h"

namespace BridgeScour {

// A real input, declared as every kind declares its inputs.
template <typename Component>
using EScourField = KeywordCards::InputField<Component>;

// A count that must be at least 1.
template <typename Component>
struct EScourCountField {
  const char* label;
  int Component::*member;
  // The report's label where it is not the caption.
  const char* reportLabel = nullptr;

  const char* ReportLabel() const { return reportLabel != nullptr ? reportLabel : label; }
};

// A list whose option i stores first + i.
template <typename Component>
struct EScourChoiceField {
  const char* label;
  int Component::*member;
  int first = 0;

  const char* ReportLabel() const { return label; }
};

template <typename Component>
struct EScourSwitch {
  const char* label;
  bool Component::*member;
};

inline constexpr const char* kBelowLimitsQuestion =
    "The value is below of the limits of this method.  Do you wish to continue?";
inline constexpr const char* kAboveLimitsQuestion =
    "The value is above of the limits of this method.  Do you wish to continue?";

// The label without its leading blanks, followed by what the value must be.
inline std::string MustBeText(const char* label, const char* requirement) {
  std::string text(label);
  return text.erase(0, text.find_first_not_of(' ')) + requirement;
}

// "<Row> must be from A to B.": the field's range under the row's name.
template <typename Component>
std::string FieldRangeMessage(const EScourField<Component>& field, bool si) {
  const std::string name = MustBeText(field.label, "");
  ValueRanges::ValueRange named = *field.range;
  named.field = name.c_str();
  return ValueRanges::RangeMessage(named, si);
}

// The declaration of the list that the row edits; null when it edits none of them.
template <typename Declaration, typename List>
const Declaration* EditedBy(const EScourPageRow& row, const List& list) {
  for (const Declaration* declaration : list) {
    if (row.input == declaration) {
      return declaration;
    }
  }
  return nullptr;
}

// Whether the page shows a row that edits the input.
inline bool ShowsRow(const EScourPage& page, const void* input) {
  return std::any_of(page.rows.begin(), page.rows.end(),
                     [input](const EScourPageRow& row) { return row.input == input; });
}

// The message of the first input with a range, among those the page shows, whose value
// lies outside its range; empty when none does. A value not entered yet is the input
// check's to refuse.
template <typename Component, typename Fields>
std::string RangedFieldsProblem(const Fields& fields, const Component& component,
                                const EScourPage& inputs, bool si) {
  for (const EScourField<Component>* field : fields) {
    const double value = field->Value(component);
    if (field->range != nullptr && ShowsRow(inputs, field) &&
        !ValueRanges::InRange(*field->range, value) &&
        !ValueRanges::StandsForNotEntered(*field->range, value)) {
      return FieldRangeMessage(*field, si);
    }
  }
  return std::string();
}

// Notes the card of each input with a range, among those the page shows, that was read
// outside its range, kept as read; a card that two rows edit is noted once.
template <typename Component, typename Fields>
void NoteRangedFields(const Fields& fields, const Component& component, const EScourPage& inputs) {
  std::vector<std::string> noted;
  for (const EScourField<Component>* field : fields) {
    if (field->range == nullptr || !ShowsRow(inputs, field) ||
        std::find(noted.begin(), noted.end(), field->keyword) != noted.end()) {
      continue;
    }
    noted.emplace_back(field->keyword);
    const std::string name = MustBeText(field->label, "");
    ValueRanges::ValueRange named = *field->range;
    named.field = name.c_str();
    ValueRanges::NoteOutOfRange(field->keyword, named, field->Value(component));
  }
}

// An input row of the field showing the component's value as its dialog row shows it.
template <typename Component>
void AddInputRow(EScourPageRows& rows, const EScourField<Component>& field,
                 const Component& component, const std::string& note = {}) {
  rows.Input(KeywordCards::DialogRow(field, component, rows.IsSI()), field.Value(component),
             KeywordCards::UnitOf(field, component), note)
      .input = &field;
}

// The row of a declared result of the component as its dialog row shows it, indented under a
// subsection where asked.
template <typename Component>
void AddResultRow(EScourPageRows& rows, const KeywordCards::ResultField<Component>& result,
                  const Component& component, const std::string& note = {}, bool indented = false) {
  KeywordCards::ShownQuantity row = KeywordCards::DialogRow(result, component, rows.IsSI());
  if (indented) {
    row.label = "  " + row.label;
  }
  rows.Result(row, result.ShownValue(component), result.Unit(), note);
}

// The row of a list, showing the option the component holds (or `unlisted` outside them).
template <typename Component>
void AddChoiceRow(EScourPageRows& rows, const EScourChoiceField<Component>& choice,
                  const Component& component, const std::vector<std::string>& options,
                  const std::string& note, const std::string& unlisted = {}) {
  rows.Choice(choice.label, options, component.*choice.member - choice.first, note, unlisted)
      .input = &choice;
}

template <typename Component>
void AddCountRow(EScourPageRows& rows, const EScourCountField<Component>& count,
                 const Component& component, const std::string& note) {
  rows.Integer(count.label, component.*count.member, note).input = &count;
}

template <typename Component>
void AddSwitchRow(EScourPageRows& rows, const EScourSwitch<Component>& toggle,
                  const Component& component) {
  rows.Check(toggle.label, component.*toggle.member).input = &toggle;
}

// Whether the user agrees to a value outside the limits of the method.
inline bool AcceptedOutsideLimits(const char* question) {
  return ZovCalcs::ShowMessageBox(
             question, ZovCalcs::MessageBox::kYesNo | ZovCalcs::MessageBox::kIconQuestion) ==
         ZovCalcs::MessageBox::kIdYes;
}

// Stores the number typed into the row. True when the row edits one of the fields and a
// number was typed (also when the entry was refused or the user kept the old value); false
// for an empty cell or a row that edits none of them.
template <typename Component, typename Fields>
bool StoreFieldEdit(const Fields& fields, Component& component, const EScourPageRow& row,
                    const double* number, bool si) {
  const EScourField<Component>* edited = EditedBy<EScourField<Component>>(row, fields);
  if (edited == nullptr || number == nullptr) {
    return false;
  }
  const EScourField<Component>& field = *edited;
  const double value = KeywordCards::StoredOf(field, component, *number, si);
  const bool aboveLow = field.lowIncluded ? value >= field.low : value > field.low;
  if (!(aboveLow && value < field.high)) {
    const std::string refusal =
        field.refusal != nullptr
            ? field.refusal
            : MustBeText(field.label,
                         field.lowIncluded ? " must be 0 or greater." : " must be greater than 0.");
    ZovCalcs::ShowMessageBox(refusal,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return true;
  }
  if (field.range != nullptr && !ValueRanges::InRange(*field.range, value)) {
    ZovCalcs::ShowMessageBox(FieldRangeMessage(field, si),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return true;
  }
  if (field.minimum != nullptr && value < field.minimum(component) &&
      !AcceptedOutsideLimits(kBelowLimitsQuestion)) {
    return true;
  }
  if (field.maximum != nullptr && value > field.maximum(component) &&
      !AcceptedOutsideLimits(kAboveLimitsQuestion)) {
    return true;
  }
  field.StoreShown(component, value);
  return true;
}

// Stores the count typed into the row; a count below 1 is refused with a message. True
// when the row edits one of the counts and a number was typed.
template <typename Component, typename Counts>
bool StoreCountEdit(const Counts& counts, Component& component, const EScourPageRow& row,
                    const double* number) {
  const EScourCountField<Component>* count = EditedBy<EScourCountField<Component>>(row, counts);
  if (count == nullptr || number == nullptr) {
    return false;
  }
  if (*number < 1.0) {
    ZovCalcs::ShowMessageBox(MustBeText(count->label, " must be greater than 0."),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  } else {
    component.*count->member = static_cast<int>(*number);
  }
  return true;
}

// Stores the option picked in the row's list; an empty pick (-1) changes nothing. True
// when the row edits one of the lists.
template <typename Component, typename Choices>
bool StoreChoiceEdit(const Choices& choices, Component& component, const EScourPageRow& row,
                     long option) {
  const EScourChoiceField<Component>* choice = EditedBy<EScourChoiceField<Component>>(row, choices);
  if (choice == nullptr) {
    return false;
  }
  if (option >= 0) {
    component.*choice->member = choice->first + static_cast<int>(option);
  }
  return true;
}

// Toggles the row's switch; true when the row edits one of the switches.
template <typename Component, typename Switches>
bool ToggleSwitch(const Switches& switches, Component& component, const EScourPageRow& row) {
  const EScourSwitch<Component>* toggle = EditedBy<EScourSwitch<Component>>(row, switches);
  if (toggle == nullptr) {
    return false;
  }
  component.*toggle->member = !(component.*toggle->member);
  return true;
}

}  // namespace BridgeScour
