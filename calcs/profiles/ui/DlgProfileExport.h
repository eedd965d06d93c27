// The export dialog: the user's profiles in a list to choose from and the file they are
// written to. OK writes the chosen profiles' PROFILE blocks, in database order, to the
// file; the built-in profile is never offered.
#pragma once

#include <string>

#include "tavikutil/DialogTavik.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace database {

class CDlgProfileExport : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4578;
  static constexpr int kListId = 1084;
  static constexpr int kFileNameId = 1000;
  static constexpr int kBrowseId = 1099;
  static constexpr const char* kDefaultFileName = "KorvaneProfiles.txt";

  explicit CDlgProfileExport(QWidget* parent = nullptr);

  // Asks for the file in a save dialog; a cancelled dialog keeps the file as it was.
  void ChooseFile();

  const std::string& GetPath() const { return m_path; }
  const std::string& GetFileName() const { return m_fileName; }

 protected:
  void OnInitDialog() override;
  // Writes the chosen profiles; the dialog stays open when none is chosen or the file
  // cannot be written.
  void accept() override;

 private:
  QListWidget* m_list;
  QLineEdit* m_fileNameField;
  QPushButton* m_browse;
  // The name part of the chosen file, shown in the field, and its full path.
  std::string m_fileName = kDefaultFileName;
  std::string m_path;
};

}  // namespace database
