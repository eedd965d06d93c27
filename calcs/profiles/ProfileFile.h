// What a profile file holds, read without touching the profile database: an export file
// (a plain sequence of PROFILE blocks) or a database file (a DATABASE block, whose cards
// also name the selected and default profile and the default unit system).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calcs/profiles/Profile.h"

namespace Profiles {

// The cards of a DATABASE block, in the order of their keyword table.
enum DatabaseCode : unsigned {
  kProfileCard = 0,
  kSelectedProfileCard = 1,
  kDefaultProfileCard = 2,
  kDefaultUnitsCard = 3,
  kEndDatabaseCard = 4,
};

class EProfileFile {
 public:
  // Reads the file at the path; false, with nothing read, when the path names no regular
  // file (a folder or a named pipe) or the file cannot be opened.
  bool Read(const std::string& path);
  // Reads from the current position up to ENDDATABASE or the end of the file.
  void Read(std::FILE* file);

  // The profiles whose blocks are complete, in file order; those named like the built-in
  // profile are left out.
  std::vector<EProfile> m_profiles;
  // A PROFILE block was cut off by the end of the file (its profile is not in the list).
  bool m_cutOff = false;
  // The database cards, when the file holds them: indexes into the list of the file that
  // was written (0 the built-in profile, k the k-th profile written), and SI units.
  std::optional<int> m_selectedProfile;
  std::optional<int> m_defaultProfile;
  std::optional<bool> m_defaultUnits;
};

}  // namespace Profiles
