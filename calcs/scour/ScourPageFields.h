// The editable rows of a bridge scour page, one table per page: each label names the
// component's member it edits, the unit pair its value is shown in (an SI entry is
// converted back by that pair) and what the member accepts. Pages show their input rows
// from the same entries, so that a label shown is always a label that edits.
#pragma once

#include <limits>
#include <string>

#include "calcs/scour/ScourPageRows.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace BridgeScour {

template <typename Component>
struct EScourField {
  const char* label;
  double Component::*member;
  const char* usUnits;
  const char* siUnits;
  // An entry outside the open range (low, high) is refused with the message.
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  const char* refusal = nullptr;
  // An entry below this member's value is stored only when the user agrees.
  double Component::*minimum = nullptr;
};

// A list whose option i stores first + i.
template <typename Component>
struct EScourChoiceField {
  const char* label;
  int Component::*member;
  int first = 0;
};

template <typename Component>
struct EScourSwitch {
  const char* label;
  bool Component::*member;
};

inline constexpr const char* kBelowLimitsQuestion =
    "The value is below of the limits of this method.  Do you wish to continue?";

// An input row of the field showing the component's value.
template <typename Component>
void AddInputRow(EScourPageRows& rows, const EScourField<Component>& field,
                 const Component& component, int decimals, const std::string& note = {}) {
  rows.Value(field.label, component.*field.member, field.usUnits, field.siUnits, note, true,
             decimals);
}

// Stores the number typed into the row with the label. True when the label is one of
// the page's fields and a number was typed (also when the entry was refused or the user
// kept the old value); false for an empty cell or a label that edits nothing.
template <typename Component, typename Fields>
bool StoreFieldEdit(const Fields& fields, Component& component, const std::string& label,
                    const double* number, bool si) {
  for (const EScourField<Component>& field : fields) {
    if (label != field.label) {
      continue;
    }
    if (number == nullptr) {
      return false;
    }
    const double value =
        si ? UnitConverter::ConvertUnits(field.siUnits, field.usUnits, *number) : *number;
    if (!(value > field.low && value < field.high)) {
      ZovCalcs::ShowMessageBox(field.refusal,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      return true;
    }
    if (field.minimum != nullptr && value < component.*field.minimum &&
        ZovCalcs::ShowMessageBox(kBelowLimitsQuestion, ZovCalcs::MessageBox::kYesNo |
                                                           ZovCalcs::MessageBox::kIconQuestion) !=
            ZovCalcs::MessageBox::kIdYes) {
      return true;
    }
    component.*field.member = value;
    return true;
  }
  return false;
}

// Stores the option picked in the list with the label; an empty pick (-1) changes
// nothing. True when the label is one of the page's lists.
template <typename Component, typename Choices>
bool StoreChoiceEdit(const Choices& choices, Component& component, const std::string& label,
                     long option) {
  for (const EScourChoiceField<Component>& choice : choices) {
    if (label == choice.label) {
      if (option >= 0) {
        component.*choice.member = choice.first + static_cast<int>(option);
      }
      return true;
    }
  }
  return false;
}

// Toggles the switch with the label; true when the label is one of the page's switches.
template <typename Component, typename Switches>
bool ToggleSwitch(const Switches& switches, Component& component, const std::string& label) {
  for (const EScourSwitch<Component>& toggle : switches) {
    if (label == toggle.label) {
      component.*toggle.member = !(component.*toggle.member);
      return true;
    }
  }
  return false;
}

}  // namespace BridgeScour
