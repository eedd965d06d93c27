// An analysis of a kind that this build cannot compute. It keeps its block line for
// line, so that opening and saving a project never loses an analysis; it cannot be
// edited or computed.
#pragma once

#include <string>
#include <vector>

#include "core/CopyableCalc.h"

namespace ZovCalcs {

// The type id of a block of no known kind.
inline constexpr int kUnknownKindTypeId = -1;

class EPlaceholderCalc : public ECopyableCalc<EPlaceholderCalc> {
 public:
  // A placeholder for a block that opens with blockKeyword and ends with endKeyword.
  EPlaceholderCalc(int typeId, const std::string& blockKeyword, const std::string& endKeyword);
  // A placeholder for a block whose begin keyword is no known kind's (a damaged begin
  // keyword, a kind of another version), handed its block alone: it keeps every line of the
  // stream, its begin line included. typeId: the kind its end keyword names, when it does.
  explicit EPlaceholderCalc(int typeId = kUnknownKindTypeId);

  // Shows that the analysis cannot be computed here; false.
  bool Compute() override;
  // The block as it was read.
  bool WriteToFile(std::FILE* out) const override;
  // Keeps every line up to the end keyword; false when the file ends first. A block whose
  // begin keyword is no known kind's keeps every byte of the stream.
  bool ReadFromFile(std::FILE* in) override;

 private:
  std::string m_blockKeyword;
  std::string m_endKeyword;
  std::vector<std::string> m_lines;  // the lines between the keywords
  std::string m_bytes;               // a block of no known begin keyword, as it stood
};

// Whether the analysis is a placeholder, which this build can neither edit nor compute.
bool IsPlaceholderCalc(const EZovCalcs& calc);

}  // namespace ZovCalcs
