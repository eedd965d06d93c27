// The time of concentration of a rational-method analysis, as its TIME block holds it.
// This build does not compute the flow segments: it keeps the block line for line, so
// that nothing is lost, and reads the total travel time from it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace TimeOfConcentration {

class ETimeOfConcentration {
 public:
  // The total travel time (min), as last computed and stored.
  double GetTotalTime() const { return m_totalTime; }
  // The total travel time (min); the segments are kept as stored.
  double ComputeTotalTime() const { return m_totalTime; }

  // The TIME block: as it was read, or an empty record's block.
  bool WriteToFile(std::FILE* out) const;
  // Keeps every line up to ENDTIME (the "TIME" line has been read); false at the end of
  // the file, with the lines read so far kept.
  bool ReadFromFile(std::FILE* in);

 private:
  double m_totalTime = 0.0;          // min
  std::vector<std::string> m_lines;  // the lines between TIME and ENDTIME
  bool m_blockRead = false;
};

}  // namespace TimeOfConcentration
