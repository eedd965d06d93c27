// Shallow concentrated flow, the second segment of a time of concentration.
// Elevations and length in ft, slope in ft/ft, velocity in ft/s, time in min.
#pragma once

#include <cstdio>

namespace TimeOfConcentration {

class ETimeShallowFlow {
 public:
  // Whether the travel time can be computed: L and k above 0. Elevations may be at or
  // below 0 (a site below datum).
  bool HasData() const;
  // Stores and returns the travel time (min); without data the stored time is kept.
  double ComputeTravelTime();

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after "TIMESHALLOW" up to ENDTIMESHALLOW; false at the end of the
  // file, with what was read kept.
  bool ReadFromFile(std::FILE* in);

  double m_topElevation = 0.0;     // ft
  double m_bottomElevation = 0.0;  // ft
  double m_length = 0.0;           // ft
  double m_k = 0.0;                // intercept coefficient of the surface
  double m_slope = 0.0;            // ft/ft, computed
  double m_velocity = 0.0;         // ft/s, computed
  double m_travelTime = 0.0;       // min, computed
};

}  // namespace TimeOfConcentration
