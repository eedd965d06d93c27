/*
 * Builds, reads, writes and edits a named profile made of two lists, replacement profiles and
 * riprap classes. One card table drives both directions: reading calls back into the profile for
 * each nested block and appends an entry, and writing lets each entry write its own block. Because
 * reading appends, loading normally starts from the file constructor, whose lists are empty, and
 * not from the default one, which fills them. Doubtful data is reported and kept, except that the
 * standard replacement profile gets its thresholds back.
 */
#include "calcs/profiles/Profile.h"

#include <algorithm>

#include "calcs/profiles/IndexCard.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/TextHelpers.h"

namespace Profiles {
namespace {

constexpr int kFirstStandardClass = 1;
constexpr int kLastStandardClass = 10;

// Whether the two replacement profiles hold the same thresholds as their cards write them.
bool HaveSameThresholds(const EReplacementProfile& a, const EReplacementProfile& b) {
  // The cover and the depth are compared as card text, so a difference too small to be written
  // does not count.
  return a.m_maxSmallPipeSize == b.m_maxSmallPipeSize && a.m_minManEntry == b.m_minManEntry &&
         TextHelpers::FormatCardReal(a.m_maxShallowCover) ==
             TextHelpers::FormatCardReal(b.m_maxShallowCover) &&
         TextHelpers::FormatCardReal(a.m_maxExcavationDepth) ==
             TextHelpers::FormatCardReal(b.m_maxExcavationDepth);
}

template <typename Entry>
bool WriteEach(const std::vector<Entry>& entries, std::FILE* out) {
  bool ok = true;
  for (const Entry& entry : entries) {
    // The write stands left of &&, so the remaining entries are still written after one has
    // failed.
    ok = entry.WriteToFile(out) && ok;
  }
  return ok;
}

template <typename Entry>
void DeleteEntry(std::vector<Entry>& entries, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
    entries.erase(entries.begin() + index);
  }
}

template <typename Entry>
void CopyEntry(std::vector<Entry>& entries, unsigned index) {
  if (index >= entries.size()) {
    return;
  }
  // The copy is taken before the insert, which may move the vector's storage and end any reference
  // into it.
  Entry copy = entries[index];
  copy.m_name += " (Copy)";
  // With three entries and index 1, the copy lands at 2 and the old entry 2 moves to 3.
  entries.insert(entries.begin() + index + 1, copy);
}

}  // namespace

EProfile::EProfile() {
  EReplacementProfile standard;
  standard.m_name = m_standardReplacementName;
  m_replacementProfiles.push_back(standard);
  for (int number = kFirstStandardClass; number <= kLastStandardClass; ++number) {
    m_riprapClasses.emplace_back(number);
  }
}

EProfile::EProfile(std::FILE* file) {
  if (file != nullptr) {
    ReadFromFile(file);
  }
}

const KeywordCards::CardTable<EProfile>& EProfile::Cards() {
  using namespace KeywordCards;
  // Built on the first call and shared by all profiles; the callbacks capture nothing and get
  // their profile as an argument.
  static const CardTable<EProfile> table(
      CardLayout{},
      {TextCard("PROFILENAME", &EProfile::m_name),
       IndexCard("DEFAULTCULVREPLACEMENTPROFILE", &EProfile::m_defaultReplacementProfile),
       IndexCard("DEFAULTRIPRAP", &EProfile::m_defaultRiprapClass),
       // The entries follow one block each; a block cut off by the end of the file keeps
       // what it read.
       KeywordAlone(
           Repeatable<EProfile>({"REPLACEMENTPROFILE",
                                 [](EProfile& profile, Card&, std::FILE* in) {
                                   profile.ReadReplacementProfile(in);
                                   return true;
                                 },
                                 [](const EProfile& profile, const CardLayout&, std::FILE* out) {
                                   return WriteEach(profile.m_replacementProfiles, out);
                                 }})),
       KeywordAlone(
           Repeatable<EProfile>({"RIPRAPCLASS",
                                 [](EProfile& profile, Card&, std::FILE* in) {
                                   // The class joins the list first and is then filled in place.
                                   profile.m_riprapClasses.emplace_back().ReadFromFile(in);
                                   return true;
                                 },
                                 [](const EProfile& profile, const CardLayout&, std::FILE* out) {
                                   return WriteEach(profile.m_riprapClasses, out);
                                 }}))});
  return table;
}

