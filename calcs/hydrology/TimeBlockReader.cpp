/*
 * Ties the generic keyword-block loop to the time-of-concentration keyword table, leaving each
 * block to supply its end code and card handler.
 */
#include "calcs/hydrology/TimeBlockReader.h"

#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace TimeOfConcentration {

bool ReadTimeBlock(std::FILE* in, unsigned endCode, const TimeCardHandler& onCard) {
  return KeywordCards::ReadBlock(in, KeywordTables::MapTimeOfConcKeyword, endCode, onCard);
}

double CardNumber(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

}  // namespace TimeOfConcentration
