/*
 * Keeps one profile block as text lines in a process-wide slot, so that it can be written back
 * without its other cards being interpreted. ReadProfileBlock fills the slot, the index and write
 * functions read it, and Reset empties it. Database blocks are read past and nothing of them is
 * kept.
 */
#include "ProfileBlockStore.h"

#include <vector>

#include "KeywordCards.h"
#include "KeywordTables.h"

namespace ProfileBlockStore {
namespace {

// Codes of the profile and database tables that these readers need.
constexpr unsigned kProfileNameCode = 0;
constexpr unsigned kEndProfileCode = 5;
constexpr unsigned kEndDatabaseCode = 4;

struct StoredProfile {
  std::string name;
  std::vector<std::string> lines;  // the block's lines between PROFILE and ENDPROFILE
  bool present = false;
};

StoredProfile& Current() {
  static StoredProfile profile;
  return profile;
}

}  // namespace

const std::string& BuiltInProfileName() {
  static const std::string name = "Osgard Profile (read-only)";
  return name;
}

int GetSelectedProfileIndex() {
  const StoredProfile& profile = Current();
  // Gives 0 both for no profile and for the built-in name; a block without a name card has an
  // empty name and gives 1.
  return profile.present && profile.name != BuiltInProfileName() ? 1 : 0;
}

bool ReadProfileBlock(std::FILE* in) {
  // Filled locally, so the stored profile stays unchanged until reading ends. A block cut short
  // still replaces it, with the lines read so far, and the result is then false.
  StoredProfile profile;
  profile.present = true;
  std::string line;
  bool complete = false;
  while (KeywordCards::ReadCardLine(line, in)) {
    std::string value = line;
    std::string keyword;
    KeywordCards::SplitCard(value, keyword);
    const unsigned code = KeywordTables::MapProfileKeyword(keyword);
    if (code == kEndProfileCode) {
      complete = true;
      break;
    }
    if (code == kProfileNameCode) {
      // The value may continue on further lines of the stream, so the card is rebuilt from the
      // whole name; storing the line as read would lose the rest.
      profile.name = KeywordCards::ReadQuotedValue(value, in);
      // A name running over several lines is kept as one card line.
      line =
          KeywordCards::PadKeyword(keyword) + " \"" + KeywordCards::QuoteSafe(profile.name) + "\"";
    }
    profile.lines.push_back(line);
  }
  Current() = std::move(profile);
  return complete;
}

bool WriteCurrentProfile(std::FILE* out) {
  const StoredProfile& profile = Current();
  if (!profile.present) {
    // Having no profile counts as success, with nothing written.
    return true;
  }
  return KeywordCards::WriteVerbatimBlock("PROFILE", profile.lines, "ENDPROFILE", out);
}

bool SkipDatabaseBlock(std::FILE* in) {
  KeywordCards::Card card;
  // On success the stream stands just after the end card, ready for the next block.
  while (KeywordCards::ReadCard(in, card)) {
    if (KeywordTables::MapDatabaseKeyword(card.keyword) == kEndDatabaseCode) {
      return true;
    }
  }
  return false;
}

void Reset() {
  Current() = StoredProfile();
}

}  // namespace ProfileBlockStore
