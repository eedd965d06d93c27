// The thirteen condition ratings of a culvert (block CULVERTCONDITION): eight of the
// barrel, five of the appurtenances. Codes of CulvertRating, all Not Applicable at first.
#pragma once

#include <cstdio>
#include <vector>

#include "calcs/assessment/CulvertCodes.h"

namespace culvert_assessment {

class ECulvertCondition;

// A rating of the record, named as the assessment's page labels it and as the report
// names its category.
struct ECulvertRatingName {
  const char* label;
  const char* reportName;
  int ECulvertCondition::*rating;
};

// The thirteen ratings in member order: eight of the barrel, then five of the
// appurtenances.
const std::vector<ECulvertRatingName>& GetConditionRatingNames();
inline constexpr int kBarrelRatingCount = 8;

class ECulvertCondition {
 public:
  // Summary ratings over all thirteen, the eight barrel and the five appurtenance
  // ratings: Unknown when every rating is Not Applicable or Unknown, otherwise the
  // smallest rating above Not Applicable (codes above Good are ignored).
  int GetOverallRating() const;
  int GetBarrelRating() const;
  int GetAppurtenanceRating() const;

  // The block CULVERTCONDITION; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after CULVERTCONDITION: true at ENDCULVERTCONDITION, false at the
  // end of the file.
  bool ReadFromFile(std::FILE* in);

  int m_invertDeterioration = kNotApplicable;
  int m_jointSeam = kNotApplicable;
  int m_corrosionChemical = kNotApplicable;
  int m_crossSectionDeform = kNotApplicable;
  int m_cracking = kNotApplicable;
  int m_linerWall = kNotApplicable;
  int m_mortarMasonry = kNotApplicable;
  int m_rotMarineBorers = kNotApplicable;
  int m_headwallWingwall = kNotApplicable;
  int m_apron = kNotApplicable;
  int m_flaredEndSection = kNotApplicable;
  int m_pipeEnd = kNotApplicable;
  int m_scourProtection = kNotApplicable;

 private:
  // The summary over ratings [first, last) in member order.
  int SummaryRating(int first, int last) const;
};

}  // namespace culvert_assessment
