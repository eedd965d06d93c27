#include "calcs/profiles/Profile.h"

#include <algorithm>

#include "calcs/profiles/IndexCard.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"

namespace Profiles {
namespace {

enum ProfileCode : unsigned {
  kName = 0,
  kDefaultReplacementProfile = 1,
  kDefaultRiprapClass = 2,
  kReplacementProfile = 3,
  kRiprapClass = 4,
  kEndProfile = 5,
};

constexpr int kFirstStandardClass = 1;
constexpr int kLastStandardClass = 10;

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
  Entry copy = entries[index];
  copy.m_name += " (Copy)";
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

bool EProfile::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteTextLine("PROFILE", out);
  ok = KeywordCards::WriteStringCard("PROFILENAME", m_name, out) && ok;
  ok = WriteIndexCard("DEFAULTCULVREPLACEMENTPROFILE", m_defaultReplacementProfile, out) && ok;
  ok = WriteIndexCard("DEFAULTRIPRAP", m_defaultRiprapClass, out) && ok;
  for (const EReplacementProfile& profile : m_replacementProfiles) {
    ok = profile.WriteToFile(out) && ok;
  }
  for (const ERiprapClass& riprapClass : m_riprapClasses) {
    ok = riprapClass.WriteToFile(out) && ok;
  }
  return KeywordCards::WriteTextLine("ENDPROFILE", out) && ok;
}

bool EProfile::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapProfileKeyword(card.keyword)) {
      case kName:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kDefaultReplacementProfile:
        m_defaultReplacementProfile = ReadIndexCard(card.firstWord);
        break;
      case kDefaultRiprapClass:
        m_defaultRiprapClass = ReadIndexCard(card.firstWord);
        break;
      case kReplacementProfile: {
        EReplacementProfile profile;
        profile.ReadFromFile(in);
        // The standard entry is read-only: it always holds the default thresholds.
        if (!m_standardReplacementName.empty() && profile.m_name == m_standardReplacementName) {
          profile = EReplacementProfile();
          profile.m_name = m_standardReplacementName;
        }
        m_replacementProfiles.push_back(profile);
        break;
      }
      case kRiprapClass:
        m_riprapClasses.emplace_back();
        m_riprapClasses.back().ReadFromFile(in);
        break;
      case kEndProfile:
        return true;
      default:
        break;
    }
  }
  return false;
}

void EProfile::SortRiprapClasses() {
  std::sort(m_riprapClasses.begin(), m_riprapClasses.end(), CompareRiprapClassNumbers);
}

ERiprapClass EProfile::GetLargestRiprapClass() {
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
  return HasReplacementProfile(m_defaultReplacementProfile) ? m_defaultReplacementProfile : 0;
}

void EProfile::DeleteReplacementProfile(const int& index) {
  DeleteEntry(m_replacementProfiles, index);
}

void EProfile::CopyReplacementProfile(const unsigned& index) {
  CopyEntry(m_replacementProfiles, index);
}

void EProfile::DeleteRiprapClass(const int& index) {
  DeleteEntry(m_riprapClasses, index);
}

void EProfile::CopyRiprapClass(const unsigned& index) {
  CopyEntry(m_riprapClasses, index);
}

}  // namespace Profiles
