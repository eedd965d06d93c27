// The card lines of the riprap blocks. Structure blocks indent their cards by one tab
// and the base card group by two; reals are "%-8lf", integers "%-i" and flags 1 or 0.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/CardTable.h"

namespace RiprapCalcs {

// indent + the keyword in 20 characters + one blank + the value + "\n".
bool WriteRealLine(const std::string& indent, const std::string& keyword, double value,
                   std::FILE* out);
bool WriteIntLine(const std::string& indent, const std::string& keyword, int value, std::FILE* out);
bool WriteFlagLine(const std::string& indent, const std::string& keyword, bool value,
                   std::FILE* out);

// Reads cards up to the end code: each other card goes to the handler with its code in
// the riprap keyword table. True at the end code, false at the end of the file.
using CardHandler = std::function<void(unsigned code, const KeywordCards::Card& card)>;
bool ReadRiprapCards(std::FILE* in, unsigned endCode, const CardHandler& handler);

// A block of real cards only: "\t" + name, each card as WriteRealLine writes it with one
// tab, then "\tEND" + name. Every card is written even after a failed one.
bool WriteRealBlock(const std::string& name,
                    std::initializer_list<std::pair<const char*, double>> cards, std::FILE* out);
// Reads such a block up to the end code into the value of the card's code; cards of other
// codes are skipped. True at the end code, false at the end of the file.
bool ReadRealBlock(std::FILE* in, unsigned endCode,
                   std::initializer_list<std::pair<unsigned, double*>> cards);

}  // namespace RiprapCalcs
