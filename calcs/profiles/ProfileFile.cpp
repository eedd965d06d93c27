#include "calcs/profiles/ProfileFile.h"

#include "calcs/profiles/IndexCard.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/FileSystem.h"

namespace Profiles {
namespace {

std::string FlagText(bool flag) {
  return flag ? "1" : "0";
}

// A card of the database, written when it is set.
template <typename Value>
KeywordCards::CardField<EProfileFile> OptionalCard(const char* keyword,
                                                   std::optional<Value> EProfileFile::*member,
                                                   Value (*parse)(const KeywordCards::Card&),
                                                   std::string (*format)(Value)) {
  return {keyword,
          [member, parse](EProfileFile& file, KeywordCards::Card& card, std::FILE*) {
            file.*member = parse(card);
            return true;
          },
          [keyword, member, format](const EProfileFile& file,
                                    const KeywordCards::CardLayout& layout, std::FILE* out) {
            return !(file.*member) ||
                   KeywordCards::WriteLaidOutCard(layout, keyword, format(*(file.*member)), out);
          }};
}

// A database card naming a profile by its index in the file's list (0 the built-in profile,
// the unsigned -1 none), written after the profiles: one that names no profile read before it
// cannot be kept, and is noted.
KeywordCards::CardField<EProfileFile> ProfileIndexCard(const char* keyword,
                                                       std::optional<int> EProfileFile::*member) {
  KeywordCards::CardField<EProfileFile> field =
      OptionalCard(keyword, member, ReadIndexCard, IndexText);
  field.read = [member](EProfileFile& file, KeywordCards::Card& card, std::FILE*) {
    const int index = ReadIndexCard(card);
    if (index != -1 && (index < 0 || index > static_cast<int>(file.m_profiles.size()))) {
      KeywordCards::ReportCardProblem("The card " + card.keyword + " holds " + card.firstWord +
                                      ", which names no profile of the file.");
    }
    file.*member = index;
    return true;
  };
  return field;
}

// The profile blocks and the cards of a DATABASE block. An export file holds the profile
// blocks alone.
const KeywordCards::CardTable<EProfileFile>& ProfileFileCards() {
  using namespace KeywordCards;
  static const CardTable<EProfileFile> table(
      CardLayout{},
      {KeywordAlone(Repeatable<EProfileFile>(
           {"PROFILE",
            [](EProfileFile& file, Card&, std::FILE* in) {
              const int beginLine = CurrentCardLine();
              EProfile profile(nullptr);
              const bool complete = profile.ReadFromFile(in);
              file.m_cutOff = file.m_cutOff || !complete;
              if (profile.m_name == ProfileDatabase::GetBuiltInProfileName()) {
                ProfileDatabase::NoteProfileReplacedByBuiltIn(profile, beginLine);
                return true;
              }
              if (complete) {
                file.m_profiles.push_back(std::move(profile));
              } else {
                file.m_cutOffProfile = std::move(profile);
              }
              return true;
            },
            [](const EProfileFile& file, const CardLayout&, std::FILE* out) {
              bool ok = true;
              for (const EProfile& profile : file.m_profiles) {
                ok = profile.WriteToFile(out) && ok;
              }
              return ok;
            }})),
       ProfileIndexCard("SELECTEDPROFILE", &EProfileFile::m_selectedProfile),
       ProfileIndexCard("DEFAULTPROFILE", &EProfileFile::m_defaultProfile),
       OptionalCard("DEFAULTUNITS", &EProfileFile::m_defaultUnits, CardFlag, FlagText),
       // The database file's own opening line; in a project its reader takes that line.
       KeywordAlone(PassedOverCard<EProfileFile>("DATABASE"))});
  return table;
}

}  // namespace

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

bool EProfileFile::Read(std::FILE* file) {
  return ProfileFileCards().Read(*this, file, "ENDDATABASE");
}

bool EProfileFile::Write(std::FILE* file) const {
  return ProfileFileCards().WriteBlock(*this, "", "DATABASE", "ENDDATABASE", file);
}

}  // namespace Profiles
