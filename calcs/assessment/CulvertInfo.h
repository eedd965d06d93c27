// What the culvert is (block CULVERTINFO): barrels, size, material, end treatments,
// water and utilities. Lengths and covers in ft, span and rise in in, velocity in ft/s.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/assessment/CulvertCodes.h"

namespace culvert_assessment {

class ECulvertInfo {
 public:
  // The text of the group's own slope code; empty outside the list.
  std::string GetBarrelSlopeText() const;

  // The block CULVERTINFO; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after CULVERTINFO: true at ENDCULVERTINFO, false at the end of
  // the file. A number outside its range is noted and kept as read.
  bool ReadFromFile(std::FILE* in);
  // The message of the first number the record shows that lies outside its range (the
  // span only for a barrel that is not circular, the water's depth and velocity only
  // where water is present; a size or length of 0 stands for none entered); empty when
  // every one lies in its range. In SI units when si is set.
  std::string RangeProblem(bool si) const;

  int m_noOfBarrels = 1;
  double m_barrelLength = 0.0;  // ft, approximate
  int m_barrelSlope = kSlopeUnknown;
  double m_skew = 0.0;             // degrees; 0 is perpendicular to the road
  double m_upstreamCover = 0.0;    // ft
  double m_downstreamCover = 0.0;  // ft
  int m_barrelShape = kCircular;
  double m_span = 0.0;  // in
  double m_rise = 0.0;  // in; the diameter of a circular barrel
  int m_material = kConcrete;
  int m_upstreamAppurtenance = kNoAppurtenance;
  int m_downstreamAppurtenance = kNoAppurtenance;
  int m_waterPresent = kNo;
  double m_waterDepth = 0.0;    // ft
  double m_flowVelocity = 0.0;  // ft/s, estimated
  int m_possibleAopFishPassage = kAnswerUnknown;
  int m_utilitiesPresent = kAnswerUnknown;
  std::string m_utilitiesList;
  int m_possibleHistoricFeatures = kAnswerUnknown;
  int m_openBottom = kAnswerUnknown;
};

}  // namespace culvert_assessment
