// Card helpers shared by the blocks of a culvert field record.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "core/KeywordCards.h"

namespace culvert_assessment {

using KeywordMap = unsigned (*)(const std::string& keyword);

// Reads cards up to the one whose keyword maps to endCode (true) or the end of the file
// (false), handing every other card with its code to onCard, which may read further
// lines of a quoted value.
bool ReadRecordCards(std::FILE* in, KeywordMap map, unsigned endCode,
                     const std::function<void(unsigned code, KeywordCards::Card& card)>& onCard);

// A card's value as atoi, atof and the flag rule read it; a quoted text, which may go
// on over further lines.
int CardInt(const KeywordCards::Card& card);
double CardReal(const KeywordCards::Card& card);
bool CardFlag(const KeywordCards::Card& card);
std::string CardText(KeywordCards::Card& card, std::FILE* in);

// The opening of a group block: an empty line, then the keyword line.
bool WriteGroupStart(const char* keyword, std::FILE* out);

}  // namespace culvert_assessment
