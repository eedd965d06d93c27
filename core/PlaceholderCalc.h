// An analysis of a kind that this build cannot compute. It keeps its block line for
// line, so that opening and saving a project never loses an analysis; it cannot be
// edited or computed.
#pragma once

#include <string>
#include <vector>

#include "core/CopyableCalc.h"

namespace ZovCalcs {

class EPlaceholderCalc : public ECopyableCalc<EPlaceholderCalc> {
 public:
  // A placeholder for a block that opens with blockKeyword and ends with endKeyword.
  EPlaceholderCalc(int typeId, const std::string& blockKeyword, const std::string& endKeyword);

  // Shows that the analysis cannot be computed here; false.
  bool Compute() override;
  // The block as it was read.
  bool WriteToFile(std::FILE* out) const override;
  // Keeps every line up to the end keyword; false when the file ends first.
  bool ReadFromFile(std::FILE* in) override;

 private:
  std::string m_blockKeyword;
  std::string m_endKeyword;
  std::vector<std::string> m_lines;  // the lines between the keywords
};

// Whether the analysis is a placeholder, which this build can neither edit nor compute.
bool IsPlaceholderCalc(const EZovCalcs& calc);

}  // namespace ZovCalcs
