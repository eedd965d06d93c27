// The grid row of a riprap structure's declared input: its caption, its value as it is shown in
// its unit at its decimals, marked with the structure value made from the declaration, which
// the dialog's value edits and the taken values' marks find by the declaration's address. The
// part may be a structure that derives from the declaration's owner (a shared value's).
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
  return page.InputOf(*RiprapCalcs::DeclaredValue(&input), input.ShownValue(part), input.Unit(),
                      note, input.decimals);
}

// The rows of the declared inputs of the list, in its order.
template <typename Part, typename List>
void AddDeclaredRows(ParameterGridPage& page, const List& inputs, const Part& part) {
  for (const KeywordCards::InputField<Part>* input : inputs) {
    AddDeclaredRow(page, *input, part);
  }
}

}  // namespace RiprapDlg
