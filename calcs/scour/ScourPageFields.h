// The editable rows of a bridge scour page, one table per page: each label names the
// component's member it edits, the unit pair its value is shown in (an SI entry is
// converted back by that pair) and what the member accepts. Pages show their input rows
// from the same entries, so that a label shown is always a label that edits.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/ScourPageRows.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"
#include "core/ValueRange.h"

namespace BridgeScour {

template <typename Component>
struct EScourField {
  const char* label;
  double Component::*member;
  const char* usUnits;
  const char* siUnits;
  // What the member accepts: values above low (or at it, when lowIncluded) and below
  // high. Others are refused with the message, or when there is none with one that
  // says the value must be above 0 (or at least 0).
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  const char* refusal = nullptr;
  bool lowIncluded = false;
  // An entry below the minimum or above the maximum is stored only when the user agrees.
  double (*minimum)(const Component&) = nullptr;
  double (*maximum)(const Component&) = nullptr;
  // The twin of the value in the component's own contraction component: it takes every
  // value stored, and holds the value itself when member is null.
  EBSCContraction Component::*contraction = nullptr;
  double EBSCContraction::*twin = nullptr;
  // The physical range, when the field has one: a value outside it is refused with a
  // message that names the field and the range.
  const ValueRanges::ValueRange* range = nullptr;
};

// The field with the physical range of what it measures.
template <typename Component>
constexpr EScourField<Component> WithRange(EScourField<Component> field,
                                           const ValueRanges::ValueRange& range) {
  field.range = &range;
  return field;
}

// A count that must be at least 1.
template <typename Component>
struct EScourCountField {
  const char* label;
  int Component::*member;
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
inline constexpr const char* kAboveLimitsQuestion =
    "The value is above of the limits of this method.  Do you wish to continue?";

// The label without its leading blanks, followed by what the value must be.
inline std::string MustBeText(const char* label, const char* requirement) {
  std::string text(label);
  return text.erase(0, text.find_first_not_of(' ')) + requirement;
}

template <typename Component>
double FieldValue(const EScourField<Component>& field, const Component& component) {
  return field.member != nullptr ? component.*field.member
                                 : component.*field.contraction.*field.twin;
}

// "<Row> must be from A to B.": the field's range under the row's name.
template <typename Component>
std::string FieldRangeMessage(const EScourField<Component>& field, bool si) {
  const std::string name = MustBeText(field.label, "");
  ValueRanges::ValueRange named = *field.range;
  named.field = name.c_str();
  return ValueRanges::RangeMessage(named, si);
}

// A card of the component's block whose value has a physical range, with a row (a field
// that has a range) that edits it. A card that several rows edit is listed with each: the
// one a method shows is checked.
template <typename Component>
struct EScourRangedCard {
  const char* keyword;
  const EScourField<Component>* field;
};

// Whether the page shows a row with the label.
inline bool ShowsRow(const EScourPage& page, const char* label) {
  for (const EScourPageRow& row : page.rows) {
    if (row.label == label) {
      return true;
    }
  }
  return false;
}

// The message of the first card shown among the inputs whose value lies outside its
// range; empty when none does.
template <typename Component, typename Cards>
std::string RangedCardsProblem(const Cards& cards, const Component& component,
                               const EScourPage& inputs, bool si) {
  for (const EScourRangedCard<Component>& card : cards) {
    if (ShowsRow(inputs, card.field->label) &&
        !ValueRanges::InRange(*card.field->range, FieldValue(*card.field, component))) {
      return FieldRangeMessage(*card.field, si);
    }
  }
  return std::string();
}

// Notes each card shown among the inputs that was read outside its range, kept as read;
// a card that two rows edit is noted once.
template <typename Component, typename Cards>
void NoteRangedCards(const Cards& cards, const Component& component, const EScourPage& inputs) {
  std::vector<std::string> noted;
  for (const EScourRangedCard<Component>& card : cards) {
    if (!ShowsRow(inputs, card.field->label) ||
        std::find(noted.begin(), noted.end(), card.keyword) != noted.end()) {
      continue;
    }
    noted.emplace_back(card.keyword);
    const std::string name = MustBeText(card.field->label, "");
    ValueRanges::ValueRange named = *card.field->range;
    named.field = name.c_str();
    ValueRanges::NoteOutOfRange(card.keyword, named, FieldValue(*card.field, component));
  }
}

// An input row of the field showing the component's value.
template <typename Component>
void AddInputRow(EScourPageRows& rows, const EScourField<Component>& field,
                 const Component& component, int decimals, const std::string& note = {}) {
  rows.Value(field.label, FieldValue(field, component), field.usUnits, field.siUnits, note, true,
             decimals);
}

// Whether the user agrees to a value outside the limits of the method.
inline bool AcceptedOutsideLimits(const char* question) {
  return ZovCalcs::ShowMessageBox(
             question, ZovCalcs::MessageBox::kYesNo | ZovCalcs::MessageBox::kIconQuestion) ==
         ZovCalcs::MessageBox::kIdYes;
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
    const bool aboveLow = field.lowIncluded ? value >= field.low : value > field.low;
    if (!(aboveLow && value < field.high)) {
      const std::string refusal =
          field.refusal != nullptr
              ? field.refusal
              : MustBeText(field.label, field.lowIncluded ? " must be 0 or greater."
                                                          : " must be greater than 0.");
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
    if (field.member != nullptr) {
      component.*field.member = value;
    }
    if (field.twin != nullptr) {
      component.*field.contraction.*field.twin = value;
    }
    return true;
  }
  return false;
}

// Stores the count typed into the row with the label; a count below 1 is refused with
// a message. True when the label is one of the page's counts and a number was typed.
template <typename Component, typename Counts>
bool StoreCountEdit(const Counts& counts, Component& component, const std::string& label,
                    const double* number) {
  for (const EScourCountField<Component>& count : counts) {
    if (label != count.label) {
      continue;
    }
    if (number == nullptr) {
      return false;
    }
    if (*number < 1.0) {
      ZovCalcs::ShowMessageBox(MustBeText(count.label, " must be greater than 0."),
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    } else {
      component.*count.member = static_cast<int>(*number);
    }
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
