/*
 * Holds the texts of a recommendation matrix and the list of rows marked as not applying. Writes
 * and row reads are checked against the table's bounds.
 */
#include "calcs/assessment/CulvertAssessmentMatrix.h"

#include <algorithm>

namespace culvert_assessment {

// Negative counts are raised to 0 for the cells, as they would otherwise convert to huge vector
// sizes.
ECulvertAssessmentMatrix::ECulvertAssessmentMatrix(const int& rowCount, const int& columnCount,
                                                   const ECulvertAssessmentData* assessment)
    : m_rowCount(rowCount),
      m_columnCount(columnCount),
      m_assessment(assessment),
      m_cells(std::max(rowCount, 0), std::vector<std::string>(std::max(columnCount, 0))) {}

void ECulvertAssessmentMatrix::SetCell(const std::string& text, const int& row, const int& column) {
  if (row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount) {
    m_cells[row][column] = text;
  }
}

bool ECulvertAssessmentMatrix::IsRowInapplicable(int row) const {
  return std::find(m_inapplicableRows.begin(), m_inapplicableRows.end(), row) !=
         m_inapplicableRows.end();
}

std::vector<std::string> ECulvertAssessmentMatrix::GetRow(const int& row) const {
  if (row < 0 || row >= m_rowCount) {
    return {};
  }
  return m_cells[row];
}

void ECulvertAssessmentMatrix::SetCells(const char* const* texts) {
  for (int row = 0; row < m_rowCount; ++row) {
    for (int column = 0; column < m_columnCount; ++column) {
      // The texts lie row after row: with 3 columns, row 2, column 1 is text 2 * 3 + 1 = 7.
      SetCell(texts[row * m_columnCount + column], row, column);
    }
  }
}

void ECulvertAssessmentMatrix::MarkRowIf(int row, bool condition) {
  if (condition) {
    // Only appends, so marking a row twice lists it twice.
    m_inapplicableRows.push_back(row);
  }
}

}  // namespace culvert_assessment
