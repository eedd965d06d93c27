// Profile blocks, database files and the database's list as text, for the profile tests.
#pragma once

#include <string>
#include <vector>

#include "calcs/profiles/Profile.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "tests/common/BlockText.h"

namespace ProfileFileText {

// The PROFILE block of a profile with the standard contents under the name.
inline std::string ProfileBlock(const std::string& name) {
  Profiles::EProfile profile;
  profile.m_name = name;
  return BlockText::Written(profile);
}

// A database file with the named profiles and the cards given after them.
inline std::string DatabaseWith(const std::vector<std::string>& names, const std::string& cards) {
  std::string text = "DATABASE\n";
  for (const std::string& name : names) {
    text += ProfileBlock(name);
  }
  return text + cards + "ENDDATABASE\n";
}

// The names of the database's profiles in list order.
inline std::vector<std::string> ProfileNames() {
  std::vector<std::string> entries = ProfileDatabase::GetProfileSelectorEntries();
  entries.pop_back();
  return entries;
}

}  // namespace ProfileFileText
