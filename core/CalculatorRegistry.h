// The calculator types of the program. Every kind of analysis is known here by its
// block keywords and default name, whether or not this build can compute it; a kind
// becomes usable when its factory is registered. Registration is explicit (one
// RegisterCalculatorTypes() call from main() and from test fixtures), never by static
// initialisers, which a static library would drop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"

namespace ZovCalcs {

using CalculatorFactory = std::function<std::unique_ptr<EZovCalcs>()>;

struct CalculatorTypeEntry {
  int typeId = -1;
  std::string blockKeyword;   // the keyword that opens the calculator's block
  std::string endKeyword;     // the keyword that closes it
  std::string defaultName;    // the name a new calculator gets
  CalculatorFactory factory;  // empty while this build cannot compute the type
  // The cards by which the kind's analyses take other analyses of the project, one per kind of
  // source each pair of cards can name: a calculator class's `SourceLinks()`, where it has one.
  std::vector<KorvaneProject::SourceLinkCards> sourceLinks;
};

// Makes the type computable: its calculators are built by the factory. An id that is
// not one of the program's kinds adds a kind of its own with the given keywords.
void RegisterCalculatorType(const CalculatorTypeEntry& entry);
// Back to the program's kinds with no factory registered.
void ClearCalculatorTypes();

// Every kind's type id: the program's kinds in type-id order, then any kind added.
std::vector<int> CalculatorTypeIds();

// The entry of a type id, or of a block keyword (in any letter case); null when no
// kind has it.
const CalculatorTypeEntry* FindCalculatorType(int typeId);
const CalculatorTypeEntry* FindCalculatorTypeByKeyword(const std::string& blockKeyword);
// The entry whose end keyword it is (in any letter case); null when no kind has it.
const CalculatorTypeEntry* FindCalculatorTypeByEndKeyword(const std::string& endKeyword);

// Attaches the factory of a calculator class to one of the program's kinds.
template <typename Calc>
void RegisterFactory(int typeId) {
  CalculatorTypeEntry entry = *FindCalculatorType(typeId);
  entry.factory = [] { return std::make_unique<Calc>(); };
  if constexpr (requires { Calc::SourceLinks(); }) {
    entry.sourceLinks = Calc::SourceLinks();
  }
  RegisterCalculatorType(entry);
}

}  // namespace ZovCalcs

// Registers every calculator type of the program through each area's registration
// (defined with the calculators).
void RegisterCalculatorTypes();
