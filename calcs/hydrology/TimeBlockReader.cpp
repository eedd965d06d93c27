#include "TimeBlockReader.h"

#include "KeywordTables.h"
#include "TextHelpers.h"

namespace TimeOfConcentration {

bool ReadTimeBlock(std::FILE* in, unsigned endCode, const TimeCardHandler& onCard) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapTimeOfConcKeyword(card.keyword);
    if (code == endCode) {
      return true;
    }
    if (!onCard(code, card)) {
      return false;
    }
  }
  return false;
}

double CardNumber(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

}  // namespace TimeOfConcentration
