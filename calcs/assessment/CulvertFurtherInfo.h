// The answers to the follow-up questions of the decision process (block FURTHERINFO):
// sixteen YesNoAnswer codes, numbered 0 to 15 in member order, and the replacement
// method of the last decision walk, which is not stored.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/assessment/CulvertCodes.h"

namespace culvert_assessment {

// The text of question n (0 to 15) as the user is asked it; empty for any other n.
std::string GetFurtherInfoQuestion(int item);

class ECulvertFurtherInfo {
 public:
  static constexpr int kItemCount = 16;

  // Answer n (0 to 15); Unknown for any other n.
  int GetAnswer(int item) const;
  // Answer n := the code; false, nothing changed, for an n outside 0 to 15.
  bool SetAnswer(int item, int code);

  // The block FURTHERINFO, without the open-trench flag; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after FURTHERINFO: true at ENDFURTHERINFO, false at the end of
  // the file. The open-trench flag is left alone.
  bool ReadFromFile(std::FILE* in);

  int m_simpleMaintenanceAllowAccess = kAnswerUnknown;    // 0
  int m_imminentCollapse = kAnswerUnknown;                // 1
  int m_otherLiningInProject = kAnswerUnknown;            // 2
  int m_extensiveEmbankmentDamage = kAnswerUnknown;       // 3
  int m_liningAccessAvailable = kAnswerUnknown;           // 4
  int m_mostOfBarrelCrit = kAnswerUnknown;                // 5
  int m_embankmentSoilLoss = kAnswerUnknown;              // 6
  int m_scourOrUndermining = kAnswerUnknown;              // 7
  int m_appurtenanceRotatedOrDisplaced = kAnswerUnknown;  // 8
  int m_crackingSpalling = kAnswerUnknown;                // 9
  int m_mostScourProtectionPoor = kAnswerUnknown;         // 10
  int m_mostAppurtenanceCracking = kAnswerUnknown;        // 11
  int m_embankmentRequiresRepair = kAnswerUnknown;        // 12
  int m_accessAvailableTrenchless = kAnswerUnknown;       // 13
  int m_otherTrenchlessInProject = kAnswerUnknown;        // 14
  int m_tempLaneCloseAllowed = kAnswerUnknown;            // 15
  // True: the last walk that chose a replacement method chose an open trench.
  bool m_openTrench = true;
};

}  // namespace culvert_assessment
