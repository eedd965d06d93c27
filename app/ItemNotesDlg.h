// The notes of one analysis.
#pragma once

#include <string>

#include "tavikutil/DialogTavik.h"

class QPlainTextEdit;

namespace ZovCalcs {

class CDlgItemNotes : public CDialogTavik {
  Q_OBJECT
 public:
  static constexpr int kNotesId = 1102;

  explicit CDlgItemNotes(QWidget* parent = nullptr);

  // The text shown at the start and read back after OK.
  std::string m_notes;

 protected:
  void OnInitDialog() override;

 private:
  QPlainTextEdit* m_notesEdit;
};

}  // namespace ZovCalcs

// Edits the notes of the project's analysis at the index; true after OK, when they are
// stored (and the project tree is told).
bool EditCalcNotes(int index, QWidget* parent = nullptr);
