#include "CalculatorRegistry.h"

#include <algorithm>
#include <vector>

#include "TextHelpers.h"

namespace ZovCalcs {
namespace {

std::vector<CalculatorTypeEntry>& Entries() {
  static std::vector<CalculatorTypeEntry> entries;
  return entries;
}

}  // namespace

void RegisterCalculatorType(CalculatorTypeEntry entry) {
  std::vector<CalculatorTypeEntry>& entries = Entries();
  const auto same = std::find_if(entries.begin(), entries.end(), [&](const CalculatorTypeEntry& e) {
    return e.typeId == entry.typeId;
  });
  if (same != entries.end()) {
    *same = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

void ClearCalculatorTypes() {
  Entries().clear();
}

const CalculatorTypeEntry* FindCalculatorType(int typeId) {
  for (const CalculatorTypeEntry& entry : Entries()) {
    if (entry.typeId == typeId) {
      return &entry;
    }
  }
  return nullptr;
}

const CalculatorTypeEntry* FindCalculatorTypeByKeyword(const std::string& blockKeyword) {
  for (const CalculatorTypeEntry& entry : Entries()) {
    if (TextHelpers::EqualsNoCase(blockKeyword, entry.blockKeyword)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace ZovCalcs
