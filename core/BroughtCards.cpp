/*
 * Keeps one process-wide list of the cards that each keyword brings, added to as tables declare
 * them. Both functions hold the same mutex while they use the list, and the lookup returns a copy,
 * so a caller holds nothing that a later declaration could move.
 */
#include "core/BroughtCards.h"

#include <algorithm>
#include <mutex>

#include "core/TextHelpers.h"

namespace KeywordCards {

namespace {

struct BroughtBy {
  std::string keyword;
  std::vector<std::string> cards;
};

// Tables are built at their first use, from any thread.
std::mutex& BroughtMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<BroughtBy>& BroughtList() {
  static std::vector<BroughtBy> list;
  return list;
}

}  // namespace

void NoteBroughtCards(const std::string& keyword, const std::vector<std::string>& cards) {
  const std::lock_guard<std::mutex> lock(BroughtMutex());
  std::vector<BroughtBy>& list = BroughtList();
  auto entry = std::find_if(list.begin(), list.end(), [&keyword](const BroughtBy& noted) {
    return TextHelpers::EqualsNoCase(noted.keyword, keyword);
  });
  if (entry == list.end()) {
    // The insert may move the list's entries, so the iterator it returns is the one to go on with.
    entry = list.insert(list.end(), BroughtBy{keyword, {}});
  }
  for (const std::string& card : cards) {
    // Repeated declarations add up without duplicates; cards compare with their letter case,
    // keywords without.
    if (std::find(entry->cards.begin(), entry->cards.end(), card) == entry->cards.end()) {
      entry->cards.push_back(card);
    }
  }
}

std::vector<std::string> CardsBroughtBy(const std::string& keyword) {
  const std::lock_guard<std::mutex> lock(BroughtMutex());
  for (const BroughtBy& noted : BroughtList()) {
    if (TextHelpers::EqualsNoCase(noted.keyword, keyword)) {
      return noted.cards;
    }
  }
  return {};
}

}  // namespace KeywordCards
