// The groups of a culvert field record: each is described by its card table and stands
// after an empty line, between its keyword and its end keyword.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "core/CardTable.h"

namespace culvert_assessment {

template <typename Group>
bool WriteGroup(const KeywordCards::CardTable<Group>& cards, const Group& group,
                const char* keyword, const char* endKeyword, std::FILE* out) {
  const bool ok = KeywordCards::WriteText("\n", out);
  return cards.WriteBlock(group, "", keyword, endKeyword, out) && ok;
}

// The table of a group whose cards stand in a list, one field made from each entry in
// list order.
template <typename Group, typename List, typename MakeField>
KeywordCards::CardTable<Group> ListCardTable(const List& list, MakeField makeField) {
  std::vector<KeywordCards::CardField<Group>> fields;
  for (const auto& entry : list) {
    fields.push_back(makeField(entry));
  }
  return KeywordCards::CardTable<Group>(KeywordCards::CardLayout{}, std::move(fields));
}

}  // namespace culvert_assessment
