// A recommendation matrix of the culvert assessment: a fixed table of texts (row 0 the
// column headers, column 0 the method or problem) and a rule that marks the rows that
// do not apply to the assessed culvert. Built, evaluated and read for one display.
#pragma once

#include <string>
#include <vector>

namespace culvert_assessment {

class ECulvertAssessmentData;

class ECulvertAssessmentMatrix {
 public:
  // A table of empty texts; the assessment is not owned and must outlive the matrix.
  ECulvertAssessmentMatrix(const int& rowCount, const int& columnCount,
                           const ECulvertAssessmentData* assessment);
  virtual ~ECulvertAssessmentMatrix() = default;
  ECulvertAssessmentMatrix(const ECulvertAssessmentMatrix&) = default;
  ECulvertAssessmentMatrix& operator=(const ECulvertAssessmentMatrix&) = default;

  // A cell outside the table is ignored.
  void SetCell(const std::string& text, const int& row, const int& column);
  bool IsRowInapplicable(int row) const;
  // A copy of the row's texts; empty for a row outside the table.
  std::vector<std::string> GetRow(const int& row) const;
  // Derives the inapplicable rows afresh from the assessment.
  virtual void Evaluate() {}

  const std::vector<int>& GetInapplicableRows() const { return m_inapplicableRows; }

  int m_rowCount;
  int m_columnCount;

 protected:
  // Sets every cell from a table of rowCount x columnCount texts, row by row.
  void SetCells(const char* const* texts);
  void MarkRowIf(int row, bool condition);

  const ECulvertAssessmentData* m_assessment;
  std::vector<int> m_inapplicableRows;

 private:
  std::vector<std::vector<std::string>> m_cells;
};

}  // namespace culvert_assessment
