/*
 * Carries an analysis block through load and save as plain text. An empty m_blockKeyword selects
 * the mode for both directions: with it the raw bytes in m_bytes are kept, otherwise the lines
 * between the two keywords in m_lines. Reading and writing must test the same condition, or a
 * block would be read into one member and written from the other.
 */
#include "core/PlaceholderCalc.h"

#include "core/KeywordCards.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace ZovCalcs {

EPlaceholderCalc::EPlaceholderCalc(int typeId, const std::string& blockKeyword,
                                   const std::string& endKeyword)
    : ECopyableCalc(typeId), m_blockKeyword(blockKeyword), m_endKeyword(endKeyword) {}

EPlaceholderCalc::EPlaceholderCalc(int typeId) : ECopyableCalc(typeId) {}

bool EPlaceholderCalc::Compute() {
  ShowMessageBox("\"" + m_name + "\" cannot be computed by this version of Korvane.",
                 MessageBox::kOk | MessageBox::kIconWarning, 0);
  return false;
}

bool EPlaceholderCalc::WriteToFile(std::FILE* out) const {
  if (m_blockKeyword.empty()) {
    // A block cut short by the end of the file still ends its last line, so that what
    // follows it in the project starts on a line of its own.
    const bool ended = m_bytes.empty() || m_bytes.back() == '\n';
    // Bytes "A\nB" are written as "A\nB\n"; an empty block gets no added line break.
    return KeywordCards::WriteText(m_bytes, out) && (ended || KeywordCards::WriteText("\n", out));
  }
  return KeywordCards::WriteVerbatimBlock(m_blockKeyword, m_lines, m_endKeyword, out);
}

bool EPlaceholderCalc::ReadFromFile(std::FILE* in) {
  m_lines.clear();
  if (m_blockKeyword.empty()) {
    m_bytes.clear();
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
      // Appending by count keeps zero bytes that a C string append would stop at.
      m_bytes.append(buffer, read);
    }
    return true;
  }
  std::string line;
  while (KeywordCards::ReadCardLine(line, in)) {
    // The card is split on a copy, so m_lines receives the line as it was read.
    std::string value = line;
    std::string keyword;
    if (KeywordCards::SplitCard(value, keyword) &&
        TextHelpers::EqualsNoCase(keyword, m_endKeyword)) {
      // The end line is not stored, as WriteToFile passes m_endKeyword separately.
      return true;
    }
    m_lines.push_back(line);
  }
  return false;
}

// Tests the class, not the type id, since a placeholder can carry the id of a known kind.
bool IsPlaceholderCalc(const EZovCalcs& calc) {
  return dynamic_cast<const EPlaceholderCalc*>(&calc) != nullptr;
}

}  // namespace ZovCalcs