bool EProfile::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "", "PROFILE", "ENDPROFILE", out);
}

bool EProfile::ReadFromFile(std::FILE* in) {
  // Taken before reading moves on, so that a note on a missing name can point to the start of the
  // block.
  const int beginLine = KeywordCards::CurrentCardLine();
  const bool complete = Cards().Read(*this, in, "ENDPROFILE");
  // A block cut short may have ended before its name card, so only a complete one is checked for
  // it.
  if (complete) {
    KeywordCards::NoteMissingCard(beginLine, "PROFILE", "PROFILENAME");
  }
  if (const std::string problem = RiprapClassOrderProblem(); !problem.empty()) {
    KeywordCards::ReportCardNote("The profile \"" + m_name +
                                 "\" was kept as it stands: " + problem);
  }
  return complete;
}

std::string EProfile::RiprapClassOrderProblem() const {
  // Each pair is looked at once and the search stops at the first match: for the numbers 3, 5, 3,
  // 5 it names entries 0 and 2 and does not mention the shared 5.
  for (std::size_t i = 0; i < m_riprapClasses.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (m_riprapClasses[i].m_classNumber == m_riprapClasses[j].m_classNumber) {
        return "Riprap class order " + TextHelpers::IntToText(m_riprapClasses[i].m_classNumber) +
               " is given to both \"" + m_riprapClasses[j].m_name + "\" and \"" +
               m_riprapClasses[i].m_name + "\"; each class needs its own order.";
      }
    }
  }
  return std::string();
}

void EProfile::ReadReplacementProfile(std::FILE* in) {
  const int beginLine = KeywordCards::CurrentCardLine();
  // Read into a local entry, so that its thresholds can be checked and replaced before it joins
  // the list.
  EReplacementProfile profile;
  profile.ReadFromFile(in);
  // The standard entry is read-only: it always holds the default thresholds, which replace
  // any others read, with a word.
  if (!m_standardReplacementName.empty() && profile.m_name == m_standardReplacementName) {
    EReplacementProfile standard;
    standard.m_name = m_standardReplacementName;
    if (!HaveSameThresholds(profile, standard)) {
      KeywordCards::ReportOnLine(beginLine,
                                 "The replacement profile \"" + profile.m_name +
                                     "\" holds other thresholds than the standard ones, which "
                                     "replace them: it is read-only.");
    }
    profile = standard;
  }
  m_replacementProfiles.push_back(profile);
}

void EProfile::SortRiprapClasses() {
  // std::sort is not stable: classes that share a number may end up in either order.
  std::sort(m_riprapClasses.begin(), m_riprapClasses.end(), CompareRiprapClassNumbers);
}

ERiprapClass EProfile::GetLargestRiprapClass() {
  // This reorders the profile's own list, so a position noted before the call may name another
  // class afterwards.
  SortRiprapClasses();
  return m_riprapClasses.empty() ? ERiprapClass() : m_riprapClasses.back();
}

bool EProfile::HasReplacementProfile(int index) const {
  return index >= 0 && index < static_cast<int>(m_replacementProfiles.size());
}

int EProfile::ValidReplacementIndex(int index) const {
  if (HasReplacementProfile(index)) {
    return index;
  }
  // With two entries and a default of 1, index 5 gives 1; with a default of 7 it gives 0. An empty
  // list also gives 0, so the result still needs a check there.
  return HasReplacementProfile(m_defaultReplacementProfile) ? m_defaultReplacementProfile : 0;
}

void EProfile::DeleteReplacementProfile(const int& index) {
  // With a default index of 2, deleting entry 0 makes the default name the former entry 3.
  DeleteEntry(m_replacementProfiles, index);
}

void EProfile::CopyReplacementProfile(const unsigned& index) {
  CopyEntry(m_replacementProfiles, index);
}

void EProfile::DeleteRiprapClass(const int& index) {
  DeleteEntry(m_riprapClasses, index);
}

void EProfile::CopyRiprapClass(const unsigned& index) {
  // Only the name changes, so the copy shares its original's class number and
  // RiprapClassOrderProblem reports the pair until one of them is renumbered.
  CopyEntry(m_riprapClasses, index);
}

}  // namespace Profiles
