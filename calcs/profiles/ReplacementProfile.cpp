/*
 * Reads, writes and checks a profile's replacement limits, with one card table serving both
 * directions so that each keyword stays tied to its field. Reading reports values that are out of
 * range or out of order as notes and still returns whether the block was complete, whereas
 * CheckInput returns false for them. Both rely on the same ranges and on SizeOrderProblem, so a
 * rule changed there changes for files and typed input alike.
 */
#include "calcs/profiles/ReplacementProfile.h"

#include "calcs/profiles/ProfileRanges.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace Profiles {
namespace {

const KeywordCards::CardTable<EReplacementProfile>& ReplacementCards() {
  using namespace KeywordCards;
  using namespace ProfileRanges;
  using Profile = EReplacementProfile;
  static const CardTable<Profile> table(
      CardLayout{},
      {TextCard("REPLACEMENTPROFILENAME", &Profile::m_name),
       IntCard("MAXSMALLPIPESIZE", &Profile::m_maxSmallPipeSize),
       RangedCard("MAXSHALLOWCOVER", &Profile::m_maxShallowCover, kMaxShallowCover),
       IntCard("MINMANENTRY", &Profile::m_minManEntry),
       RangedCard("MAXEXCAVATIONDEPTH", &Profile::m_maxExcavationDepth, kMaxExcavationDepth),
       // An old card that no field holds any more.
       PassedOverCard<Profile>("AGGRESSIVEENVLIM")});
  return table;
}

}  // namespace

bool EReplacementProfile::WriteToFile(std::FILE* out) const {
  return ReplacementCards().WriteBlock(*this, "", "REPLACEMENTPROFILE", "ENDREPLACEMENTPROFILE",
                                       out);
}

bool EReplacementProfile::ReadFromFile(std::FILE* in) {
  const int beginLine = KeywordCards::CurrentCardLine();
  const bool complete = ReplacementCards().Read(*this, in, "ENDREPLACEMENTPROFILE");
  // A block cut short may lack its name only because the file ended, so the missing card is noted
  // for complete blocks alone.
  if (complete) {
    KeywordCards::NoteMissingCard(beginLine, "REPLACEMENTPROFILE", "REPLACEMENTPROFILENAME");
  }
  using namespace ProfileRanges;
  // The sizes are whole numbers of inches, which no real card holds.
  ValueRanges::NoteOutOfRange("MAXSMALLPIPESIZE", kMaxSmallPipeSize, m_maxSmallPipeSize);
  ValueRanges::NoteOutOfRange("MINMANENTRY", kMinMannedEntrySize, m_minManEntry);
  // Covers the cards that carry a range in the table, the cover and the depth; the two sizes have
  // none there and are noted separately above.
  ReplacementCards().NoteValuesOutOfRange(*this);
  if (const std::string problem = SizeOrderProblem(); !problem.empty()) {
    KeywordCards::ReportCardNote(
        "The cards MAXSMALLPIPESIZE and MINMANENTRY were kept as they "
        "stand. " +
        problem);
  }
  return complete;
}

// The size order is looked at only once every range holds. With quiet set no order message is
// shown, but the result is the same.
bool EReplacementProfile::CheckInput(bool quiet) const {
  using namespace ProfileRanges;
  if (!ValueRanges::CheckRanges({{kMaxSmallPipeSize, static_cast<double>(m_maxSmallPipeSize)},
                                 {kMaxShallowCover, m_maxShallowCover},
                                 {kMinMannedEntrySize, static_cast<double>(m_minManEntry)},
                                 {kMaxExcavationDepth, m_maxExcavationDepth}},
                                quiet)) {
    return false;
  }
  const std::string problem = SizeOrderProblem();
  if (!problem.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return problem.empty();
}

// Returns an empty text when the order holds, and equal sizes count as in order: 36 and 36 pass,
// while a manned entry size of 30 against a small pipe size of 36 gives the message.
std::string EReplacementProfile::SizeOrderProblem() const {
  if (m_minManEntry >= m_maxSmallPipeSize) {
    return std::string();
  }
  return "Minimum manned entry size (" + TextHelpers::IntToText(m_minManEntry) +
         " in) must be at or above the maximum small pipe size (" +
         TextHelpers::IntToText(m_maxSmallPipeSize) + " in).";
}

}  // namespace Profiles
