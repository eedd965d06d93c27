// A culvert replacement profile: the four thresholds of the culvert assessment's
// decision process, under a name. Values in U.S. customary units.
#pragma once

#include <cstdio>
#include <string>

namespace Profiles {

class EReplacementProfile {
 public:
  std::string GetName() const { return m_name; }

  // The REPLACEMENTPROFILE block; true when every write succeeded.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after REPLACEMENTPROFILE: true at ENDREPLACEMENTPROFILE,
  // false at the end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in);
  // Whether the four thresholds lie in their ranges and the manned-entry size is not below
  // the small-pipe size; names the first problem unless quiet.
  bool CheckInput(bool quiet) const;
  // The refusal of a minimum manned-entry size below the maximum small-pipe size, with
  // which a pipe between them would count as small and as large enough to enter at once;
  // empty when in order.
  std::string SizeOrderProblem() const;

  std::string m_name = "New Replacement Profile";
  int m_maxSmallPipeSize = 36;         // in
  double m_maxShallowCover = 4.0;      // ft
  int m_minManEntry = 48;              // in
  double m_maxExcavationDepth = 20.0;  // ft
};

}  // namespace Profiles
