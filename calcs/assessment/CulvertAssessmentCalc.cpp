#include "calcs/assessment/CulvertAssessmentCalc.h"

#include "calcs/profiles/ProfileDatabase.h"
#include "core/BusyCursor.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"

namespace culvert_assessment {
namespace {

// The first entry of that name; -1 when there is none.
int FindReplacementProfile(const Profiles::EProfile& profile, const std::string& name) {
  for (std::size_t i = 0; i < profile.m_replacementProfiles.size(); ++i) {
    if (profile.m_replacementProfiles[i].GetName() == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

ECulvertAssessmentCalc::ECulvertAssessmentCalc() : ECopyableCalc(ZovCalcs::CULVERTASSESSMENT) {
  m_name = "Culvert Assessment Analysis";
  m_data.m_replacementProfileIndex =
      ProfileDatabase::GetCurrentProfile().m_defaultReplacementProfile;
  m_data.SyncReplacementProfile();
}

bool ECulvertAssessmentCalc::ComputeResults(bool /*forReport*/) {
  const BusyCursor::ScopedBusyCursor busy;
  return m_data.RunDecisionProcess();
}

bool ECulvertAssessmentCalc::Compute() {
  return ComputeResults(false);
}

bool ECulvertAssessmentCalc::CheckIfImagesExist() const {
  return m_data.m_photos.HasAnyPath();
}

bool ECulvertAssessmentCalc::CopyImages(const std::string& imagesFolderName) {
  return m_data.m_photos.CopyImages(imagesFolderName);
}

bool ECulvertAssessmentCalc::RelinkImages() {
  m_data.m_photos.RelinkImages();
  return true;
}

// A group of the record, which writes and reads its own block. A group that refuses its
// block leaves the analysis incomplete, but the groups after it are still read.
template <typename Group>
KeywordCards::CardField<ECulvertAssessmentCalc> ECulvertAssessmentCalc::GroupCard(
    const char* keyword, Group ECulvertAssessmentData::*group) {
  return KeywordCards::KeywordAlone<ECulvertAssessmentCalc>(
      {keyword,
       [group](ECulvertAssessmentCalc& calc, KeywordCards::Card&, std::FILE* in) {
         calc.m_read.groupsComplete =
             (calc.m_data.*group).ReadFromFile(in) && calc.m_read.groupsComplete;
         return true;
       },
       [group](const ECulvertAssessmentCalc& calc, const KeywordCards::CardLayout&,
               std::FILE* out) { return (calc.m_data.*group).WriteToFile(out); }});
}

const KeywordCards::CardTable<ECulvertAssessmentCalc>& ECulvertAssessmentCalc::Cards() {
  using namespace KeywordCards;
  using Calc = ECulvertAssessmentCalc;
  // The replacement profile is stored as the index and name that the computation uses;
  // both are found again in the current profile once the block is read.
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("CULVERTASSESSMENTNAME", &Calc::m_name),
       // Both cards come from one look at the current profile.
       {"REPLACEMENTPROFILEINDEX",
        [](Calc& calc, Card& card, std::FILE*) {
          calc.m_read.replacementIndex = CardInt(card);
          calc.m_read.replacementIndexLine = CurrentCardLine();
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          std::string name;
          const int index = calc.m_data.GetValidReplacementIndex(name);
          const bool ok = WriteLaidOutCard(layout, "REPLACEMENTPROFILEINDEX",
                                           TextHelpers::IntToText(index), out);
          return WriteLaidOutCard(layout, "REPLACEMENTPROFILENAME", QuotedText(name), out) && ok;
        }},
       {"REPLACEMENTPROFILENAME",
        [](Calc& calc, Card& card, std::FILE*) {
          calc.m_read.replacementName = CardText(card);
          calc.m_read.replacementNameLine = CurrentCardLine();
          return true;
        },
        nullptr},
       GroupCard("ASSESSOR", &ECulvertAssessmentData::m_assessor),
       GroupCard("SITEINFO", &ECulvertAssessmentData::m_siteInfo),
       GroupCard("CULVERTINFO", &ECulvertAssessmentData::m_culvertInfo),
       GroupCard("CULVERTCONDITION", &ECulvertAssessmentData::m_condition),
       GroupCard("CULVERTPERFORMANCE", &ECulvertAssessmentData::m_performance),
       GroupCard("PHOTOS", &ECulvertAssessmentData::m_photos),
       KeywordAlone<Calc>({"NOTES",
                           [](Calc& calc, Card&, std::FILE* in) {
                             calc.m_read.groupsComplete =
                                 calc.m_data.ReadNotes(in) && calc.m_read.groupsComplete;
                             return true;
                           },
                           [](const Calc& calc, const CardLayout&, std::FILE* out) {
                             return calc.m_data.WriteNotes(out);
                           }}),
       GroupCard("FURTHERINFO", &ECulvertAssessmentData::m_furtherInfo)});
  return table;
}

bool ECulvertAssessmentCalc::WriteToFile(std::FILE* out) const {
  const bool ok =
      Cards().WriteBlock(*this, "", "CULVERTASSESSMENTCALC", "ENDCULVERTASSESSMENTCALC", out);
  return ok && !std::ferror(out);
}

bool ECulvertAssessmentCalc::ReadFromFile(std::FILE* in) {
  m_read = BlockRead();
  const bool ended = Cards().Read(*this, in, "ENDCULVERTASSESSMENTCALC");
  RestoreReplacementProfile();
  return ended && m_read.groupsComplete;
}

void ECulvertAssessmentCalc::RestoreReplacementProfile() {
  const std::optional<int>& storedIndex = m_read.replacementIndex;
  const std::optional<std::string>& storedName = m_read.replacementName;
  if (!storedIndex && !storedName) {
    return;  // an older block: the default replacement profile of the constructor stays
  }
  const Profiles::EProfile& profile = ProfileDatabase::GetCurrentProfile();
  const int count = static_cast<int>(profile.m_replacementProfiles.size());
  const bool indexInList = storedIndex && *storedIndex >= 0 && *storedIndex < count;
  if (!storedName) {
    if (indexInList) {
      m_data.m_replacementProfileIndex = *storedIndex;
    }
  } else if (indexInList && profile.m_replacementProfiles[*storedIndex].GetName() == *storedName) {
    m_data.m_replacementProfileIndex = *storedIndex;
  } else if (const int found = FindReplacementProfile(profile, *storedName); found >= 0) {
    m_data.m_replacementProfileIndex = found;
    // The name holds the profile (a profile list reordered since the save): kept, with a note
    // that a save writes the index at which the current profile holds it.
    if (storedIndex) {
      KeywordCards::ReportOnLine(
          m_read.replacementIndexLine,
          "REPLACEMENTPROFILEINDEX " + std::to_string(*storedIndex) +
              " is not where the current profile holds the replacement profile \"" + *storedName +
              "\": the profile is kept, at its index there, " + std::to_string(found) + ".",
          false);
    }
  } else {
    m_data.m_replacementProfileIndex = profile.m_defaultReplacementProfile;
    // The read replaced the stored profile: a save writes the default's name in its place.
    KeywordCards::ReportOnLine(m_read.replacementNameLine,
                               "REPLACEMENTPROFILENAME \"" + *storedName +
                                   "\" names no replacement profile of the current profile; the "
                                   "default replacement profile replaces it.");
    ZovCalcs::ShowMessageBox("The culvert replacement profile \"" + *storedName + "\" of \"" +
                                 m_name +
                                 "\" is not in the current profile; the default replacement "
                                 "profile is used.",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  m_data.SyncReplacementProfile();
}

}  // namespace culvert_assessment
