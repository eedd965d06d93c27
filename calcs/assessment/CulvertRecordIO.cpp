/*
 * Reads the cards of a record group into a callback and converts their values to numbers, flags
 * and text.
 */
#include "calcs/assessment/CulvertRecordIO.h"

#include "core/TextHelpers.h"

namespace culvert_assessment {

// The end card is consumed but not passed to onCard; other cards are, with whatever code map gives
// them. False means that the input ran out before endCode.
bool ReadRecordCards(std::FILE* in, KeywordMap map, unsigned endCode,
                     const std::function<void(unsigned code, KeywordCards::Card& card)>& onCard) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = map(card.keyword);
    if (code == endCode) {
      return true;
    }
    onCard(code, card);
  }
  return false;
}

int CardInt(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingInt(card.value);
}

double CardReal(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingDouble(card.value);
}

bool CardFlag(const KeywordCards::Card& card) {
  return TextHelpers::CardValueToBool(card.value);
}

std::string CardText(KeywordCards::Card& card, std::FILE* in) {
  return KeywordCards::ReadQuotedValue(card.value, in);
}

bool WriteGroupStart(const char* keyword, std::FILE* out) {
  // The keyword is not attempted when the empty line could not be written.
  return KeywordCards::WriteText("\n", out) && KeywordCards::WriteTextLine(keyword, out);
}

}  // namespace culvert_assessment
