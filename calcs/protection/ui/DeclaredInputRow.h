// The grid row of a riprap structure's declared input: its dialog row, marked with the
// structure value made from the declaration, which the dialog's value edits and the taken
// values' marks find by the declaration's address. The part may be a structure that derives
// from the declaration's owner (a shared value's). A declaration that no structure value is made
// from has nothing to take a typed value: its row shows the value read-only.
#pragma once

#include <string>
#include <type_traits>

#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "core/InputField.h"

namespace RiprapDlg {

template <typename Part>
int AddDeclaredRow(ParameterGridPage& page, const KeywordCards::InputField<Part>& input,
                   const std::type_identity_t<Part>& part,
                   const std::string& note = std::string()) {
  const RiprapCalcs::StructureValue* value = RiprapCalcs::DeclaredValue(&input);
  const int row = page.DeclaredRow(input, part, note, value == nullptr);
  if (value != nullptr) {
    page.MarkInput(row, *value);
  }
  return row;
}

// The rows of the declared inputs of the list, in its order.
template <typename Part, typename List>
void AddDeclaredRows(ParameterGridPage& page, const List& inputs, const Part& part) {
  for (const KeywordCards::InputField<Part>* input : inputs) {
    AddDeclaredRow(page, *input, part);
  }
}

}  // namespace RiprapDlg
