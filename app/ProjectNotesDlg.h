// The project notes dialog: the project's title, designer, date and notes.
#pragma once

#include <string>

#include "core/OleDate.h"
#include "tavikutil/DialogTavik.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace projectNotes {

class CDlgProjectNotes : public CDialogTavik {
  Q_OBJECT
 public:
  // Control ids.
  static constexpr int kTitleId = 1103;
  static constexpr int kDesignerId = 1001;
  static constexpr int kDateId = 1100;
  static constexpr int kNotesId = 1102;

  explicit CDlgProjectNotes(QWidget* parent = nullptr);

  std::string m_notes;
  std::string m_title;
  std::string m_designer;
  OleDate::Date m_date;

 protected:
  void OnInitDialog() override;
  void accept() override;

 private:
  QLineEdit* m_titleEdit;
  QLineEdit* m_designerEdit;
  QDateEdit* m_dateEdit;
  QPlainTextEdit* m_notesEdit;
};

// Runs the dialog on the four values; only OK writes them back (true).
bool EditProjectNotes(std::string& notes, std::string& title, std::string& designer,
                      OleDate::Date& date, QWidget* parent = nullptr);

}  // namespace projectNotes

// The project's own notes, title, designer and date; true after OK.
bool EditProjectNotes(QWidget* parent = nullptr);
