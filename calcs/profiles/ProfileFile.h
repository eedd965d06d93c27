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

class EProfileFile {
 public:
  // Reads the file at the path; false, with nothing read, when the path names no regular
  // file (a folder or a named pipe) or the file cannot be opened.
  bool Read(const std::string& path);
  // Reads from the current position: true at ENDDATABASE, false at the end of the file.
  bool Read(std::FILE* file);
  // The DATABASE block: every profile of the list, then the cards that are set.
  bool Write(std::FILE* file) const;

  // The profiles whose blocks are complete, in file order; those named like the built-in
  // profile are left out.
  std::vector<EProfile> m_profiles;
  // A PROFILE block was cut off by the end of the file (its profile is not in the list),
  // and that profile as far as it was read, unless it is named like the built-in profile.
  bool m_cutOff = false;
  std::optional<EProfile> m_cutOffProfile;
  // The database cards, when the file holds them: indexes into the list of the file that
  // was written (0 the built-in profile, k the k-th profile written), and SI units.
  std::optional<int> m_selectedProfile;
  std::optional<int> m_defaultProfile;
  std::optional<bool> m_defaultUnits;
};

}  // namespace Profiles
