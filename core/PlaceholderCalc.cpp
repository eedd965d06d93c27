#include "core/PlaceholderCalc.h"

#include "core/KeywordCards.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace ZovCalcs {

EPlaceholderCalc::EPlaceholderCalc(int typeId, const std::string& blockKeyword,
                                   const std::string& endKeyword)
    : ECopyableCalc(typeId), m_blockKeyword(blockKeyword), m_endKeyword(endKeyword) {}

EPlaceholderCalc::EPlaceholderCalc() : ECopyableCalc(kUnknownKindTypeId) {}

bool EPlaceholderCalc::Compute() {
  ShowMessageBox("\"" + m_name + "\" cannot be computed by this version of Korvane.",
                 MessageBox::kOk | MessageBox::kIconWarning, 0);
  return false;
}

bool EPlaceholderCalc::WriteToFile(std::FILE* out) const {
  if (m_blockKeyword.empty()) {
    bool ok = true;
    for (const std::string& line : m_lines) {
      ok = KeywordCards::WriteTextLine(line, out) && ok;
    }
    return ok;
  }
  return KeywordCards::WriteVerbatimBlock(m_blockKeyword, m_lines, m_endKeyword, out);
}

bool EPlaceholderCalc::ReadFromFile(std::FILE* in) {
  m_lines.clear();
  std::string line;
  while (KeywordCards::ReadCardLine(line, in)) {
    std::string value = line;
    std::string keyword;
    if (!m_endKeyword.empty() && KeywordCards::SplitCard(value, keyword) &&
        TextHelpers::EqualsNoCase(keyword, m_endKeyword)) {
      return true;
    }
    m_lines.push_back(line);
  }
  return m_endKeyword.empty();
}

bool IsPlaceholderCalc(const EZovCalcs& calc) {
  return dynamic_cast<const EPlaceholderCalc*>(&calc) != nullptr;
}

}  // namespace ZovCalcs
