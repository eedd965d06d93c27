// The data of a culvert assessment: the field record, the results of the last decision
// walk and the culvert replacement profile whose thresholds the walk uses.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentResults.h"
#include "calcs/assessment/CulvertAssessor.h"
#include "calcs/assessment/CulvertCondition.h"
#include "calcs/assessment/CulvertFurtherInfo.h"
#include "calcs/assessment/CulvertInfo.h"
#include "calcs/assessment/CulvertPerformance.h"
#include "calcs/assessment/CulvertPhotoList.h"
#include "calcs/assessment/CulvertSiteInfo.h"
#include "calcs/profiles/ReplacementProfile.h"

namespace Profiles {
class EProfile;
}

namespace culvert_assessment {

// The replacement profile that an assessment computes with for an index into the
// profile's list: the entry at the index, else the profile's default entry when that lies
// inside the list, else the first; the default thresholds when the list is empty.
Profiles::EReplacementProfile GetReplacementProfileFor(int index,
                                                       const Profiles::EProfile& profile);

// Constructed before the replacement profile is taken, so that a current profile exists.
struct ProfileDatabaseLoader {
  ProfileDatabaseLoader();
};

class ECulvertAssessmentData {
 public:
  // Walks the decision process over the record with the current profile's thresholds at
  // m_replacementProfileIndex (an index outside the list is first replaced, see
  // SyncReplacementProfile); true when the results are complete. A threshold outside its
  // range, or a number of the record outside its range, is named and nothing is walked.
  bool RunDecisionProcess();

  // The index made valid for the current profile (kept when inside its list, else the
  // profile's default replacement index when that is inside, else 0) and stored, and the
  // entry copied into m_replacementProfile; a profile without entries gives the
  // thresholds of a default replacement profile.
  void SyncReplacementProfile();
  // The index that SyncReplacementProfile would store, and the name of that entry (empty
  // when the current profile has none).
  int GetValidReplacementIndex(std::string& name) const;

  // Inputs of the record that contradict each other, in words: a headwall/wingwall
  // condition rated while neither end declares a headwall. The walk answers its
  // questions from the appurtenances declared.
  std::vector<std::string> InputConflicts() const;

  // The NOTES block; false when a write failed. The reader: true at ENDNOTES, false at
  // the end of the file.
  bool WriteNotes(std::FILE* out) const;
  bool ReadNotes(std::FILE* in);

  ECulvertAssessor m_assessor;
  ECulvertSiteInfo m_siteInfo;
  ECulvertInfo m_culvertInfo;
  ECulvertCondition m_condition;
  ECulvertPerformance m_performance;
  ECulvertPhotoList m_photos;
  std::string m_assessmentNotes;
  ECulvertFurtherInfo m_furtherInfo;
  ECulvertAssessmentResults m_results;
  ProfileDatabaseLoader m_profileDatabaseLoader;
  int m_replacementProfileIndex = 0;
  Profiles::EReplacementProfile m_replacementProfile;
};

}  // namespace culvert_assessment
