// The cards that a read of another card sets, or writes or not: a soil class brings its
// coefficients, a source's position its GUID card, so that a valid value changes them too.
// A table declares them with its card (Bringing), and the process keeps what the tables
// built so far declared: how a check of a save tells the cards that a valid edit changes
// with it from a value lost.
#pragma once

#include <string>
#include <vector>

#include "core/CardTable.h"

namespace KeywordCards {

void NoteBroughtCards(const std::string& keyword, const std::vector<std::string>& cards);
// What the card of this keyword (in any letter case) brings, by the tables built so far.
std::vector<std::string> CardsBroughtBy(const std::string& keyword);

// The card, declared to bring the cards named.
template <typename Owner>
CardField<Owner> Bringing(CardField<Owner> field, const std::vector<std::string>& cards) {
  NoteBroughtCards(field.keyword, cards);
  return field;
}

}  // namespace KeywordCards
