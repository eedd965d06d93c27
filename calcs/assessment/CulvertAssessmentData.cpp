/*
 * Prepares and starts the decision walk over a culvert's field record, and keeps the replacement
 * profile that the walk uses in step with the current criteria profile. A run clears the old
 * results, takes the profile afresh, checks its thresholds and then numbers of the record, and
 * only then hands the record to the walk, whose outcome is read back from m_results. The notes, a
 * plain text of the record, are written and read through a small card table.
 */
#include "calcs/assessment/CulvertAssessmentData.h"

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertCodes.h"
#include "calcs/assessment/CulvertDecisionWalk.h"
#include "calcs/assessment/CulvertRecordIO.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace culvert_assessment {
namespace {

const KeywordCards::CardTable<ECulvertAssessmentData>& NotesCards() {
  static const KeywordCards::CardTable<ECulvertAssessmentData> table(
      KeywordCards::CardLayout{},
      {KeywordCards::NotesCard("NOTE", &ECulvertAssessmentData::m_assessmentNotes)});
  return table;
}

}  // namespace

Profiles::EReplacementProfile GetReplacementProfileFor(int index,
                                                       const Profiles::EProfile& profile) {
  // With an empty list even the valid index has no entry behind it, hence the second check before
  // the list is indexed.
  const int valid = profile.ValidReplacementIndex(index);
  return profile.HasReplacementProfile(valid) ? profile.m_replacementProfiles[valid]
                                              : Profiles::EReplacementProfile();
}

ProfileDatabaseLoader::ProfileDatabaseLoader() {
  ProfileDatabase::InitProfileDatabase();
}

std::vector<std::string> ECulvertAssessmentData::InputConflicts() const {
  const int rating = m_condition.m_headwallWingwall;
  // Not Applicable (0) and Unknown (1) lie below kCritical and cannot conflict, and a headwall at
  // either end is enough. Poor (3) with a projecting and a mitered end gives the one message.
  if (rating < kCritical || rating > kGood || HasHeadwall(m_culvertInfo.m_upstreamAppurtenance) ||
      HasHeadwall(m_culvertInfo.m_downstreamAppurtenance)) {
    return {};
  }
  return {"Headwall/Wingwall rated " + GetConditionRatingText(rating) +
          " while no headwall is declared (upstream " +
          GetAppurtenanceText(m_culvertInfo.m_upstreamAppurtenance) + ", downstream " +
          GetAppurtenanceText(m_culvertInfo.m_downstreamAppurtenance) + ")."};
}

bool ECulvertAssessmentData::RunDecisionProcess() {
  // Each walk starts afresh: a replacement method chosen by an earlier walk must not leak
  // into the matrices of this one.
  m_results.Reset();
  // This flag lies outside m_results, so Reset does not touch it and it is set back separately.
  m_furtherInfo.m_openTrench = true;
  // Must come before the check below, which tests the copied profile and not the one in the
  // database.
  SyncReplacementProfile();
  // A threshold read outside its range would steer the walk to a wrong recommendation.
  if (!m_replacementProfile.CheckInput(false)) {
    return false;
  }
  // So would a record that no culvert can have.
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::string problem = m_culvertInfo.RangeProblem(si);
  const SiteInput& waypoint = SiteInputs::kWaypoint;
  // Tested only when the culvert's own numbers passed, so the first problem found is the one
  // shown.
  if (problem.empty() && !ValueRanges::InRange(*waypoint.range, waypoint.Value(m_siteInfo))) {
    problem = ValueRanges::RangeMessage(*waypoint.range, si);
  }
  if (!problem.empty()) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return false;
  }
  ECulvertDecisionWalk(*this).Run();
  return m_results.areComplete();
}

void ECulvertAssessmentData::SyncReplacementProfile() {
  const Profiles::EProfile& profile = ProfileDatabase::GetCurrentProfile();
  m_replacementProfileIndex = profile.ValidReplacementIndex(m_replacementProfileIndex);
  m_replacementProfile = GetReplacementProfileFor(m_replacementProfileIndex, profile);
}

int ECulvertAssessmentData::GetValidReplacementIndex(std::string& name) const {
  const Profiles::EProfile& profile = ProfileDatabase::GetCurrentProfile();
  // Worked out without storing it, so a const record can be saved with an index and a name that
  // agree.
  const int index = profile.ValidReplacementIndex(m_replacementProfileIndex);
  name = profile.HasReplacementProfile(index) ? profile.m_replacementProfiles[index].GetName()
                                              : std::string();
  return index;
}

bool ECulvertAssessmentData::WriteNotes(std::FILE* out) const {
  return WriteGroup(NotesCards(), *this, "NOTES", "ENDNOTES", out);
}

bool ECulvertAssessmentData::ReadNotes(std::FILE* in) {
  return NotesCards().Read(*this, in, "ENDNOTES");
}

}  // namespace culvert_assessment
