// Overland sheet flow, the first segment of a time of concentration. Elevations and
// length in ft, slope in ft/ft, the 2-year 24-hour rainfall P2 in in, time in min.
#pragma once

#include <cstdio>

namespace TimeOfConcentration {

class ETimeSheetFlow {
 public:
  // Whether the travel time can be computed: L, n and P2 above 0. Elevations may be
  // at or below 0 (a site below datum).
  bool HasData() const;
  // Stores and returns the travel time (min); 0 without data or without a fall.
  double ComputeTravelTime();

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after "TIMESHEETFLOW" up to ENDTIMESHEETFLOW; false at the end of
  // the file, with what was read kept.
  bool ReadFromFile(std::FILE* in);

  double m_topElevation = 0.0;     // ft
  double m_bottomElevation = 0.0;  // ft
  double m_length = 0.0;           // ft
  double m_mannings = 0.0;         // -
  double m_slope = 0.0;            // ft/ft, computed
  double m_p2 = 0.0;               // in
  double m_travelTime = 0.0;       // min, computed
};

}  // namespace TimeOfConcentration
