#include "calcs/assessment/CulvertAssessmentCalc.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/BusyCursor.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"

namespace culvert_assessment {
namespace {

enum CulvertAssessmentCode : unsigned {
  kNameCode = 0,
  kAssessorCode = 1,
  kSiteInfoCode = 2,
  kCulvertInfoCode = 3,
  kConditionCode = 4,
  kPerformanceCode = 5,
  kPhotosCode = 6,
  kNotesCode = 7,
  kFurtherInfoCode = 8,
  kEndCode = 9,
  kReplacementIndexCode = 10,
  kReplacementNameCode = 11,
};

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

bool ECulvertAssessmentCalc::WriteToFile(std::FILE* out) const {
  std::string replacementName;
  const int replacementIndex = m_data.GetValidReplacementIndex(replacementName);
  bool ok = KeywordCards::WriteTextLine("CULVERTASSESSMENTCALC", out);
  ok = KeywordCards::WriteStringCard("CULVERTASSESSMENTNAME", m_name, out) && ok;
  ok = KeywordCards::WriteIntCard("REPLACEMENTPROFILEINDEX", replacementIndex, out) && ok;
  ok = KeywordCards::WriteStringCard("REPLACEMENTPROFILENAME", replacementName, out) && ok;
  ok = m_data.m_assessor.WriteToFile(out) && ok;
  ok = m_data.m_siteInfo.WriteToFile(out) && ok;
  ok = m_data.m_culvertInfo.WriteToFile(out) && ok;
  ok = m_data.m_condition.WriteToFile(out) && ok;
  ok = m_data.m_performance.WriteToFile(out) && ok;
  ok = m_data.m_photos.WriteToFile(out) && ok;
  ok = m_data.WriteNotes(out) && ok;
  ok = m_data.m_furtherInfo.WriteToFile(out) && ok;
  ok = KeywordCards::WriteTextLine("ENDCULVERTASSESSMENTCALC", out) && ok;
  return ok && !std::ferror(out);
}

bool ECulvertAssessmentCalc::ReadFromFile(std::FILE* in) {
  bool groupsComplete = true;
  bool indexRead = false;
  bool nameRead = false;
  int replacementIndex = 0;
  std::string replacementName;
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapCulvertAssessmentKeyword(card.keyword)) {
      case kNameCode:
        m_name = CardText(card, in);
        break;
      case kAssessorCode:
        groupsComplete = m_data.m_assessor.ReadFromFile(in) && groupsComplete;
        break;
      case kSiteInfoCode:
        groupsComplete = m_data.m_siteInfo.ReadFromFile(in) && groupsComplete;
        break;
      case kCulvertInfoCode:
        groupsComplete = m_data.m_culvertInfo.ReadFromFile(in) && groupsComplete;
        break;
      case kConditionCode:
        groupsComplete = m_data.m_condition.ReadFromFile(in) && groupsComplete;
        break;
      case kPerformanceCode:
        groupsComplete = m_data.m_performance.ReadFromFile(in) && groupsComplete;
        break;
      case kPhotosCode:
        groupsComplete = m_data.m_photos.ReadFromFile(in) && groupsComplete;
        break;
      case kNotesCode:
        groupsComplete = m_data.ReadNotes(in) && groupsComplete;
        break;
      case kFurtherInfoCode:
        groupsComplete = m_data.m_furtherInfo.ReadFromFile(in) && groupsComplete;
        break;
      case kReplacementIndexCode:
        replacementIndex = CardInt(card);
        indexRead = true;
        break;
      case kReplacementNameCode:
        replacementName = CardText(card, in);
        nameRead = true;
        break;
      case kEndCode:
        RestoreReplacementProfile(indexRead, replacementIndex, nameRead, replacementName);
        return groupsComplete;
      default:
        break;
    }
  }
  RestoreReplacementProfile(indexRead, replacementIndex, nameRead, replacementName);
  return false;
}

void ECulvertAssessmentCalc::RestoreReplacementProfile(bool indexRead, int index, bool nameRead,
                                                       const std::string& name) {
  if (!indexRead && !nameRead) {
    return;  // an older block: the default replacement profile of the constructor stays
  }
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  const int count = static_cast<int>(profile.m_replacementProfiles.size());
  const bool indexInList = indexRead && index >= 0 && index < count;
  if (!nameRead) {
    if (indexInList) {
      m_data.m_replacementProfileIndex = index;
    }
  } else if (indexInList && profile.m_replacementProfiles[index].GetName() == name) {
    m_data.m_replacementProfileIndex = index;
  } else if (const int found = FindReplacementProfile(profile, name); found >= 0) {
    m_data.m_replacementProfileIndex = found;
  } else {
    m_data.m_replacementProfileIndex = profile.m_defaultReplacementProfile;
    ZovCalcs::ShowMessageBox("The culvert replacement profile \"" + name + "\" of \"" + m_name +
                                 "\" is not in the current profile; the default replacement "
                                 "profile is used.",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  m_data.SyncReplacementProfile();
}

}  // namespace culvert_assessment
