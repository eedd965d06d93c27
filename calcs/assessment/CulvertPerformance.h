// The nineteen performance problems seen at a culvert (block CULVERTPERFORMANCE): six
// that call for a level 1 fix, thirteen that call for a level 2 investigation.
#pragma once

#include <cstdio>
#include <vector>

namespace culvert_assessment {

class ECulvertPerformance;

// A row of the performance problems as the assessment's page and the report show them: a
// flag with its label and printed text, or (flag null) a group's title.
struct ECulvertPerformanceRow {
  const char* label;
  const char* reportText;
  bool ECulvertPerformance::*flag;
};

// The three groups in the order shown, which is not member order within level 2.
const std::vector<ECulvertPerformanceRow>& GetPerformanceRows();

class ECulvertPerformance {
 public:
  // Any of the six level 1 flags; any of the thirteen level 2 flags.
  bool HasLevel1Problem() const;
  bool HasLevel2Problem() const;

  // The block CULVERTPERFORMANCE; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after CULVERTPERFORMANCE: true at ENDCULVERTPERFORMANCE, false at
  // the end of the file. Only a value of 1 reads as set.
  bool ReadFromFile(std::FILE* in);

  bool m_lv1VegetationBlock = false;
  bool m_lv1SedimentBlock = false;
  bool m_lv1BuoyancyCrush = false;
  bool m_lv1PoorChannelAlign = false;
  bool m_lv1FrequentOvertop = false;
  bool m_lv1OutletScour = false;
  bool m_lv2EmbankmentPiping = false;
  bool m_lv2Headcut = false;
  bool m_lv2ChannelDegradation = false;
  bool m_lv2EmbankmentSlopeInstability = false;
  bool m_lv2SedimentBlockThird = false;
  bool m_lv2SedimentBlockThreeQuarter = false;
  bool m_lv2NoAccess = false;
  bool m_lv2EndsBuried = false;
  bool m_lv2Submerged = false;
  bool m_lv2AggressiveAbrasion = false;
  bool m_lv2AggressiveCorrosion = false;
  bool m_lv2AggressiveChemical = false;
  bool m_lv2ExposedFooting = false;

 private:
  bool AnySet(int first, int last) const;
};

}  // namespace culvert_assessment
