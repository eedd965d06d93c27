/*
 * Lets the user edit one profile, with its culvert assessment profiles and riprap classes, in a
 * tree beside a grid. All edits go to the dialog's own copy, m_profile, and reach the profile
 * database only in accept(), so Cancel drops them. The tree's current item decides which page the
 * grid shows and which buttons are enabled, and its kind and index lead back to the entry in
 * m_profile. Because indexes shift when entries come and go, each change to the lists is followed
 * by RebuildTree, which also settles the new selection. Edits made inside the grid or tree refresh
 * the view later, through RefreshAfterEdit.
 */
#include "calcs/profiles/ui/DlgKrvProfile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ui/RiprapClassPlot.h"
#include "calcs/profiles/ui/TreeCtrlKrv.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "kit/GridRowHelpers.h"
#include "kit/ProfilePageGrid.h"
#include "kit/ReplacementProfileGrid.h"
#include "kit/RiprapClassGrid.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace ProfileDlg {
namespace {

constexpr int kLeftColumnWidth = 260;
constexpr int kWidth = 760;
constexpr int kHeight = 420;
const char kProfileNameCaption[] = "Profile Name:";

QPushButton* Button(const char* text, int id, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  // A push button in a dialog is auto-default unless told otherwise, and would then react to
  // Return while another control has the focus.
  button->setAutoDefault(false);
  SetControlId(button, id);
  return button;
}

// Profile names are held as UTF-8, matching the QString::fromUtf8 calls that show them.
std::string Text(const QString& text) {
  return text.toUtf8().toStdString();
}

// A list index kept on its entry when the entry at `removed` goes: an index after it moves
// down by one; an index beyond the shortened list becomes its last entry (-1 when empty).
int IndexAfterRemoval(int index, int removed, int count) {
  // With three entries left, index 3 becomes 2 when entry 1 goes. If the indexed entry itself
  // goes, the index stays and now means the entry that followed it.
  if (index > removed) {
    --index;
  }
  return index >= count ? count - 1 : index;
}

}  // namespace

// Only builds and wires the controls; the profile is loaded in OnInitDialog. The controls have the
// dialog as parent, so Qt deletes them with it.
CDlgKrvProfile::CDlgKrvProfile(QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_tree(new CTreeCtrlKrv(this)),
      m_grid(new CSpreadSheetTavik(this)),
      m_addReplacement(Button("Add Culvert Assessment Profile", kAddReplacementId, this)),
      m_addRiprapClass(Button("Add Riprap Class", kAddRiprapClassId, this)),
      m_duplicate(Button("Duplicate", kDuplicateId, this)),
      m_delete(Button("Delete", kDeleteId, this)),
      m_setDefault(Button("Set as Default", kSetDefaultId, this)),
      m_plot(Button("Plot", kPlotId, this)) {
  setWindowTitle(QStringLiteral("Profile"));
  SetControlId(m_tree, kTreeId);
  SetControlId(m_grid, kGridId);

  // The two Add buttons stay at the top, the tree grows in height, the other four
  // buttons follow the bottom edge; the grid grows both ways.
  auto* left = new QVBoxLayout;
  left->addWidget(m_addReplacement);
  left->addWidget(m_addRiprapClass);
  left->addWidget(m_tree, 1);
  auto* leftButtons = new QGridLayout;
  leftButtons->addWidget(m_duplicate, 0, 0);
  leftButtons->addWidget(m_delete, 0, 1);
  leftButtons->addWidget(m_setDefault, 1, 0);
  leftButtons->addWidget(m_plot, 1, 1);
  left->addLayout(leftButtons);
  auto* leftWidget = new QWidget(this);
  leftWidget->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  leftWidget->setFixedWidth(kLeftColumnWidth);
  auto* top = new QHBoxLayout;
  top->addWidget(leftWidget);
  top->addWidget(m_grid, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept is virtual, so this connection reaches the override below, with its checks and the
  // store into the database.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(buttons);
  setSizeGripEnabled(true);
  resize(kWidth, kHeight);

  connect(m_tree, &CTreeCtrlKrv::selectedItemChanged, this, &CDlgKrvProfile::OnSelectionChanged);
  connect(m_tree, &CTreeCtrlKrv::itemRenamed, this, &CDlgKrvProfile::OnItemRenamed);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgKrvProfile::OnGridEndEdit);
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgKrvProfile::OnGridButton);
  connect(m_addReplacement, &QPushButton::clicked, this, &CDlgKrvProfile::OnAddReplacement);
  connect(m_addRiprapClass, &QPushButton::clicked, this, &CDlgKrvProfile::OnAddRiprapClass);
  connect(m_duplicate, &QPushButton::clicked, this, &CDlgKrvProfile::OnDuplicate);
  connect(m_delete, &QPushButton::clicked, this, &CDlgKrvProfile::OnDelete);
  connect(m_setDefault, &QPushButton::clicked, this, &CDlgKrvProfile::OnSetDefault);
  connect(m_plot, &QPushButton::clicked, this, &CDlgKrvProfile::OnPlot);
}

