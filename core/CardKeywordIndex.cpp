/*
 * Merges a table's fields into one hash map by keyword, so that a question about a card costs one
 * lookup. Several fields may share a keyword and then share an entry; a keyword that was not added
 * answers kNone or false. Copies of an index share one map.
 */
#include "core/CardKeywordIndex.h"

#include <unordered_map>

#include "core/TextHelpers.h"

namespace KeywordCards {

struct CardKeywordIndex::Uses {
  struct Use {
    std::size_t taker = kNone;
    bool reads = false;
    bool writes = false;
  };
  std::unordered_map<std::string, Use, TextHelpers::NoCaseHash, TextHelpers::NoCaseEqual> uses;

  const Use* Find(const std::string& keyword) const {
    const auto found = uses.find(keyword);
    return found == uses.end() ? nullptr : &found->second;
  }
};

CardKeywordIndex::CardKeywordIndex() : m_uses(std::make_shared<Uses>()) {}

void CardKeywordIndex::Add(const std::string& keyword, std::size_t position, bool takes, bool reads,
                           bool writes) {
  Uses::Use& use = m_uses->uses[keyword];
  // If position 3 only writes the card and positions 5 and 8 take it, the taker is 5, while reads
  // and writes are true as soon as one field sets them.
  if (takes && use.taker == kNone) {
    use.taker = position;
  }
  use.reads = use.reads || reads;
  use.writes = use.writes || writes;
}

std::size_t CardKeywordIndex::Taker(const std::string& keyword) const {
  const Uses::Use* use = m_uses->Find(keyword);
  return use != nullptr ? use->taker : kNone;
}

bool CardKeywordIndex::Reads(const std::string& keyword) const {
  const Uses::Use* use = m_uses->Find(keyword);
  return use != nullptr && use->reads;
}

bool CardKeywordIndex::Writes(const std::string& keyword) const {
  const Uses::Use* use = m_uses->Find(keyword);
  return use != nullptr && use->writes;
}

}  // namespace KeywordCards
