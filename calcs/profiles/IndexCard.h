// The index cards of the profile files (a profile's default replacement profile and
// riprap class, the database's selected and default profile). They are written as
// unsigned numbers, so "no entry" (-1) is stored as 4294967295, and read back with
// the same 32 bits.
#pragma once

#include <string>

#include "core/CardTable.h"

namespace Profiles {

// The index as stored: its 32 bits as an unsigned number.
std::string IndexText(int index);

// The index of the card's first word: an unsigned 32-bit number read back with the
// same bits ("4294967295" gives -1); a signed number as it stands; text that is no
// number gives 0, a number outside 32 bits -1 (outside every list). Either, and a
// number followed by other text, is noted in the open read report.
int ReadIndexCard(const KeywordCards::Card& card);

template <typename Owner>
KeywordCards::CardField<Owner> IndexCard(std::string keyword, int Owner::*member) {
  return KeywordCards::ValueCard<Owner, int>(std::move(keyword), member, ReadIndexCard, IndexText);
}

}  // namespace Profiles