void CDlgKrvProfile::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  ProfileDatabase::InitProfileDatabase();
  // Opening the dialog has the database written when the program closes.
  ProfileDatabase::MarkProfilesChanged();
  // Read after InitProfileDatabase, since both the selected index and the count come from the
  // database.
  const int selected = ProfileDatabase::GetSelectedProfileIndex();
  // A selected index past the last profile stands for a profile not yet in the database. m_profile
  // then keeps its default contents until OK appends it.
  m_newProfile = selected >= ProfileDatabase::GetProfileCount();
  if (!m_newProfile) {
    m_profile = ProfileDatabase::GetCurrentProfile();
    m_profileIndex = ProfileDatabase::GetSelectedProfileIndex();
    // The built-in profile is recognized by name alone and can be viewed but not edited.
    m_readOnly = m_profile.m_name == ProfileDatabase::GetBuiltInProfileName();
  }
  m_addReplacement->setEnabled(!m_readOnly);
  m_addRiprapClass->setEnabled(!m_readOnly);
  RebuildTree(false);
  // RebuildTree(false) ends on the last riprap entry, so the profile itself is selected afterwards
  // as the starting page.
  m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

int CDlgKrvProfile::SelectedKind() const {
  return CTreeCtrlKrv::KindOf(m_tree->currentItem());
}

int CDlgKrvProfile::SelectedIndex() const {
  return CTreeCtrlKrv::IndexOf(m_tree->currentItem());
}

// The standard entry is known by its name, not by its position, so it is still found after entries
// are added or deleted. An index outside the list gives false, which lets callers pass an
// unchecked one.
bool CDlgKrvProfile::IsStandardReplacement(int index) const {
  return index >= 0 && index < static_cast<int>(m_profile.m_replacementProfiles.size()) &&
         m_profile.m_replacementProfiles[static_cast<std::size_t>(index)].m_name ==
             m_profile.m_standardReplacementName;
}

