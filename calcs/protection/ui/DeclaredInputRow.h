// The grid row of a riprap structure's declared input: its caption, its value in its unit at
// its decimals, marked with the structure value made from the declaration, which the dialog's
// value edits and the taken values' marks find by the declaration's address.
#pragma once

#include <string>

#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "core/InputField.h"

namespace RiprapDlg {

template <typename Part>
int AddDeclaredRow(ParameterGridPage& page, const KeywordCards::InputField<Part>& input,
                   const Part& part, const std::string& note = std::string()) {
  return page.InputOf(*RiprapCalcs::DeclaredValue(&input), input.Value(part), input.Unit(), note,
                      input.decimals);
}

// The rows of the declared inputs of the list, in its order.
template <typename Part, typename List>
void AddDeclaredRows(ParameterGridPage& page, const List& inputs, const Part& part) {
  for (const KeywordCards::InputField<Part>* input : inputs) {
    AddDeclaredRow(page, *input, part);
  }
}

}  // namespace RiprapDlg
