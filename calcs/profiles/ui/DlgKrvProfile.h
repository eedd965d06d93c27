// The profile dialog: one criteria profile with its culvert replacement profiles and
// riprap classes in a tree on the left, and the page of the selected item (the profile's
// name, a replacement profile or a riprap class) in a grid on the right. It edits a copy
// of the selected profile of the database, or a new profile when "<new>" is selected,
// and writes it back only on OK. The built-in profile is shown read-only.
#pragma once

#include <string>

#include "calcs/profiles/Profile.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QKeyEvent;
class QPushButton;
class QTreeWidgetItem;

namespace ProfileDlg {

class CTreeCtrlKrv;

class CDlgKrvProfile : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 273;
  // Control ids.
  static constexpr int kAddReplacementId = 1087;
  static constexpr int kAddRiprapClassId = 1088;
  static constexpr int kTreeId = 2194;
  static constexpr int kDuplicateId = 1089;
  static constexpr int kDeleteId = 15;
  static constexpr int kSetDefaultId = 1091;
  static constexpr int kPlotId = 1015;
  static constexpr int kGridId = 1014;

  explicit CDlgKrvProfile(QWidget* parent = nullptr);

  const Profiles::EProfile& Profile() const { return m_profile; }
  bool IsReadOnly() const { return m_readOnly; }

 protected:
  void OnInitDialog() override;
  // Sorts the classes and stores the profile: appended and selected when the dialog was
  // opened on "<new>", else in place of the profile it was opened on. An editable profile
  // that breaks a rule of its entries is refused, naming the entry, and the dialog stays.
  void accept() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Rebuilds the tree from the profile. Keeping the selection selects the entry to
  // select when one is set, else the item of the same kind and index as before.
  void RebuildTree(bool keepSelection);
  void ShowPage();
  void SetButtons();
  void OnSelectionChanged();
  void OnGridEndEdit(int row, int column);
  void OnGridButton(int row, int column);
  void OnItemRenamed(QTreeWidgetItem* item, const QString& newName);
  // The page and, when asked, the tree are refilled once the edit has ended.
  void RefreshAfterEdit(bool rebuildTree);
  // Renames what the item of that kind and index stands for, by the dialog's rules; false
  // when the name is refused.
  bool Rename(int kind, int index, const std::string& name);

  void OnAddReplacement();
  void OnAddRiprapClass();
  void OnDuplicate();
  void OnDelete();
  void OnSetDefault();
  void OnPlot();

  // The first rule an entry breaks: a riprap class that cannot be used, two classes of one
  // order, a replacement profile whose manned-entry size lies below its small-pipe size;
  // empty when none.
  std::string EntryProblem() const;

  int SelectedKind() const;
  int SelectedIndex() const;
  bool IsStandardReplacement(int index) const;

  Profiles::EProfile m_profile;
  bool m_readOnly = false;
  // Decided at the start: the dialog edits a new profile ("<new>" was selected), else the
  // profile at this index.
  bool m_newProfile = false;
  int m_profileIndex = 0;
  bool m_rebuilding = false;
  bool m_adding = false;
  int m_replacementToSelect = -1;
  int m_classToSelect = -1;
  bool m_refreshPending = false;
  bool m_rebuildPending = false;

  CTreeCtrlKrv* m_tree;
  CSpreadSheetTavik* m_grid;
  QPushButton* m_addReplacement;
  QPushButton* m_addRiprapClass;
  QPushButton* m_duplicate;
  QPushButton* m_delete;
  QPushButton* m_setDefault;
  QPushButton* m_plot;
};

}  // namespace ProfileDlg

// Edits the selected profile of the database (a new one when the selection is at the
// profile count, the "<new>" entry); true after OK. Opening it marks the database
// changed.
bool EditProfiles(QWidget* parent = nullptr);
