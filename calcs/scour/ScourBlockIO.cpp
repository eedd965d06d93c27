/*
 * Turns the scour blocks' cards into calls and values, and values back into cards. The reader maps
 * each keyword to a code for its caller, who takes the value with one of the Card functions; the
 * writers report failure through their bool result.
 */
#include "calcs/scour/ScourBlockIO.h"

#include <cmath>

#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace BridgeScour {

bool ReadScourCards(
    std::FILE* in, unsigned endCode,
    const std::function<void(unsigned code, const KeywordCards::Card& card)>& onCard) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapBridgeScourKeyword(card.keyword);
    // Tested before onCard, so the handler never sees its block's end card.
    if (code == endCode) {
      return true;
    }
    // The next pass refills this same card, so onCard must copy what it keeps.
    onCard(code, card);
  }
  return false;
}

double CardReal(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

int CardInt(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingInt(card.firstWord);
}

bool CardBool(const KeywordCards::Card& card) {
  return TextHelpers::CardValueToBool(card.firstWord);
}

bool WritePaddedLine(const std::string& text, std::FILE* out) {
  return KeywordCards::WriteTextLine(KeywordCards::PadKeyword(text), out);
}

bool WriteRealCards(std::initializer_list<RealCard> cards, std::FILE* out) {
  bool ok = true;
  for (const RealCard& card : cards) {
    // The write stands before the && so that a failed card does not keep the later ones from being
    // written.
    ok = KeywordCards::WriteDoubleCard(card.keyword, card.value, out) && ok;
  }
  return ok;
}

bool AllFinite(std::initializer_list<double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return true;
}

}  // namespace BridgeScour
