// What an outflow structure of a detention basin lists, in the order its page in the outflow
// dialog shows it and its block in the report prints it: the choice of its type or shape (a
// standpipe has none), then the rows that its type routes with, each a declared input or the
// caption of the group of inputs below it. The dialog and the report read these lists, so
// that neither shows a value that the structure's type does not use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calcs/hydrology/OutflowInputs.h"

namespace DischargeCalcs {

// The choice of a structure's type: its row's caption, the names in code order and the code
// that the structure holds (one read outside the list is kept).
struct TypeChoice {
  const char* caption;
  std::vector<std::string> names;
  int code;

  // The name of the code held, or the words for a code outside the list.
  std::string Shown() const;
};

// A row of a structure's page: a group's caption, or one of its declared inputs.
template <typename Kind>
struct OutflowRow {
  const char* caption;
  const KeywordCards::InputField<Kind>* input;
};

template <typename Kind>
using OutflowRows = std::vector<OutflowRow<Kind>>;

// The type choices. An outlet of any code but 0 is rectangular, and shows so.
TypeChoice WeirTypeChoice(int weirType);
TypeChoice OutletTypeChoice(int outletType);
TypeChoice HoleShapeChoice(int holeShape);

// The choice on the structure's page; none for a standpipe.
std::optional<TypeChoice> TypeChoiceOf(const EWeirDischargeCalcs& weir);
std::optional<TypeChoice> TypeChoiceOf(const EOutlet& outlet);
std::optional<TypeChoice> TypeChoiceOf(const EStandPipe& pipe);
std::optional<TypeChoice> TypeChoiceOf(const ERiser& riser);

// The rows of the inputs that the structure's type routes with: a V-notch weir has no crest
// length, a circular barrel or opening a diameter and no width or height.
OutflowRows<EWeirDischargeCalcs> RowsOf(const EWeirDischargeCalcs& weir);
OutflowRows<EOutlet> RowsOf(const EOutlet& outlet);
OutflowRows<EStandPipe> RowsOf(const EStandPipe& pipe);
OutflowRows<ERiser> RowsOf(const ERiser& riser);

// The declared inputs of those rows but the base elevation, which the routing gives every
// structure: the values whose ranges a read notes and the routing checks.
template <typename Kind>
std::vector<const KeywordCards::InputField<Kind>*> RoutedInputs(const Kind& kind) {
  std::vector<const KeywordCards::InputField<Kind>*> inputs;
  for (const OutflowRow<Kind>& row : RowsOf(kind)) {
    if (row.input != nullptr && row.input != &StructureInputs<Kind>::kBaseElevation) {
      inputs.push_back(row.input);
    }
  }
  return inputs;
}

}  // namespace DischargeCalcs
