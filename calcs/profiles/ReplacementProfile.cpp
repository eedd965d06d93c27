#include "calcs/profiles/ReplacementProfile.h"

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace Profiles {
namespace {

enum ReplacementProfileCode : unsigned {
  kName = 0,
  kAggressiveEnvironmentLimit = 1,  // an old card that no field holds any more
  kMaxSmallPipeSize = 2,
  kMaxShallowCover = 3,
  kMinManEntry = 4,
  kMaxExcavationDepth = 5,
  kEndReplacementProfile = 6,
};

}  // namespace

bool EReplacementProfile::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteTextLine("REPLACEMENTPROFILE", out);
  ok = KeywordCards::WriteStringCard("REPLACEMENTPROFILENAME", m_name, out) && ok;
  ok = KeywordCards::WriteIntCard("MAXSMALLPIPESIZE", m_maxSmallPipeSize, out) && ok;
  ok = KeywordCards::WriteDoubleCard("MAXSHALLOWCOVER", m_maxShallowCover, out) && ok;
  ok = KeywordCards::WriteIntCard("MINMANENTRY", m_minManEntry, out) && ok;
  ok = KeywordCards::WriteDoubleCard("MAXEXCAVATIONDEPTH", m_maxExcavationDepth, out) && ok;
  return KeywordCards::WriteTextLine("ENDREPLACEMENTPROFILE", out) && ok;
}

bool EReplacementProfile::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapReplacementProfileKeyword(card.keyword)) {
      case kName:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kMaxSmallPipeSize:
        m_maxSmallPipeSize = TextHelpers::ParseLeadingInt(card.firstWord);
        break;
      case kMaxShallowCover:
        m_maxShallowCover = TextHelpers::ParseLeadingDouble(card.firstWord);
        break;
      case kMinManEntry:
        m_minManEntry = TextHelpers::ParseLeadingInt(card.firstWord);
        break;
      case kMaxExcavationDepth:
        m_maxExcavationDepth = TextHelpers::ParseLeadingDouble(card.firstWord);
        break;
      case kEndReplacementProfile:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace Profiles
