#include "calcs/profiles/ProfileFile.h"

#include "calcs/profiles/IndexCard.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/FileSystem.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace Profiles {

bool EProfileFile::Read(const std::string& path) {
  // The type is checked first: opening a named pipe would block.
  if (!qzn_filesystem::FileExists(path)) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    return false;
  }
  Read(file);
  std::fclose(file);
  return true;
}

void EProfileFile::Read(std::FILE* file) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(file, card)) {
    switch (KeywordTables::MapDatabaseKeyword(card.keyword)) {
      case kProfileCard: {
        EProfile profile(nullptr);
        if (!profile.ReadFromFile(file)) {
          m_cutOff = true;
        } else if (profile.m_name != ProfileDatabase::GetBuiltInProfileName()) {
          m_profiles.push_back(std::move(profile));
        }
        break;
      }
      case kSelectedProfileCard:
        m_selectedProfile = ReadIndexCard(card.firstWord);
        break;
      case kDefaultProfileCard:
        m_defaultProfile = ReadIndexCard(card.firstWord);
        break;
      case kDefaultUnitsCard:
        m_defaultUnits = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kEndDatabaseCard:
        return;
      default:
        break;
    }
  }
}

}  // namespace Profiles