// Fills the tree afresh from m_profile and picks the new current item. With keepSelection, the
// order is: an entry asked for by an add or a delete, then the entry selected before, then the
// profile or folder selected before. Failing these, or without keepSelection, it is the last
// riprap class, or the riprap folder when there are no classes.
void CDlgKrvProfile::RebuildTree(bool keepSelection) {
  int rememberedKind = 0;
  int rememberedIndex = -1;
  if (keepSelection && !m_adding && (m_replacementToSelect == -1 || m_classToSelect == -1)) {
    // Must be read before clear() below, which destroys the items that hold the kind and index.
    rememberedKind = SelectedKind();
    rememberedIndex = SelectedIndex();
  }
  // Clearing and refilling change the current item while the tree is incomplete. The flag makes
  // OnSelectionChanged ignore this, and it is called once by hand at the end.
  m_rebuilding = true;
  m_tree->clear();
  if (m_profile.m_name.empty()) {
    // Fills in the stored name too, not just the label, so a profile accepted from here has a
    // name.
    m_profile.m_name = "New Profile";
  }
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QString profileName = QString::fromUtf8(m_profile.m_name.c_str());
  QTreeWidgetItem* root =
      m_tree->AddItem(nullptr, kProfileItem, 0, profileName, profileName, !m_readOnly);
  root->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  QTreeWidgetItem* culvertFolder = m_tree->AddItem(
      root, kCulvertFolder, 0, QStringLiteral("Culvert Assessment Profiles"), QString(), false);
  culvertFolder->setIcon(0, folderIcon);
  QTreeWidgetItem* chosen = nullptr;
  const int replacements = static_cast<int>(m_profile.m_replacementProfiles.size());
  for (int i = 0; i < replacements; ++i) {
    const std::string& name = m_profile.m_replacementProfiles[static_cast<std::size_t>(i)].m_name;
    std::string label = name.empty() ? "new Culvert Assessment" : name;
    if (i == m_profile.m_defaultReplacementProfile) {
      // The star marks the default in the label only. The plain name is passed separately to
      // AddItem, so that it stays out of the name being edited.
      label += "*";
    }
    QTreeWidgetItem* item =
        m_tree->AddItem(culvertFolder, kReplacementItem, i, QString::fromUtf8(label.c_str()),
                        QString::fromUtf8(name.c_str()), !m_readOnly && !IsStandardReplacement(i));
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    const bool remembered =
        rememberedKind == kReplacementItem && rememberedIndex == i && m_replacementToSelect == -1;
    // While m_adding is set, the last entry wins, as a new profile is appended at the end.
    if ((keepSelection && (remembered || (m_adding && i == replacements - 1))) ||
        i == m_replacementToSelect) {
      chosen = item;
    }
  }
  QTreeWidgetItem* riprapFolder =
      m_tree->AddItem(root, kRiprapFolder, 0, QStringLiteral("Riprap Classes"), QString(), false);
  riprapFolder->setIcon(0, folderIcon);
  QTreeWidgetItem* last = riprapFolder;
  for (int i = 0; i < static_cast<int>(m_profile.m_riprapClasses.size()); ++i) {
    const Profiles::ERiprapClass& riprapClass =
        m_profile.m_riprapClasses[static_cast<std::size_t>(i)];
    const std::string label = riprapClass.m_name.empty()
                                  ? "Riprap Class" + std::to_string(riprapClass.m_classNumber)
                                  : riprapClass.m_name;
    last = m_tree->AddItem(riprapFolder, kRiprapItem, i, QString::fromUtf8(label.c_str()),
                           QString::fromUtf8(riprapClass.m_name.c_str()), !m_readOnly);
    last->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogContentsView));
    const bool remembered =
        rememberedKind == kRiprapItem && rememberedIndex == i && !m_adding && m_classToSelect == -1;
    if ((keepSelection && remembered) || i == m_classToSelect) {
      chosen = last;
    }
  }
  // last is the final riprap class by now, which is how a class just added at the end becomes
  // selected.
  QTreeWidgetItem* selected = last;
  if (keepSelection) {
    if (chosen != nullptr) {
      selected = chosen;
    } else if (rememberedKind == kProfileItem) {
      selected = root;
    } else if (rememberedKind == kCulvertFolder) {
      selected = culvertFolder;
    } else if (rememberedKind == kRiprapFolder) {
      selected = riprapFolder;
    }
  } else if (chosen != nullptr) {
    selected = chosen;
  }
  root->setExpanded(true);
  culvertFolder->setExpanded(culvertFolder->childCount() > 0);
  riprapFolder->setExpanded(riprapFolder->childCount() > 0);
  m_tree->setCurrentItem(selected);
  m_rebuilding = false;
  // Called even if the same entry is selected again, because its values or its editability may
  // have changed.
  OnSelectionChanged();
}

void CDlgKrvProfile::OnSelectionChanged() {
  if (m_rebuilding) {
    return;
  }
  SetButtons();
  ShowPage();
}

void CDlgKrvProfile::SetButtons() {
  const int kind = SelectedKind();
  // The standard entry is locked even in an editable profile. Riprap classes have no such locked
  // entry.
  const bool editableEntry =
      !m_readOnly && ((kind == kReplacementItem && !IsStandardReplacement(SelectedIndex())) ||
                      kind == kRiprapItem);
  m_duplicate->setEnabled(editableEntry);
  m_delete->setEnabled(editableEntry);
  // Choosing a default or plotting leaves the entry's own values alone, so neither depends on
  // m_readOnly.
  m_setDefault->setEnabled(kind == kReplacementItem);
  m_plot->setEnabled(kind == kRiprapFolder || kind == kRiprapItem);
}

