/*
 * Lets the user pick profiles from a list and writes them to one file. The constructor only builds
 * the widgets; OnInitDialog fills the list and stores each entry's database index with it, and
 * accept reads those indexes back to collect the selected profiles before WriteProfiles runs. The
 * name field is read-only, so the path can come only from ChooseFile, which may run before the
 * dialog is shown or from the browse button.
 */
#include "calcs/profiles/ui/DlgProfileExport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ui/ProfileFileDialog.h"
#include "core/AtomicFile.h"
#include "core/BusyCursor.h"
#include "core/FileSystem.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "tavikutil/ControlId.h"

namespace database {
namespace {

namespace MessageBox = ZovCalcs::MessageBox;

// The list entry's profile: its index in the database.
constexpr int kDatabaseIndexRole = Qt::UserRole;

QString Text(const std::string& text) {
  return QString::fromUtf8(text.c_str());
}

// Writes the profiles' PROFILE blocks, one after the other, as the file's whole content.
bool WriteProfiles(const std::string& path, const std::vector<Profiles::EProfile>& profiles,
                   std::string& error) {
  const BusyCursor::ScopedBusyCursor busy;
  return AtomicFile::WriteFile(
      path,
      [&profiles](std::FILE* out) {
        bool ok = true;
        for (const Profiles::EProfile& profile : profiles) {
          // The write stands before "&& ok", so a profile that fails does not keep the later ones
          // from being written, while a single failure still makes the result false.
          ok = profile.WriteToFile(out) && ok;
        }
        return ok;
      },
      error);
}

}  // namespace

CDlgProfileExport::CDlgProfileExport(QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_list(new QListWidget),
      m_fileNameField(new QLineEdit),
      m_browse(new QPushButton(QStringLiteral("..."))) {
  setWindowTitle(QStringLiteral("Export Profile(s)"));
  SetControlId(m_list, kListId);
  SetControlId(m_fileNameField, kFileNameId);
  SetControlId(m_browse, kBrowseId);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_fileNameField->setReadOnly(true);
  // Push buttons in a QDialog are auto-default, so without this Enter could open the file dialog
  // instead of pressing OK.
  m_browse->setAutoDefault(false);
  m_browse->setFixedWidth(m_browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);

  auto* profiles = new QGroupBox(QStringLiteral("Choose Profile(s) to Include"));
  auto* profilesLayout = new QVBoxLayout(profiles);
  profilesLayout->addWidget(m_list);
  auto* format = new QGroupBox(QStringLiteral("Format"));
  auto* formatLayout = new QHBoxLayout(format);
  formatLayout->addWidget(new QLabel(QStringLiteral("File Name:")));
  formatLayout->addWidget(m_fileNameField, 1);
  formatLayout->addWidget(m_browse);
  auto* content = new QWidget;
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  contentLayout->addWidget(profiles, 1);
  contentLayout->addWidget(format);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(360, 380);

  connect(m_browse, &QPushButton::clicked, this, &CDlgProfileExport::ChooseFile);
}

void CDlgProfileExport::ChooseFile() {
  // Until a file has been chosen m_path is empty and the default name is proposed; after that the
  // last full path is, so the dialog starts from the previous choice.
  const std::string chosen =
      ChooseProfileFile(this, "Korvane Profile Filename and Directory",
                        m_path.empty() ? m_fileName : m_path, QFileDialog::AcceptSave);
  if (!chosen.empty()) {
    m_path = chosen;
    m_fileName = qzn_filesystem::Filename(chosen);
  }
  m_fileNameField->setText(Text(m_fileName));
}

void CDlgProfileExport::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  ProfileDatabase::InitProfileDatabase();
  m_list->clear();
  for (int i = 0; i < ProfileDatabase::GetProfileCount(); ++i) {
    const std::string name = ProfileDatabase::GetProfile(static_cast<unsigned>(i)).GetName();
    // The built-in profile is recognised by its name, not by its position.
    if (name != ProfileDatabase::GetBuiltInProfileName()) {
      auto* entry = new QListWidgetItem(Text(name), m_list);
      // Skipping the built-in profile makes list rows and database indexes differ: were it at
      // index 0, row 0 would hold index 1. The index therefore travels with the entry.
      entry->setData(kDatabaseIndexRole, i);
    }
  }
  if (m_list->count() > 0) {
    // Making the first row current also selects it, so OK works without a click in the list.
    m_list->setCurrentRow(0);
  }
  m_fileNameField->setText(Text(m_fileName));
}

void CDlgProfileExport::accept() {
  ProfileDatabase::InitProfileDatabase();
  // The list keeps database order, whatever the order the entries were selected in.
  std::vector<Profiles::EProfile> chosen;
  for (int row = 0; row < m_list->count(); ++row) {
    if (m_list->item(row)->isSelected()) {
      chosen.push_back(
          ProfileDatabase::GetProfile(m_list->item(row)->data(kDatabaseIndexRole).toUInt()));
    }
  }
  if (chosen.empty()) {
    ZovCalcs::ShowMessageBox("You must select at least one profile to include in the file",
                             MessageBox::kOk | MessageBox::kIconWarning);
    return;
  }
  // Stands as the reason when m_path is empty, because WriteProfiles is then skipped and cannot
  // set one.
  std::string error = "no file was chosen";
  if (!m_path.empty() && WriteProfiles(m_path, chosen, error)) {
    CDialogTavik::accept();
    return;
  }
  ZovCalcs::ShowMessageBox("Error writing file " + m_path + "\n" + error,
                           MessageBox::kOk | MessageBox::kIconWarning);
}

}  // namespace database
