#include "calcs/profiles/ReplacementProfile.h"

#include "calcs/profiles/ProfileRanges.h"
#include "core/CardTable.h"

namespace Profiles {
namespace {

const KeywordCards::CardTable<EReplacementProfile>& Cards() {
  using namespace KeywordCards;
  using Profile = EReplacementProfile;
  static const CardTable<Profile> table(
      CardLayout{}, {TextCard("REPLACEMENTPROFILENAME", &Profile::m_name),
                     IntCard("MAXSMALLPIPESIZE", &Profile::m_maxSmallPipeSize),
                     RealCard("MAXSHALLOWCOVER", &Profile::m_maxShallowCover),
                     IntCard("MINMANENTRY", &Profile::m_minManEntry),
                     RealCard("MAXEXCAVATIONDEPTH", &Profile::m_maxExcavationDepth),
                     // An old card that no field holds any more.
                     PassedOverCard<Profile>("AGGRESSIVEENVLIM")});
  return table;
}

}  // namespace

bool EReplacementProfile::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "", "REPLACEMENTPROFILE", "ENDREPLACEMENTPROFILE", out);
}

bool EReplacementProfile::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDREPLACEMENTPROFILE");
  using namespace ProfileRanges;
  ValueRanges::NoteOutOfRange("MAXSMALLPIPESIZE", kMaxSmallPipeSize, m_maxSmallPipeSize);
  ValueRanges::NoteOutOfRange("MAXSHALLOWCOVER", kMaxShallowCover, m_maxShallowCover);
  ValueRanges::NoteOutOfRange("MINMANENTRY", kMinMannedEntrySize, m_minManEntry);
  ValueRanges::NoteOutOfRange("MAXEXCAVATIONDEPTH", kMaxExcavationDepth, m_maxExcavationDepth);
  return complete;
}

bool EReplacementProfile::CheckInput(bool quiet) const {
  using namespace ProfileRanges;
  return ValueRanges::CheckRanges({{kMaxSmallPipeSize, static_cast<double>(m_maxSmallPipeSize)},
                                   {kMaxShallowCover, m_maxShallowCover},
                                   {kMinMannedEntrySize, static_cast<double>(m_minManEntry)},
                                   {kMaxExcavationDepth, m_maxExcavationDepth}},
                                  quiet);
}

}  // namespace Profiles
