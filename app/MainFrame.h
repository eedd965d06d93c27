// The main window: menus, the three toolbars (Macros with the units selector, Profiles
// with the profile selector, Calculators), the docked project explorer, the tabbed
// document area and the status bar. It answers every command of the program and ends
// it through its close handler, which the batch runs call as well.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/RecentFileList.h"

class CTreeBar;
class EPlot;
class QAction;
class QComboBox;
class QMdiArea;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  enum class CloseResult { kClosed, kCancelled, kSaveFailed };

  // What a frame is made of: the whole window, or only what a batch run uses of it (the
  // start settings, the close handler with its save, the recent files), for a run that
  // never shows it: no menus, tool bars, tree or document area, and no listening to the
  // project, the profiles or the plots.
  enum class Parts { kWholeWindow, kCloseHandler };

  // Loads the profile database and applies its start settings (unit system, profile in
  // use), removes the temporary folders of ended runs and builds the parts, hidden. With
  // an opening rectangle the whole window takes it, and its native window and drawing
  // surface are made before the parts are built: the window system then makes them (an X
  // server on its own processor) while the parts are built, not after, as the window shows.
  explicit CMainFrame(Parts parts = Parts::kWholeWindow,
                      const std::optional<QRect>& openingRect = std::nullopt);
  ~CMainFrame() override;

  // The action of a command id (menus, toolbars, context menus); null for an unknown id.
  QAction* Action(int commandId) const;
  CTreeBar* TreeBar() const { return m_treeBar; }
  QComboBox* UnitsCombo() const { return m_unitsCombo; }
  QComboBox* ProfileCombo() const { return m_profileCombo; }
  QMdiArea* DocumentArea() const { return m_documentArea; }
  QToolBar* MacrosBar() const { return m_macrosBar; }
  QToolBar* ProfilesBar() const { return m_profilesBar; }
  QToolBar* CalculatorsBar() const { return m_calculatorsBar; }
  // The context menu of the tree item of the analysis at the index (-1: the root).
  QMenu* ContextMenu(int index);
  // The plot whose menu opened last (the plot commands act on it); null when none.
  EPlot* MenuPlot() const { return m_menuPlot; }

  // Closing saves the project to the path without a question (the S switch and the
  // batch runs).
  void SetSaveWithoutAsking(const std::string& path);

  // The close handler: saves a changed profile database, then a project that holds
  // anything (to the command-line path without asking, else after asking), and empties
  // the project. Cancelled: the user kept the window open; kSaveFailed: the project
  // could not be saved and is still there, or, in a run without the window, the profile
  // database could not be saved (nobody could answer whether to close without it), and the
  // project was not saved either.
  CloseResult CloseProject();

  // File commands.
  void FileNew();
  void FileOpen();
  // Replaces the project by the file's, after asking whether to save the old one.
  bool OpenProject(const std::string& path);
  bool FileSave();
  bool FileSaveAs();

  // Analysis and tree commands.
  void AddCalc(int typeId);
  void EditData();
  void EditCurrentOfType(int typeId);
  void Notes();
  // Both deletions first ask (Yes/No, No the default) and act only on Yes.
  void DeleteAllData();
  void DeleteCalc();
  void DuplicateCalc();
  void RenameItem();

  // Profiles and units.
  // The selector chose the entry: its profile is in use; the "<new>" entry keeps the one
  // in use before it for a profile dialog that is cancelled.
  void ChooseProfile(int position);
  // Opens the profile dialog on the selector's entry; after Cancel on "<new>" the profile
  // in use before "<new>" was chosen is selected again.
  void EditProfile();
  void DeleteProfile();
  // Runs an import or export command of the profile files (nothing when none is
  // registered) and refills the selector afterwards.
  void RunProfileFileCommand(const std::function<void(QWidget* parent)>& command);
  void RefillProfileSelector();
  void SelectUnitsItem();

  // Enables every command that can act now.
  void UpdateCommandStates();

  // The image that the map commands work on: the frame's own temporary bitmap (the map
  // viewer's default output) or a file the user chose.
  const std::string& ImageFile() const { return m_imageFile; }
  bool ImageFileChosen() const { return m_imageFileChosen; }
  // Runs the map viewer beside the program on the image file (a new temporary bitmap
  // when the user chose one) and waits for it; on exit code 0 its bitmap becomes the
  // image file. A missing viewer is named in a message and nothing changes.
  void LaunchMapViewer();
  // Asks for an image file (bitmap, PNG or JPEG) and takes it.
  void OpenImage();
  // The file becomes the image file; the frame's own temporary bitmap is deleted first.
  void TakeImageFile(const std::string& path);
  // 0 select crossing, 1 add crossing.
  int CrossingMode() const { return m_crossingMode; }
  // What a left click in the image does: 1 selects a crossing, 0 adds one.
  int ClickSelectsCrossing() const { return m_crossingMode == 0 ? 1 : 0; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* AddAction(int commandId, const QString& text, const QString& statusTip = QString());
  void Alias(int commandId, int existingId);
  void PrepareSurface(const QRect& rect);
  void BuildWindow();
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreatePlotActions();
  void CreateImageActions();
  // Follows the plot layer: the plot whose menu opens, the commands chosen in it, and
  // plot windows that close.
  void ListenToThePlots();
  void UpdateLegendChecks();
  void UpdateRecentFileMenu();
  void ListenToTheProject();
  void OpenProgramDocument(const std::string& name);
  void RunReport();
  // Asks whether to save a project changed since it was opened, saved or begun, with
  // analyses or without; false when the user cancelled or the save failed.
  bool SaveChangesFirst();
  // Whether a save would write anything other than the project as last opened or saved.
  bool ChangedSinceSaved() const;
  void MarkSaved();
  void RefreshTree();
  // Saves the project with the save function, with the wait cursor; a saved path joins
  // the recent files.
  bool SaveTo(const std::string& path, bool (*save)(const std::string& path));
  void ShowAbout();

  std::map<int, QAction*> m_actions;
  std::map<int, QAction*> m_addActions;
  CTreeBar* m_treeBar = nullptr;
  QComboBox* m_unitsCombo = nullptr;
  QComboBox* m_profileCombo = nullptr;
  QMdiArea* m_documentArea = nullptr;
  QToolBar* m_macrosBar = nullptr;
  QToolBar* m_profilesBar = nullptr;
  QToolBar* m_calculatorsBar = nullptr;
  QMenu* m_fileMenu = nullptr;
  QAction* m_exitSeparator = nullptr;
  std::vector<QAction*> m_recentActions;
  QMenu* m_contextMenu = nullptr;
  CRecentFileList m_recentFiles;
  bool m_saveWithoutAsking = false;
  // A run without the window (batch, verification): nobody answers a question.
  bool m_windowless = false;
  std::string m_commandLinePath;
  bool m_projectClosed = false;
  // The project's text as last opened, saved or begun anew.
  std::string m_savedText;
  EPlot* m_menuPlot = nullptr;
  std::string m_imageFile;
  bool m_imageFileChosen = false;
  int m_crossingMode = 0;
  int m_profileBeforeNew = 0;
  bool m_iconSet = false;
};
