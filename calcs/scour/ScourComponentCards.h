// The sub-blocks of the bridge scour block, one per scour component, each described by
// its component's card table. Stored files frame them in two ways: the abutment,
// contraction and pier blocks open with their keyword after a tab, padded to 20
// characters, and their cards hold two tabs within the keyword's 20 characters; the
// long-term and special blocks open after an empty line and their cards stand unindented.
// Every sub-block ends with an empty line and its end keyword after a tab.
#pragma once

#include <cstdio>
#include <string>

#include "core/CardTable.h"

namespace BridgeScour {

inline const KeywordCards::CardLayout kTabbedComponentLayout{"\t\t", 20, true};

// The opening line of a tabbed sub-block, and of one after an empty line.
inline std::string TabbedOpening(const std::string& keyword) {
  return KeywordCards::PadKeyword("\t" + keyword) + "\n";
}
inline std::string SpacedOpening(const std::string& keyword) {
  return "\n\t" + keyword + "\n";
}

template <typename Component>
bool WriteComponent(const KeywordCards::CardTable<Component>& cards, const Component& component,
                    const std::string& opening, const std::string& endKeyword, std::FILE* out) {
  bool ok = KeywordCards::WriteText(opening, out);
  ok = cards.Write(component, out) && ok;
  ok = KeywordCards::WriteText("\n\t" + endKeyword + "\n", out) && ok;
  return ok && !std::ferror(out);
}

}  // namespace BridgeScour
