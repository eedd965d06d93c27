#include "calcs/assessment/CulvertAssessmentData.h"

#include "calcs/assessment/CulvertDecisionWalk.h"
#include "calcs/assessment/CulvertRecordIO.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KeywordTables.h"

namespace culvert_assessment {
namespace {

enum NotesCode : unsigned {
  kNote = 0,
  kEndNotes = 1,
};

}  // namespace

Profiles::EReplacementProfile GetReplacementProfileFor(int index,
                                                       const Profiles::EProfile& profile) {
  const int valid = profile.ValidReplacementIndex(index);
  return profile.HasReplacementProfile(valid) ? profile.m_replacementProfiles[valid]
                                              : Profiles::EReplacementProfile();
}

ProfileDatabaseLoader::ProfileDatabaseLoader() {
  ProfileDatabase::InitProfileDatabase();
}

bool ECulvertAssessmentData::RunDecisionProcess() {
  // Each walk starts afresh: a replacement method chosen by an earlier walk must not leak
  // into the matrices of this one.
  m_results.Reset();
  m_furtherInfo.m_openTrench = true;
  SyncReplacementProfile();
  ECulvertDecisionWalk(*this).Run();
  return m_results.areComplete();
}

void ECulvertAssessmentData::SyncReplacementProfile() {
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  m_replacementProfileIndex = profile.ValidReplacementIndex(m_replacementProfileIndex);
  m_replacementProfile = GetReplacementProfileFor(m_replacementProfileIndex, profile);
}

int ECulvertAssessmentData::GetValidReplacementIndex(std::string& name) const {
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  const int index = profile.ValidReplacementIndex(m_replacementProfileIndex);
  name = profile.HasReplacementProfile(index) ? profile.m_replacementProfiles[index].GetName()
                                              : std::string();
  return index;
}

bool ECulvertAssessmentData::WriteNotes(std::FILE* out) const {
  bool ok = WriteGroupStart("NOTES", out);
  ok = KeywordCards::WriteStringCard("NOTE", m_assessmentNotes, out) && ok;
  ok = KeywordCards::WriteTextLine("ENDNOTES", out) && ok;
  return ok;
}

bool ECulvertAssessmentData::ReadNotes(std::FILE* in) {
  return ReadRecordCards(in, KeywordTables::MapNotesKeyword, kEndNotes,
                         [&](unsigned code, KeywordCards::Card& card) {
                           if (code == kNote) {
                             m_assessmentNotes = CardText(card, in);
                           }
                         });
}

}  // namespace culvert_assessment