void CDlgKrvProfile::ShowPage() {
  // Taken from the project each time a page is shown, before the grid is filled, so the page
  // follows the current unit system.
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  const int index = SelectedIndex();
  switch (SelectedKind()) {
    case kProfileItem: {
      Profiles::StartProfilePageGrid(*m_grid, 2);
      int row = 0;
      AddGridTextRow(*m_grid, row, kProfileNameCaption, m_profile.m_name, "", m_readOnly);
      break;
    }
    case kReplacementItem:
      if (index >= 0 && index < static_cast<int>(m_profile.m_replacementProfiles.size())) {
        Profiles::FillReplacementProfileGrid(
            *m_grid, m_profile.m_replacementProfiles[static_cast<std::size_t>(index)],
            m_readOnly || IsStandardReplacement(index));
      }
      break;
    case kRiprapItem:
      if (index >= 0 && index < static_cast<int>(m_profile.m_riprapClasses.size())) {
        Profiles::FillRiprapClassGrid(
            *m_grid, m_profile.m_riprapClasses[static_cast<std::size_t>(index)], m_readOnly);
      }
      break;
    default:
      // A folder has no values of its own, so its page is empty.
      m_grid->SetRowCount(0);
      break;
  }
}

// Applies a new name from either the tree or the grid, so both follow the same rules. Returns
// false and changes nothing if the name is empty, the profile is read-only or the name is reserved
// or taken. Riprap class names are not compared with each other.
bool CDlgKrvProfile::Rename(int kind, int index, const std::string& name) {
  if (m_readOnly || name.empty()) {
    return false;
  }
  if (kind == kProfileItem) {
    int found = -1;
    ProfileDatabase::InitProfileDatabase();
    // The database still holds the name from before this dialog, so a match at the profile's own
    // index is allowed: A renamed to B can go back to A. A new profile has no index yet, so any
    // match refuses the name.
    if (name != m_profile.m_name && ProfileDatabase::FindProfileByName(name, found) &&
        (m_newProfile || found != m_profileIndex)) {
      return false;
    }
    m_profile.m_name = name;
    return true;
  }
  if (kind == kReplacementItem) {
    // Another entry may not take the standard name either, because IsStandardReplacement goes by
    // name and would then lock that entry.
    if (index < 0 || index >= static_cast<int>(m_profile.m_replacementProfiles.size()) ||
        IsStandardReplacement(index) || name == m_profile.m_standardReplacementName) {
      return false;
    }
    m_profile.m_replacementProfiles[static_cast<std::size_t>(index)].m_name = name;
    return true;
  }
  if (kind == kRiprapItem && index >= 0 &&
      index < static_cast<int>(m_profile.m_riprapClasses.size())) {
    m_profile.m_riprapClasses[static_cast<std::size_t>(index)].m_name = name;
    return true;
  }
  return false;
}

void CDlgKrvProfile::OnItemRenamed(QTreeWidgetItem* item, const QString& newName) {
  Rename(CTreeCtrlKrv::KindOf(item), CTreeCtrlKrv::IndexOf(item), Text(newName));
  // The label shows the stored name again (with its decorations) either way.
  RefreshAfterEdit(true);
}

