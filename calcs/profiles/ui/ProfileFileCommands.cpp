/*
 * Moves profiles between the database and files. Export settles the file and leaves the choice and
 * the writing to the export dialog; import passes the chosen path to ImportProfileFileAt, which
 * reads it into a separate EProfileFile and checks that before any profile is added or cleared.
 */
#include "calcs/profiles/ui/ProfileFileCommands.h"

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ProfileFile.h"
#include "calcs/profiles/ui/DlgProfileExport.h"
#include "calcs/profiles/ui/ProfileFileDialog.h"
#include "core/MessageReporter.h"

namespace {

namespace MessageBox = ZovCalcs::MessageBox;

void Warn(const std::string& text) {
  ZovCalcs::ShowMessageBox(text, MessageBox::kOk | MessageBox::kIconWarning);
}

}  // namespace

void ExportProfileFile(QWidget* parent) {
  ProfileDatabase::InitProfileDatabase();
  // The count includes the built-in profile, so 1 means the user has nothing to export; from 2 on
  // the dialog opens.
  if (ProfileDatabase::GetProfileCount() <= 1) {
    ZovCalcs::ShowMessageBox(
        "You cannot export the default profile.  Please add and edit a profile before "
        "exporting a profile.",
        MessageBox::kOk | MessageBox::kIconInformation);
    return;
  }
  database::CDlgProfileExport dialog(parent);
  // The file first; the dialog opens also when none was chosen.
  dialog.ChooseFile();
  dialog.exec();
}

void ImportProfileFile(QWidget* parent) {
  const std::string path =
      ChooseProfileFile(parent, "Korvane Profiles Filename and Directory",
                        database::CDlgProfileExport::kDefaultFileName, QFileDialog::AcceptOpen);
  if (!path.empty()) {
    ImportProfileFileAt(path);
  }
}

bool ImportProfileFileAt(const std::string& path) {
  ProfileDatabase::InitProfileDatabase();
  Profiles::EProfileFile file;
  if (!file.Read(path)) {
    Warn("Error reading file " + path);
    return false;
  }
  if (file.m_profiles.empty()) {
    Warn("The file " + path + " holds no profile to import.");
    return false;
  }
  // Only a warning: the import goes on with the profiles that were read.
  if (file.m_cutOff) {
    Warn("The file " + path + " ends inside a profile; that profile is left out.");
  }
  // Any answer other than Yes keeps the loaded profiles and adds the new ones to them.
  const bool clear = ZovCalcs::ShowMessageBox(
                         "Do you want to clear profiles currently loaded in Korvane?",
                         MessageBox::kYesNo | MessageBox::kIconQuestion) == MessageBox::kIdYes;
  return ProfileDatabase::AppendProfiles(file, clear);
}
