// The index cards of the profile files (a profile's default replacement profile and
// riprap class, the database's selected and default profile). They are written as
// unsigned numbers, so "no entry" (-1) is stored as 4294967295, and read back with
// the same 32 bits.
#pragma once

#include <cstdio>
#include <string>

namespace Profiles {

bool WriteIndexCard(const std::string& keyword, int index, std::FILE* out);

// The index of the card's first word: an unsigned 32-bit number read back with the
// same bits ("4294967295" gives -1); a signed number as it stands; text that is no
// number gives 0, a number outside 32 bits -1 (outside every list).
int ReadIndexCard(const std::string& firstWord);

}  // namespace Profiles