void CDlgKrvProfile::OnGridEndEdit(int row, int column) {
  // Column 0 holds the captions and column 1 the values.
  if (column != 1 || m_readOnly) {
    return;
  }
  const int kind = SelectedKind();
  const int index = SelectedIndex();
  std::string caption = m_grid->GetItemText(row, 0);
  // Leading blanks are dropped so that an indented caption still matches.
  TextHelpers::TrimLeft(caption);
  const std::string text = m_grid->GetItemText(row, 1);
  if (kind == kProfileItem && caption == kProfileNameCaption) {
    Rename(kind, index, text);
    RefreshAfterEdit(true);
  } else if (kind == kReplacementItem && !IsStandardReplacement(index) &&
             index < static_cast<int>(m_profile.m_replacementProfiles.size())) {
    Profiles::EReplacementProfile& entry =
        m_profile.m_replacementProfiles[static_cast<std::size_t>(index)];
    // The cell is read into a copy, so a refused value or the reserved standard name leaves the
    // stored entry as it was. The refresh below then shows the stored value again.
    Profiles::EReplacementProfile edited = entry;
    const bool nameRow = caption == "Profile Name:";
    if (Profiles::ReadReplacementProfileGridCell(row, column, *m_grid, edited) &&
        !(nameRow && edited.m_name == m_profile.m_standardReplacementName)) {
      entry = edited;
    }
    // Only the name appears in the tree, so other rows need just the grid refilled.
    RefreshAfterEdit(nameRow);
  } else if (kind == kRiprapItem && index >= 0 &&
             index < static_cast<int>(m_profile.m_riprapClasses.size())) {
    // The class's own number is left out, so entering it again does not count as taken.
    std::vector<int> takenOrders;
    for (int other = 0; other < static_cast<int>(m_profile.m_riprapClasses.size()); ++other) {
      if (other != index) {
        takenOrders.push_back(
            m_profile.m_riprapClasses[static_cast<std::size_t>(other)].m_classNumber);
      }
    }
    Profiles::ReadRiprapClassGridCell(
        row, *m_grid, m_profile.m_riprapClasses[static_cast<std::size_t>(index)], takenOrders);
    RefreshAfterEdit(row == 1);
  }
}

// The grid and the tree are rebuilt once the edit has ended: the cell's (or the label's)
// editor still belongs to them while the edit is being committed.
void CDlgKrvProfile::RefreshAfterEdit(bool rebuildTree) {
  // Requests made before the timer fires are merged, and one for the tree outweighs one for the
  // grid. A grid request followed by a tree request gives a single RebuildTree, which shows the
  // page as well.
  m_rebuildPending = m_rebuildPending || rebuildTree;
  if (m_refreshPending) {
    return;
  }
  m_refreshPending = true;
  // A zero timeout runs once control is back in the event loop. Passing this as context cancels
  // the call if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this] {
    // Both flags are reset before the refresh, so an edit that ends during it can schedule
    // another.
    m_refreshPending = false;
    const bool rebuild = m_rebuildPending;
    m_rebuildPending = false;
    if (rebuild) {
      RebuildTree(true);
    } else {
      ShowPage();
    }
  });
}

void CDlgKrvProfile::OnGridButton(int row, int) {
  const int index = SelectedIndex();
  if (SelectedKind() != kRiprapItem || index < 0 ||
      index >= static_cast<int>(m_profile.m_riprapClasses.size())) {
    return;
  }
  // Also reached for a read-only profile, with m_readOnly passed along.
  Profiles::EditRiprapClassCurve(
      row, *m_grid, m_profile.m_riprapClasses[static_cast<std::size_t>(index)], m_readOnly, this);
  RefreshAfterEdit(false);
}

void CDlgKrvProfile::OnAddReplacement() {
  m_profile.m_replacementProfiles.emplace_back();
  // Set only around this rebuild, so that the new entry is selected and later rebuilds keep the
  // user's selection.
  m_adding = true;
  RebuildTree(true);
  m_adding = false;
}

void CDlgKrvProfile::OnAddRiprapClass() {
  m_profile.m_riprapClasses.emplace_back(1);
  RebuildTree(false);
}

void CDlgKrvProfile::OnDuplicate() {
  const int index = SelectedIndex();
  if (SelectedKind() == kReplacementItem) {
    m_profile.CopyReplacementProfile(static_cast<unsigned>(index));
  } else if (SelectedKind() == kRiprapItem) {
    m_profile.CopyRiprapClass(static_cast<unsigned>(index));
  }
  // Selects the same kind and index as before the copy was made.
  RebuildTree(true);
}

void CDlgKrvProfile::OnDelete() {
  const int index = SelectedIndex();
  if (SelectedKind() == kReplacementItem) {
    m_profile.DeleteReplacementProfile(index);
    // Must follow the deletion, since it needs the shortened list's size. The default thus stays
    // on its entry when an earlier one goes.
    m_profile.m_defaultReplacementProfile =
        IndexAfterRemoval(m_profile.m_defaultReplacementProfile, index,
                          static_cast<int>(m_profile.m_replacementProfiles.size()));
    // The entry before the deleted one is selected next. Deleting entry 0 gives -1, which means no
    // request, so RebuildTree falls back on the remembered index 0, now held by the next entry.
    m_replacementToSelect = index - 1;
  } else if (SelectedKind() == kRiprapItem) {
    m_profile.DeleteRiprapClass(index);
    m_profile.m_defaultRiprapClass = IndexAfterRemoval(
        m_profile.m_defaultRiprapClass, index, static_cast<int>(m_profile.m_riprapClasses.size()));
    m_classToSelect = index - 1;
  }
  RebuildTree(true);
  // Reset once used, or later rebuilds would keep jumping to this entry.
  m_replacementToSelect = -1;
  m_classToSelect = -1;
}

void CDlgKrvProfile::OnSetDefault() {
  if (SelectedKind() == kReplacementItem) {
    m_profile.m_defaultReplacementProfile = SelectedIndex();
    RebuildTree(true);
  }
}

void CDlgKrvProfile::OnPlot() {
  const int index = SelectedIndex();
  if (SelectedKind() == kRiprapFolder) {
    Profiles::ShowRiprapClassPlot(m_profile.m_riprapClasses, frameGeometry().topLeft());
  } else if (SelectedKind() == kRiprapItem && index >= 0 &&
             index < static_cast<int>(m_profile.m_riprapClasses.size())) {
    // The braces make a list of one class, so a single class goes through the same plot as the
    // whole folder.
    Profiles::ShowRiprapClassPlot({m_profile.m_riprapClasses[static_cast<std::size_t>(index)]},
                                  frameGeometry().topLeft());
  }
}

// Finds the first reason not to accept the profile: each class by itself, then the classes' order
// numbers together, then the size order of each culvert assessment profile. Sizes in class
// messages follow the project's units.
std::string CDlgKrvProfile::EntryProblem() const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  for (const Profiles::ERiprapClass& riprapClass : m_profile.m_riprapClasses) {
    if (std::string problem = riprapClass.LimitProblem(si); !problem.empty()) {
      return problem;
    }
  }
  if (std::string problem = m_profile.RiprapClassOrderProblem(); !problem.empty()) {
    return problem;
  }
  for (const Profiles::EReplacementProfile& replacement : m_profile.m_replacementProfiles) {
    if (std::string problem = replacement.SizeOrderProblem(); !problem.empty()) {
      return replacement.m_name + ": " + problem;
    }
  }
  return std::string();
}

void CDlgKrvProfile::keyPressEvent(QKeyEvent* event) {
  // Return presses the button that has the focus, never OK from anywhere else.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // When the focus is elsewhere, Return is simply consumed. Handing it to the base class could
    // press the dialog's default button and close the dialog while a value is being entered.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    }
    event->accept();
    return;
  }
  CDialogTavik::keyPressEvent(event);
}

void CDlgKrvProfile::accept() {
  // A read-only profile cannot be corrected here, so its problems must not keep the user from
  // closing with OK.
  if (!m_readOnly) {
    if (const std::string problem = EntryProblem(); !problem.empty()) {
      ZovCalcs::ShowMessageBox(problem,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      // Leaving before the base accept() keeps the dialog open with all edits in place.
      return;
    }
  }
  // Sorting waits until the checks have passed and the dialog is about to close, because it
  // changes the indexes that the tree items carry.
  m_profile.SortRiprapClasses();
  if (m_newProfile) {
    // The database first gains an entry at its end, which is then overwritten with m_profile: with
    // three profiles before, the new one is index 3. It also becomes the selected profile.
    ProfileDatabase::AddNewProfile();
    const int appended = ProfileDatabase::GetProfileCount() - 1;
    ProfileDatabase::ReplaceProfile(static_cast<unsigned>(appended), m_profile);
    ProfileDatabase::SelectProfile(appended);
  } else {
    ProfileDatabase::ReplaceProfile(static_cast<unsigned>(m_profileIndex), m_profile);
  }
  ProfileDatabase::MarkProfilesChanged();
  CDialogTavik::accept();
}

}  // namespace ProfileDlg

// Runs the dialog modally and returns true only when it closed through OK with the profile stored.
// False means it was cancelled or closed otherwise.
bool EditProfiles(QWidget* parent) {
  ProfileDlg::CDlgKrvProfile dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}
