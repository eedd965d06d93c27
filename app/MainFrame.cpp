/*
 * Runs the program's main window: it builds the actions, menus, tool bars and project tree, and
 * turns commands into calls on the static project, the profile database and the registered
 * editors. Actions are made first and kept in m_actions by command id; menus, tool bars and plot
 * menus then find them there. Changes come back through listeners that update the tree, the
 * selectors and the enabled states. Unsaved work is detected by comparing the project's text with
 * m_savedText. Built as a close handler, the frame makes no widgets but still settles and saves
 * the project through CloseProject.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "app/AboutDlg.h"
#include "app/AnalysisCommands.h"
#include "app/AnalysisMessages.h"
#include "app/CommandIds.h"
#include "app/ItemNotesDlg.h"
#include "app/ProjectNotesDlg.h"
#include "app/ShellIcons.h"
#include "app/StandardIcon.h"
#include "app/TreeBar.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/BusyCursor.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"
#include "core/ProjectReadReport.h"
#include "core/TempFolders.h"
#include "kit/DocumentViewer.h"
#include "kit/EditorRegistry.h"
#include "kit/ProjectFileDialogs.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/RightMenu.h"
#include "tavikutil/TavikProcess.h"

using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

QString Text(const char* text) {
  return QString::fromUtf8(text);
}

// A type can be listed without a factory, and then it cannot be added; an unknown type gives a
// null entry and the same answer.
bool CanAddCalc(int typeId) {
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(typeId);
  return entry != nullptr && static_cast<bool>(entry->factory);
}

// The map viewer program beside the program.
const char kMapViewer[] = "Sevrunic";

// Plot commands that set no legend location.
constexpr int kNoLegendCommand = -2;

// Opening the file tests the real permission, which its attributes alone would not settle. The
// second test is needed because on Linux a folder can also be opened for reading with fopen.
bool IsReadable(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    return false;
  }
  std::fclose(file);
  return std::filesystem::is_regular_file(path);
}

// Asks before a deletion that nothing can take back; No is the default answer.
bool ConfirmDeletion(const std::string& question) {
  // Anything other than Yes counts as a refusal, so the callers have a single case in which they
  // go on.
  return ShowMessageBox(
             question, MessageBox::kYesNo | MessageBox::kIconQuestion | MessageBox::kDefaultButton2,
             0) == MessageBox::kIdYes;
}

// What deleting the analysis at the index does to the analyses that take values from it;
// empty when none does.
std::string DeletedSourceMessage(int index) {
  // Must be called before the deletion, although the text speaks of it as done: the takers and the
  // label are both looked up by an index that afterwards belongs to another analysis or to none.
  std::string takers;
  for (const int taker : EKorvaneProject::AnalysesTakingFrom(index)) {
    takers.append("\n").append(AnalysisLabel(*EKorvaneProject::GetCalcAt(taker)));
  }
  if (takers.empty()) {
    return takers;
  }
  return AnalysisLabel(*EKorvaneProject::GetCalcAt(index)) +
         " was deleted. These analyses took values from it; they now use their own local "
         "data, and each value they kept from it is marked as no longer given:" +
         takers;
}

}  // namespace

// Both kinds of frame get the start settings, a temporary bitmap name and a saved mark; after that
// just the whole window builds widgets and registers listeners. The opening rectangle is ignored
// for a close handler.
CMainFrame::CMainFrame(Parts parts, const std::optional<QRect>& openingRect)
    : m_windowless(parts == Parts::kCloseHandler) {
  ProfileDatabase::ApplyStartSettings();
  xgCleanOldTempDirs();
  ouGetTempFilename("bmp", m_imageFile);
  // The text at this moment becomes the baseline, so a project that nobody touches closes without
  // a question.
  MarkSaved();
  if (parts == Parts::kWholeWindow) {
    if (openingRect) {
      PrepareSurface(*openingRect);
    }
    BuildWindow();
  } else {
    // Plots that a batch dialog opens stand beside it and free their data when closed.
    pmPlotDefaults(false);
  }
}

// Creates the native window and its drawing buffer at the opening size before the widgets are
// built. winId() forces the creation, and Qt has no backing store to offer until then, so the
// order of the three steps matters. Without a store the resize is skipped.
void CMainFrame::PrepareSurface(const QRect& rect) {
  setGeometry(rect);
  winId();
  if (QBackingStore* store = backingStore()) {
    store->resize(size());
  }
}

// The order of the steps is fixed by what they look up. CreateActions takes the tree dock's toggle
// action, CreateMenus takes the actions, CreateToolBars looks for the Toolbars submenu that
// CreateMenus named, and the two selector calls at the end need the combo boxes from
// CreateToolBars.
void CMainFrame::BuildWindow() {
  setWindowTitle(QString::fromUtf8(EKorvaneProject::GetMainWindowTitle().c_str()));
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
  m_documentArea = new QMdiArea(this);
  m_documentArea->setViewMode(QMdiArea::TabbedView);
  m_documentArea->setTabsClosable(true);
  m_documentArea->setTabsMovable(true);
  m_documentArea->setDocumentMode(true);
  setCentralWidget(m_documentArea);

  m_treeBar = new CTreeBar(this);
  addDockWidget(Qt::LeftDockWidgetArea, m_treeBar);
  resizeDocks({m_treeBar}, {260}, Qt::Horizontal);
  connect(m_treeBar, &CTreeBar::selectionChanged, this, [this] { UpdateCommandStates(); });
  connect(m_treeBar, &CTreeBar::editRequested, this, [this](int index) {
    // A request from the tree does not pass through an action, so a disabled Edit command does not
    // hold it back; the test has to be made here.
    if (KorvaneEditors::CanEditCalc(index)) {
      KorvaneEditors::EditCalc(index, this);
      RefreshTree();
    }
  });
  // The selected analysis is the one the Delete key was pressed on.
  connect(m_treeBar, &CTreeBar::deleteRequested, this, [this] { DeleteCalc(); });
  // popup() returns at once while the menu is still on screen, so the menu must outlive this
  // handler; ContextMenu keeps it in a member for that reason.
  connect(m_treeBar, &CTreeBar::contextMenuRequested, this,
          [this](int index, const QPoint& position) { ContextMenu(index)->popup(position); });

  CreateActions();
  CreateMenus();
  CreateToolBars();
  statusBar()->showMessage(QStringLiteral("Ready"));
  ListenToTheProject();
  ListenToThePlots();
  RefillProfileSelector();
  SelectUnitsItem();
  UpdateCommandStates();
}

// The project and the profile store hold listeners that capture this frame, and being static they
// outlive it; both are emptied so that a later change does not call into a destroyed window. The
// plot main window is cleared only if it is still this frame. The plot signal connections need no
// step here, since Qt drops them with their receiver.
CMainFrame::~CMainFrame() {
  if (PlotMainWindow() == this) {
    SetPlotMainWindow(nullptr);
  }
  EKorvaneProject::SetListener({});
  ProfileStore::SetProfilesChangedListener({});
}

// Gives null for an id that was never added. Callers that use the result directly rely on
// CreateActions having added the id; the plot menu handler, whose ids come in by signal, tests for
// null.
QAction* CMainFrame::Action(int commandId) const {
  const auto found = m_actions.find(commandId);
  return found == m_actions.end() ? nullptr : found->second;
}

// The frame is the action's parent and deletes it; m_actions just borrows the pointer. An id names
// one action at a time, so adding the same id again would leave the first action alive but no
// longer found.
QAction* CMainFrame::AddAction(int commandId, const QString& text, const QString& statusTip) {
  auto* action = new QAction(text, this);
  if (!statusTip.isEmpty()) {
    action->setStatusTip(statusTip);
  }
  m_actions[commandId] = action;
  return action;
}

// Both ids lead to one QAction, so text, icon, shortcut and enabled state are shared. The existing
// id must have been added before, because at() throws for a missing key.
void CMainFrame::Alias(int commandId, int existingId) {
  m_actions[commandId] = m_actions.at(existingId);
}

// Makes the commands without placing them anywhere. The tree dock must exist by now, since its own
// toggle action is registered here, and the Alias calls must follow the actions they refer to.
void CMainFrame::CreateActions() {
  using namespace CommandId;

  QAction* action =
      AddAction(kFileNew, QStringLiteral("&New"), QStringLiteral("Start a new project file"));
  action->setShortcut(QKeySequence::New);
  action->setIcon(StandardIcon(QStyle::SP_FileIcon));
  connect(action, &QAction::triggered, this, [this] { FileNew(); });
  action = AddAction(kFileOpen, QStringLiteral("&Open..."),
                     QStringLiteral("Open existing project file"));
  action->setShortcut(QKeySequence::Open);
  action->setIcon(StandardIcon(QStyle::SP_DialogOpenButton));
  connect(action, &QAction::triggered, this, [this] { FileOpen(); });
  action =
      AddAction(kFileSave, QStringLiteral("&Save"), QStringLiteral("Save the current project"));
  action->setShortcut(QKeySequence::Save);
  action->setIcon(StandardIcon(QStyle::SP_DialogSaveButton));
  connect(action, &QAction::triggered, this, [this] { FileSave(); });
  action = AddAction(kFileSaveAs, QStringLiteral("Save &As..."),
                     QStringLiteral("Save the current project under a new name"));
  connect(action, &QAction::triggered, this, [this] { FileSaveAs(); });
  action = AddAction(kAppExit, QStringLiteral("E&xit"), QStringLiteral("Quit the program"));
  // Exit goes through close(), and so through closeEvent, which offers to save and can refuse.
  connect(action, &QAction::triggered, this, &QWidget::close);
  Alias(kToolbarNew, kFileNew);
  Alias(kToolbarOpen, kFileOpen);
  Alias(kToolbarSave, kFileSave);

  for (const AnalysisCommand& command : AnalysisCommands()) {
    // The type is copied so that the lambdas hold a number of their own, not a reference to the
    // loop's command.
    const int typeId = command.typeId;
    action = AddAction(command.newCommand, Text(command.newText), Text(command.statusTip));
    action->setIcon(CalcTypeIcon(typeId));
    connect(action, &QAction::triggered, this, [this, typeId] { AddCalc(typeId); });
    // A second action for the same type, because the tree's context menu shows another text. It
    // has no command id and is kept by type in m_addActions; UpdateCommandStates enables the two
    // together.
    auto* add = new QAction(CalcTypeIcon(typeId), Text(command.addText), this);
    add->setStatusTip(Text(command.statusTip));
    connect(add, &QAction::triggered, this, [this, typeId] { AddCalc(typeId); });
    m_addActions[typeId] = add;
    action = AddAction(command.dataCommand, Text(command.dataText),
                       QStringLiteral("Edit the data of the selected analysis"));
    connect(action, &QAction::triggered, this, [this, typeId] { EditCurrentOfType(typeId); });
  }

  action = AddAction(kEditData, QStringLiteral("&Edit Data..."),
                     QStringLiteral("Edit the data of the selected analysis"));
  action->setIcon(StandardIcon(QStyle::SP_FileDialogContentsView));
  connect(action, &QAction::triggered, this, [this] { EditData(); });
  action = AddAction(kNotes, QStringLiteral("&Notes..."),
                     QStringLiteral("Notes of the project or of the selected analysis"));
  action->setIcon(StandardIcon(QStyle::SP_FileDialogInfoView));
  connect(action, &QAction::triggered, this, [this] { Notes(); });
  action = AddAction(kCreateReport, QStringLiteral("Create Re&port..."),
                     QStringLiteral("Write a report of the project's analyses"));
  action->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
  connect(action, &QAction::triggered, this, [this] { RunReport(); });
  action = AddAction(kDeleteAllData, QStringLiteral("Delete &All Data"),
                     QStringLiteral("Remove every analysis from the project"));
  connect(action, &QAction::triggered, this, [this] { DeleteAllData(); });
  action = AddAction(kDeleteCalc, QStringLiteral("&Delete"), QStringLiteral("Remove the analysis"));
  connect(action, &QAction::triggered, this, [this] { DeleteCalc(); });
  action = AddAction(kDuplicateCalc, QStringLiteral("D&uplicate"),
                     QStringLiteral("Add a copy of the analysis"));
  connect(action, &QAction::triggered, this, [this] { DuplicateCalc(); });
  action = AddAction(kRenameItem, QStringLiteral("R&ename"), QStringLiteral("Rename the item"));
  connect(action, &QAction::triggered, this, [this] { RenameItem(); });

  // The dock's own action is used because its check mark follows the dock even when the user
  // closes it by its title bar. The status bar offers no such action, so one is made by hand
  // below, checked to match the bar being visible at the start.
  action = m_treeBar->toggleViewAction();
  action->setText(QStringLiteral("Project &Explorer"));
  m_actions[kShowProjectExplorer] = action;
  action = AddAction(kShowStatusBar, QStringLiteral("&Status Bar"),
                     QStringLiteral("Show or hide the status bar"));
  action->setCheckable(true);
  action->setChecked(true);
  connect(action, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });

  action = AddAction(kImportProfileFile, QStringLiteral("Import Profile File"));
  // The importer is looked up when the command is chosen, not now, so one registered after the
  // window was built is still found.
  connect(action, &QAction::triggered, this,
          [this] { RunProfileFileCommand(KorvaneEditors::ProfileImporter()); });
  action = AddAction(kExportProfileFile, QStringLiteral("Export Profile File"));
  connect(action, &QAction::triggered, this,
          [this] { RunProfileFileCommand(KorvaneEditors::ProfileExporter()); });
  action = AddAction(kEditProfile, QStringLiteral("Edit the Profile"),
                     QStringLiteral("Edit or View the selected Profile"));
  action->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
  connect(action, &QAction::triggered, this, [this] { EditProfile(); });
  action = AddAction(kDeleteProfile, QStringLiteral("Delete the Profile"),
                     QStringLiteral("Delete the selected Profile"));
  action->setIcon(StandardIcon(QStyle::SP_TrashIcon));
  connect(action, &QAction::triggered, this, [this] { DeleteProfile(); });

  CreatePlotActions();
  CreateImageActions();

  action = AddAction(kReferenceGuide, QStringLiteral("&Desktop Reference Guide"),
                     QStringLiteral("Program help and information"));
  action->setIcon(StandardIcon(QStyle::SP_MessageBoxQuestion));
  action->setToolTip(QStringLiteral("Help"));
  connect(action, &QAction::triggered, this,
          [this] { OpenProgramDocument("Desktop Reference Guide.pdf"); });
  Alias(kToolbarHelp, kReferenceGuide);
  action = AddAction(kDesignManual, QStringLiteral("Design Manual"));
  connect(action, &QAction::triggered, this, [this] { OpenProgramDocument("HEC22.pdf"); });
  AddAction(kContactUs, QStringLiteral("&Contact Us"));
  AddAction(kCheckForUpdates, QStringLiteral("Check for &Updates"));
  action = AddAction(kAbout, QStringLiteral("&About Korvane..."),
                     QStringLiteral("Program information, version number and copyright"));
  connect(action, &QAction::triggered, this, [this] { ShowAbout(); });
}

// One table drives both the actions and the plots' right-click menu, so the two carry the same ids
// and texts. A row whose location is kNoLegendCommand is a plain command; other rows become
// checkable entries of the Legend submenu. The marker is -2 because -1 is already the code of the
// "NONE" row.
void CMainFrame::CreatePlotActions() {
  using namespace CommandId;
  struct PlotCommand {
    int id;
    const char* text;
    std::function<void(EPlot&)> handler;
    int legendLocation;  // the legend commands' pmGetLegendLocation code
  };
  const PlotCommand commands[] = {
      {kPlotRefresh, "Refresh Plot", &EPlot::HandlePlotRefresh, kNoLegendCommand},
      {kPlotDisplayOptions, "Display Options...", &EPlot::HandlePlotDisplayOpts, kNoLegendCommand},
      {kPlotAxisTitles, "Axis Titles...", &EPlot::HandlePlotAxisTitles, kNoLegendCommand},
      {kPlotSetAsDisplayDefaults, "Set As Display Defaults", &EPlot::HandlePlotSetAsDisplayDefault,
       kNoLegendCommand},
      {kPlotLegendNone, "NONE", &EPlot::HandlePlotLegendNone, -1},
      {kPlotLegendTop, "Top", &EPlot::HandlePlotLegendTop, 0},
      {kPlotLegendBottom, "Bottom", &EPlot::HandlePlotLegendBottom, 1},
      {kPlotLegendLeft, "Left", &EPlot::HandlePlotLegendLeft, 2},
      {kPlotLegendRight, "Right", &EPlot::HandlePlotLegendRight, 3},
      {kPlotFrame, "Frame Plot", &EPlot::HandlePlotFrame, kNoLegendCommand},
      {kPlotMaximize, "Maximize Plot", &EPlot::HandlePlotMaximize, kNoLegendCommand},
      {kPlotViewValues, "View Values...", &EPlot::HandlePlotViewValues, kNoLegendCommand},
      {kPlotExportPrint, "Export/Print...", &EPlot::HandlePlotExportPrint, kNoLegendCommand},
  };
  // The plots' right-click menu lists the same commands, the legend places in a submenu.
  std::vector<EPlotMenuEntry> plotMenu;
  for (const PlotCommand& command : commands) {
    QAction* action = AddAction(command.id, Text(command.text));
    // The table is local to this method while the lambda lives as long as the action, so the
    // handler is copied out of it.
    const auto handler = command.handler;
    connect(action, &QAction::triggered, this, [this, handler] {
      // Null until a plot's menu has been opened, and again after that plot's window closes; the
      // command then does nothing.
      if (m_menuPlot != nullptr) {
        handler(*m_menuPlot);
      }
    });
    const EPlotMenuEntry entry{command.id, command.text, false, {}};
    if (command.legendLocation == kNoLegendCommand) {
      plotMenu.push_back(entry);
      continue;
    }
    action->setCheckable(true);
    // Kept on the action so that UpdateLegendChecks can compare it with a plot's present location
    // without a table of its own.
    action->setData(command.legendLocation);
    // The first legend row opens the submenu and its neighbours join it. At "NONE" the last entry
    // is "Set As Display Defaults", which has no submenu, so "Legend" is added; at "Top" the last
    // entry is "Legend" with one item, so it is reused. The legend rows must therefore stay
    // together in the table: a plain command between them would start a second "Legend".
    if (plotMenu.empty() || plotMenu.back().submenu.empty()) {
      plotMenu.push_back({0, "Legend", false, {}});
    }
    plotMenu.back().submenu.push_back(entry);
  }
  SetPlotMenuResource(kProgramPlotMenu, plotMenu);
}

// Connects the plots' menus to the frame's actions. When a plot becomes the menu's target its
// pointer is remembered and the legend marks are set; a chosen entry then arrives as a command id,
// whose action is triggered and works on the remembered plot. The order matters, since the command
// itself does not say which plot it is for.
void CMainFrame::ListenToThePlots() {
  SetPlotMainWindow(this);
  // Every plot window, popup or tab, frees its plot when it closes.
  pmPlotDefaults(false);
  EPlotMessages& plots = PlotMessages();
  connect(&plots, &EPlotMessages::activeMenuPlot, this, [this](EPlot* plot) {
    m_menuPlot = plot;
    UpdateLegendChecks();
  });
  connect(&plots, &EPlotMessages::menuCommand, this, [this](int command) {
    if (QAction* action = Action(command)) {
      action->trigger();
    }
  });
  connect(&plots, &EPlotMessages::plotWindowClosed, this, [this](int, PlotChart* chart) {
    // Closing frees the plot, so the pointer must not be kept for a later command. Another plot's
    // closing leaves the target alone.
    if (m_menuPlot != nullptr && m_menuPlot->GetHwnd() == chart) {
      m_menuPlot = nullptr;
    }
  });
}

// Shows the target plot's legend place as the one checked entry, or none without a target. For a
// plot at location 1 "Bottom" is checked and the other four are cleared. Setting the mark from
// code does not emit triggered, so no legend command runs.
void CMainFrame::UpdateLegendChecks() {
  using namespace CommandId;
  for (const int id :
       {kPlotLegendNone, kPlotLegendTop, kPlotLegendBottom, kPlotLegendLeft, kPlotLegendRight}) {
    QAction* action = Action(id);
    const bool here = m_menuPlot != nullptr &&
                      pmGetLegendLocation(m_menuPlot->GetHwnd()) == action->data().toInt();
    action->setChecked(here);
  }
}

// Places actions that already exist, so it must follow CreateActions. The Toolbars submenu is left
// empty but named, because the bars whose toggles fill it are not made yet.
void CMainFrame::CreateMenus() {
  using namespace CommandId;
  m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  for (const int id : {kFileNew, kFileOpen, kFileSave, kFileSaveAs}) {
    m_fileMenu->addAction(Action(id));
  }
  // Recent files are inserted between these two separators, ahead of m_exitSeparator. With no
  // recent files the two stand side by side and Qt shows them as one line.
  m_fileMenu->addSeparator();
  m_exitSeparator = m_fileMenu->addSeparator();
  m_fileMenu->addAction(Action(kAppExit));
  // The entries are rebuilt each time the menu opens, so they follow files opened or saved since.
  connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { UpdateRecentFileMenu(); });
  UpdateRecentFileMenu();

  QMenu* display = menuBar()->addMenu(QStringLiteral("&Display"));
  display->addAction(Action(kShowProjectExplorer));
  display->addAction(Action(kShowStatusBar));
  display->addSeparator();
  // Filled with the toolbars' own show/hide actions once they exist.
  display->addMenu(QStringLiteral("&Toolbars"))->setObjectName(QStringLiteral("ToolbarsMenu"));

  QMenu* calculators = menuBar()->addMenu(QStringLiteral("&Calculators"));
  for (const AnalysisCommand& command : AnalysisCommands()) {
    calculators->addAction(Action(command.newCommand));
  }
  calculators->addSeparator();
  for (const int id : {kEditData, kNotes, kCreateReport}) {
    calculators->addAction(Action(id));
  }
  // The states are worked out again on opening, since an editor's registration, for one, sends no
  // signal to this window.
  connect(calculators, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });

  QMenu* profiles = menuBar()->addMenu(QStringLiteral("Profiles"));
  profiles->addAction(Action(kImportProfileFile));
  profiles->addAction(Action(kExportProfileFile));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(Action(kReferenceGuide));
  help->addSeparator();
  help->addAction(Action(kContactUs));
  help->addAction(Action(kCheckForUpdates));
  help->addSeparator();
  help->addAction(Action(kAbout));
}

// Makes the three bars, each on a row of its own through the tool bar breaks, and then adds their
// toggles to the Toolbars submenu. CreateMenus must have run, because that submenu is found by its
// object name.
void CMainFrame::CreateToolBars() {
  using namespace CommandId;
  const auto makeBar = [this](const QString& title) {
    QToolBar* bar = addToolBar(title);
    bar->setObjectName(title);
    bar->setIconSize(QSize(16, 16));
    return bar;
  };

  m_macrosBar = makeBar(QStringLiteral("Macros"));
  for (const int id : {kToolbarNew, kToolbarOpen, kToolbarSave, kToolbarHelp}) {
    m_macrosBar->addAction(Action(id));
  }
  m_macrosBar->addSeparator();
  m_unitsCombo = new QComboBox(m_macrosBar);
  m_unitsCombo->addItems(
      {QStringLiteral("U.S. Customary Units"), QStringLiteral("SI Units (Metric)")});
  m_unitsCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_unitsCombo->setToolTip(QStringLiteral("Units"));
  m_unitsCombo->setStatusTip(QStringLiteral("Units of measurement used for the project"));
  m_macrosBar->addWidget(m_unitsCombo);
  // Only the user's choice reaches the project and the database; refills by the
  // program are silent.
  connect(m_unitsCombo, &QComboBox::activated, this, [](int index) {
    // Index 1 is the SI entry, so the order of the two texts above carries meaning;
    // SelectUnitsItem uses the same mapping in the other direction.
    EKorvaneProject::SetUnits(index == 1);
    ProfileDatabase::InitProfileDatabase();
    ProfileDatabase::MarkProfilesChanged();
  });

  addToolBarBreak();
  m_profilesBar = makeBar(QStringLiteral("Profiles"));
  m_profileCombo = new QComboBox(m_profilesBar);
  m_profileCombo->setMinimumWidth(190);
  m_profileCombo->setToolTip(QStringLiteral("Available Profiles"));
  m_profileCombo->setStatusTip(
      QStringLiteral("Select the Profile you wish to use for this project"));
  m_profilesBar->addWidget(m_profileCombo);
  m_profilesBar->addSeparator();
  m_profilesBar->addAction(Action(kEditProfile));
  m_profilesBar->addAction(Action(kDeleteProfile));
  connect(m_profileCombo, &QComboBox::activated, this, &CMainFrame::ChooseProfile);

  addToolBarBreak();
  m_calculatorsBar = makeBar(QStringLiteral("Calculators"));
  for (const AnalysisCommand& command : AnalysisCommands()) {
    m_calculatorsBar->addAction(Action(command.newCommand));
  }
  m_calculatorsBar->addSeparator();
  for (const int id : {kEditData, kNotes, kCreateReport}) {
    m_calculatorsBar->addAction(Action(id));
  }

  // The two arrays run in parallel: the text at a position belongs to the bar at that position.
  // The loop counts the bars, so a bar added here needs a text at the same place.
  const std::pair<int, QToolBar*> bars[] = {{kShowMacrosBar, m_macrosBar},
                                            {kShowProfilesBar, m_profilesBar},
                                            {kShowToolsBar, m_calculatorsBar}};
  const char* const texts[] = {"&Macros", "&Profiles", "&Tools"};
  QMenu* toolbarsMenu = menuBar()->findChild<QMenu*>(QStringLiteral("ToolbarsMenu"));
  for (std::size_t i = 0; i < std::size(bars); ++i) {
    // Qt's own toggle follows the bar however it is hidden, for example from the main window's
    // context menu. It takes its text from the bar's title, which is replaced by one with a
    // shortcut letter.
    QAction* toggle = bars[i].second->toggleViewAction();
    toggle->setText(Text(texts[i]));
    m_actions[bars[i].first] = toggle;
    toolbarsMenu->addAction(toggle);
  }
}

// Throws the old entries away and inserts new ones before m_exitSeparator, which keeps them in the
// list's order. The first path gets index 0 and so the text "&1" followed by the path. The number
// is filled in before the path, so a path that happens to contain "%1" is not altered.
void CMainFrame::UpdateRecentFileMenu() {
  for (QAction* action : m_recentActions) {
    m_fileMenu->removeAction(action);
    delete action;
  }
  m_recentActions.clear();
  const std::vector<std::string> paths = m_recentFiles.Paths();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Copied because the list ends with this method while the lambda runs when the entry is
    // chosen.
    const std::string path = paths[i];
    auto* action = new QAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromUtf8(path.c_str())), m_fileMenu);
    connect(action, &QAction::triggered, this, [this, path] { OpenProject(path); });
    m_fileMenu->insertAction(m_exitSeparator, action);
    m_recentActions.push_back(action);
  }
}

// Builds the menu for a tree item; a negative index means the root, which gets the project's
// commands. The last menu is deleted here, not when it closes, because popup() leaves it in use
// after the handler returns. Deleting it does not touch the commands, which belong to the frame.
QMenu* CMainFrame::ContextMenu(int index) {
  using namespace CommandId;
  delete m_contextMenu;
  m_contextMenu = new QMenu(this);
  UpdateCommandStates();
  if (index < 0) {
    for (const AnalysisCommand& command : AnalysisCommands()) {
      m_contextMenu->addAction(Action(command.newCommand));
    }
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(Action(kDeleteAllData));
    m_contextMenu->addSeparator();
    for (const int id : {kNotes, kCreateReport, kRenameItem}) {
      m_contextMenu->addAction(Action(id));
    }
    return m_contextMenu;
  }
  // A type without a command row gives null, and its menu simply starts with the add commands.
  if (const AnalysisCommand* own = FindAnalysisCommand(EKorvaneProject::GetCalcType(index))) {
    m_contextMenu->addAction(Action(own->dataCommand));
    m_contextMenu->addSeparator();
  }
  for (const AnalysisCommand& command : AnalysisCommands()) {
    m_contextMenu->addAction(m_addActions.at(command.typeId));
  }
  m_contextMenu->addSeparator();
  for (const int id : {kDeleteCalc, kDuplicateCalc, kRenameItem}) {
    m_contextMenu->addAction(Action(id));
  }
  return m_contextMenu;
}

// Sends the project's notices to the widgets. An insertion or removal changes one tree item, while
// a general list change rebuilds the tree. The handlers use the tree, the selectors and the
// actions, so registration waits until those exist. The destructor takes these listeners away
// again.
void CMainFrame::ListenToTheProject() {
  KorvaneProject::ProjectListener listener;
  listener.unitsChanged = [this](bool) { SelectUnitsItem(); };
  listener.titleChanged = [this](const std::string& title) {
    setWindowTitle(QString::fromUtf8(title.c_str()));
  };
  listener.calcListChanged = [this] { RefreshTree(); };
  listener.calcInserted = [this](int index) {
    m_treeBar->InsertItem(index);
    UpdateCommandStates();
  };
  listener.calcRemoved = [this](int index) {
    m_treeBar->RemoveItem(index);
    UpdateCommandStates();
  };
  EKorvaneProject::SetListener(std::move(listener));
  ProfileStore::SetProfilesChangedListener([this] { RefillProfileSelector(); });
}

// With an empty path the flag alone changes nothing: CloseProject requires both, and otherwise
// asks about a changed project as usual.
void CMainFrame::SetSaveWithoutAsking(const std::string& path) {
  m_saveWithoutAsking = true;
  m_commandLinePath = path;
}

// Settles the profile database first, then the project, and empties the project only when both
// have succeeded. An early return leaves the analyses in place, so the user can go on working or
// try again. The result tells a user's cancel from a failed save, which a caller without a window
// may need to report.
CMainFrame::CloseResult CMainFrame::CloseProject() {
  if (m_windowless) {
    // The failed save has said what could not be written; the project is not saved either,
    // as after any failed save of a batch run.
    if (!ProfileDatabase::SaveProfileDatabaseIfChanged()) {
      return CloseResult::kSaveFailed;
    }
  } else if (!ProfileDatabase::SaveProfileDatabaseAtClose()) {
    return CloseResult::kCancelled;
  }
  if (m_saveWithoutAsking && !m_commandLinePath.empty()) {
    // Setting the path and marking the file as known leads FileSave straight to this path instead
    // of to the Save As dialog. The save is made even if nothing has changed.
    EKorvaneProject::SetPath(m_commandLinePath);
    EKorvaneProject::SetFileKnown(true);
    if (!FileSave()) {
      return CloseResult::kSaveFailed;
    }
  } else if (ChangedSinceSaved()) {
    // A No falls through to the emptying below, which is how changes are discarded.
    const int answer = ShowMessageBox("Do you want to save the current project before exiting?",
                                      MessageBox::kYesNoCancel | MessageBox::kIconQuestion, 0);
    if (answer == MessageBox::kIdCancel) {
      return CloseResult::kCancelled;
    }
    // A project that could not be saved is not thrown away.
    if (answer == MessageBox::kIdYes && !FileSave()) {
      return CloseResult::kSaveFailed;
    }
  }
  EKorvaneProject::DeleteAllCalcs();
  // Remembered so that a close event arriving after this call neither asks nor saves a second
  // time.
  m_projectClosed = true;
  return CloseResult::kClosed;
}

// The base class handles the event first, so the first painting is done before the icon is
// scheduled. The zero timer then runs from the event loop, and the flag, set beforehand, keeps a
// second paint from scheduling it again.
bool CMainFrame::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::Paint && !m_iconSet) {
    m_iconSet = true;
    // The window system takes the icon in every size it has, each painted with letters of
    // a font of its own: it follows the window's first painting instead of holding it up.
    QTimer::singleShot(0, this, [this] { setWindowIcon(CalcTypeIcon(ZovCalcs::CHANNEL)); });
  }
  return handled;
}

// A cancelled question and a failed save both keep the window open. If CloseProject has already
// succeeded, the event is accepted without running it again.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!m_projectClosed && CloseProject() != CloseResult::kClosed) {
    event->ignore();
    return;
  }
  event->accept();
}

// Comparing texts instead of keeping a changed flag means that an edit put back to its old value
// counts as no change, and no edit has to report itself. The price is that the project's text is
// produced anew at each call.
bool CMainFrame::ChangedSinceSaved() const {
  return EKorvaneProject::ProjectText() != m_savedText;
}

void CMainFrame::MarkSaved() {
  m_savedText = EKorvaneProject::ProjectText();
}

// True means the caller may replace the open project. With no changes it is true at once; No gives
// true and lets the changes go; Yes gives the result of the save, so a failed save or a cancelled
// file dialog stops the caller; Cancel gives false.
bool CMainFrame::SaveChangesFirst() {
  if (!ChangedSinceSaved()) {
    return true;
  }
  const int answer = ShowMessageBox("Do you want to save the current project?",
                                    MessageBox::kYesNoCancel | MessageBox::kIconQuestion, 0);
  if (answer == MessageBox::kIdCancel) {
    return false;
  }
  return answer != MessageBox::kIdYes || FileSave();
}

// The saved mark is taken after the project is emptied and reset, so the new, empty project is the
// baseline and does not ask to be saved.
void CMainFrame::FileNew() {
  if (!SaveChangesFirst()) {
    return;
  }
  EKorvaneProject::DeleteAllCalcs();
  EKorvaneProject::ResetProjectInfo();
  MarkSaved();
  RefreshTree();
  EKorvaneProject::SetMainWindowTitle("");
}

void CMainFrame::FileOpen() {
  const std::string path = ChooseProjectToOpen(this);
  if (!path.empty()) {
    OpenProject(path);
  }
}

// Tests the extension, then readability, then the content, and only after that offers to save and
// replaces the open project; a refusal at any of these steps leaves it as it was. True means the
// file was read to its end, even if with problems. False can also mean that the old project is
// gone and a partly read one is on screen.
bool CMainFrame::OpenProject(const std::string& path) {
  if (EKorvaneProject::ClassifyFileExtension(path) != 1) {
    ShowMessageBox("Error reading file: filetype not recognized " + path, MessageBox::kOk, 0);
    return false;
  }
  if (!IsReadable(path)) {
    ShowMessageBox("Error reading file " + path + ": it cannot be opened.",
                   MessageBox::kOk | MessageBox::kIconWarning, 0);
    // A file that cannot be opened leaves the recent list, so its entry does not fail again. The
    // other refusals keep the entry.
    m_recentFiles.Remove(path);
    return false;
  }
  // A file that is no project is refused before the open project is touched.
  if (!KorvaneProject::CheckProjectFile(path)) {
    return false;
  }
  if (!SaveChangesFirst()) {
    return false;
  }
  // The tree is rebuilt once, when the project is in place.
  EKorvaneProject::ListChangeBatch batch;
  EKorvaneProject::DeleteAllCalcs();
  EKorvaneProject::ResetProjectInfo();
  bool complete = false;
  {
    BusyCursor::ScopedBusyCursor busy;
    complete = EKorvaneProject::OpenFile(path);
  }
  if (complete) {
    EKorvaneProject::SetFileKnown(true);
    m_recentFiles.Add(path);
  } else {
    // What could be read stays on screen, but a save must not go over the file that
    // failed to read: it asks for a name.
    // (The file stays the previous path, against which photographs are found.)
    EKorvaneProject::SetPath("");
    EKorvaneProject::SetName("");
    EKorvaneProject::SetMainWindowTitle("");
  }
  // A complete read can still have had problems. The file is then known and listed as recent, but
  // it gets no saved mark here, and FileSave warns before replacing it.
  if (complete && !EKorvaneProject::WasReadWithProblems()) {
    MarkSaved();
  } else {
    // What is on screen is not what the file holds: closing asks.
    m_savedText.clear();
  }
  EKorvaneProject::RefreshProjectTree();
  return complete;
}

// Chooses between three ways: a project without a known file goes to Save As, one read with
// problems asks first, and the rest are written to their present path. False covers a cancel as
// well as a failure, and the callers treat both as not saved.
bool CMainFrame::FileSave() {
  if (!EKorvaneProject::IsFileKnown()) {
    return FileSaveAs();
  }
  // What the read replaced or could not read would be lost from the file for good.
  if (EKorvaneProject::WasReadWithProblems()) {
    const int answer = ShowMessageBox(
        "The project file " + EKorvaneProject::GetPath() +
            " was read with problems (listed when it was opened). Saving replaces the file with "
            "what was read.",
        MessageBox::kSaveSaveAsCancel | MessageBox::kIconWarning | MessageBox::kDefaultButton3, 0);
    if (answer == MessageBox::kIdCancel) {
      return false;
    }
    // This box's buttons are Save, Save As and Cancel but answer with the ids of Yes, No and
    // Cancel, so No stands for Save As. The third button, Cancel, is the default.
    if (answer == MessageBox::kIdNo) {
      return FileSaveAs();
    }
  }
  return SaveTo(EKorvaneProject::GetPath(), &EKorvaneProject::SaveFile);
}

// An empty path means that no name was chosen. It gives false, which also stops a close or an open
// that was waiting for the save.
bool CMainFrame::FileSaveAs() {
  const std::string path = ChooseProjectSaveAsPath(this, EKorvaneProject::GetName());
  return !path.empty() && SaveTo(path, &EKorvaneProject::SaveAs);
}

// The steps that Save and Save As share; the function passed in does the writing. The inner block
// ends the busy cursor as soon as the file is dealt with.
bool CMainFrame::SaveTo(const std::string& path, bool (*save)(const std::string& path)) {
  bool saved = false;
  {
    BusyCursor::ScopedBusyCursor busy;
    // A source edited since an analysis that takes it was computed: the file holds every
    // analysis at its present inputs, as a batch run would compute it.
    EKorvaneProject::ComputeAnalysesThatTakeOthers();
    saved = save(path);
  }
  // The baseline moves only after a successful save, so after a failed one the project still
  // counts as changed and closing asks again.
  if (saved) {
    m_savedText = EKorvaneProject::SavedText();
    // A batch run's save is no file the user opened: the list is shared with the windows.
    if (!m_windowless) {
      m_recentFiles.Add(path);
    }
  }
  return saved;
}

// The tree is rebuilt first because the Rename command's state depends on whether the tree has a
// current item.
void CMainFrame::RefreshTree() {
  m_treeBar->Rebuild();
  UpdateCommandStates();
}

void CMainFrame::AddCalc(int typeId) {
  // The project's listener rebuilds the tree.
  EKorvaneProject::AddCalc(typeId);
}

void CMainFrame::EditData() {
  const int index = EKorvaneProject::GetCurrentCalcIndex();
  if (KorvaneEditors::CanEditCalc(index)) {
    KorvaneEditors::EditCalc(index, this);
    RefreshTree();
  }
}

// The command belongs to one type, so it does nothing when the current analysis is of another,
// even if the action's enabled state has not caught up.
void CMainFrame::EditCurrentOfType(int typeId) {
  if (EKorvaneProject::GetCalcType(EKorvaneProject::GetCurrentCalcIndex()) == typeId) {
    EditData();
  }
}

// The selection decides whose notes are opened: a negative index is the root and means the
// project. An analysis that is not available gets no dialog.
void CMainFrame::Notes() {
  const int index = EKorvaneProject::GetCurrentCalcIndex();
  if (index < 0) {
    EditProjectNotes(this);
  } else if (EKorvaneProject::IsCalcAvailable(index)) {
    EditCalcNotes(index, this);
  }
  RefreshTree();
}

void CMainFrame::DeleteAllData() {
  if (!ConfirmDeletion("Delete every analysis of the project?")) {
    return;
  }
  EKorvaneProject::DeleteAllCalcs();
  // -1 selects the root, so that the rebuild does not look for an analysis that no longer exists.
  EKorvaneProject::SetCurrentCalcIndex(-1);
  RefreshTree();
}

// The Delete key reaches this method directly from the tree, past the action's enabled state, so
// the index is checked here. The next selection is the smaller of the index and the count minus 2:
// of three analyses, deleting index 0 selects 0, deleting index 2 selects 1, and deleting the only
// one of a project gives -1, the root.
void CMainFrame::DeleteCalc() {
  const int index = EKorvaneProject::GetCurrentCalcIndex();
  if (index < 0 || index >= EKorvaneProject::GetNumCalcs()) {
    return;
  }
  if (!ConfirmDeletion("Delete " + AnalysisLabel(*EKorvaneProject::GetCalcAt(index)) +
                       "? This cannot be undone.")) {
    return;
  }
  // Written down now, while the index still names the analysis being deleted.
  const std::string said = DeletedSourceMessage(index);
  // The analysis that takes its place is selected, else the one before, else the root.
  // It is chosen first, so that the rebuild the deletion sets off selects it.
  EKorvaneProject::SetCurrentCalcIndex(std::min(index, EKorvaneProject::GetNumCalcs() - 2));
  {
    // Each analysis that took from it falls back to its own data: the one message below
    // names them all, in place of one box each.
    const ZovCalcs::ScopedThreadMessageSink once(
        [](const std::string&, unsigned, unsigned) { return MessageBox::kIdOk; });
    // The sink answers OK to messages on this thread until the block ends. The summary must be
    // shown outside the block, or the sink would swallow it too.
    EKorvaneProject::DeleteCalc(index);
  }
  if (!said.empty()) {
    ShowMessageBox(said, MessageBox::kOk | MessageBox::kIconInformation);
  }
}

void CMainFrame::DuplicateCalc() {
  const int index = EKorvaneProject::GetCurrentCalcIndex();
  if (index >= 0 && index < EKorvaneProject::GetNumCalcs()) {
    // The project's listener adds the copy's item.
    EKorvaneProject::DuplicateCurrentCalc();
  }
}

void CMainFrame::RenameItem() {
  m_treeBar->RenameSelected();
}

// The position equal to the profile count is the entry after the last profile. When the user moves
// there from a real profile, that profile is remembered so EditProfile can return to it. With 5
// profiles and number 2 selected, choosing 5 stores 2; choosing 5 again stores nothing, because
// the selected index is no longer below 5, and the 2 is kept.
void CMainFrame::ChooseProfile(int position) {
  const int selected = ProfileDatabase::GetSelectedProfileIndex();
  if (position == ProfileDatabase::GetProfileCount() && selected >= 0 && selected < position) {
    m_profileBeforeNew = selected;
  }
  ProfileDatabase::SelectProfile(position);
}

// The editor is handed just a parent widget, so the profile to edit has to be selected in the
// database beforehand. Without a registered editor nothing changes.
void CMainFrame::EditProfile() {
  const auto& editor = KorvaneEditors::ProfileEditor();
  if (!editor) {
    return;
  }
  const int position = m_profileCombo->currentIndex();
  ProfileDatabase::SelectProfile(position);
  // The editor gave up on the entry past the last profile, where there is no profile to stay on,
  // so the one remembered by ChooseProfile is selected again.
  if (!editor(this) && position == ProfileDatabase::GetProfileCount()) {
    ProfileDatabase::SelectProfile(m_profileBeforeNew);
  }
  RefillProfileSelector();
}

// Relies on the action being enabled only for positions that can be deleted, as
// UpdateCommandStates sees to; the position is not tested here. It is read once, before the
// question, so the profile named in the question is the one deleted.
void CMainFrame::DeleteProfile() {
  const int position = m_profileCombo->currentIndex();
  const std::string name = ProfileDatabase::GetProfile(position).m_name;
  if (!ConfirmDeletion("Delete the profile \"" + name +
                       "\" from the profile database? This cannot be undone.")) {
    return;
  }
  ProfileDatabase::SelectProfile(position);
  ProfileDatabase::DeleteCurrentProfile();
  RefillProfileSelector();
}

// An unregistered command is an empty function, and calling one would throw. The selector is
// refilled either way, since an import may have changed the list.
void CMainFrame::RunProfileFileCommand(const std::function<void(QWidget* parent)>& command) {
  if (command) {
    command(this);
  }
  RefillProfileSelector();
}

// Replaces the entries and takes the selection from the database, not from what the box showed
// before. Signals are blocked because emptying and refilling would otherwise report index changes
// that nobody made. The states are updated last, since Delete Profile depends on the box's new
// index.
void CMainFrame::RefillProfileSelector() {
  const QSignalBlocker blocker(m_profileCombo);
  m_profileCombo->clear();
  for (const std::string& name : ProfileDatabase::GetProfileSelectorEntries()) {
    m_profileCombo->addItem(QString::fromUtf8(name.c_str()));
  }
  m_profileCombo->setCurrentIndex(ProfileDatabase::GetSelectedProfileIndex());
  UpdateCommandStates();
}

void CMainFrame::SelectUnitsItem() {
  const QSignalBlocker blocker(m_unitsCombo);
  m_unitsCombo->setCurrentIndex(EKorvaneProject::GetUnits() ? 1 : 0);
}

// Works out the commands' states from the present selection, the registrations and the profile
// box, and keeps no memory of earlier states, so it may be called at any time and any number of
// times. A command whose condition changes elsewhere stays stale until the next call.
void CMainFrame::UpdateCommandStates() {
  using namespace CommandId;
  // The tree's signals are connected before the actions are made, and one arriving that early
  // would find no action to enable.
  if (m_actions.empty()) {
    return;
  }
  const int current = EKorvaneProject::GetCurrentCalcIndex();
  // A separate range test, because the index is -1 at the root and may lie past the end after a
  // removal.
  const bool calcSelected = current >= 0 && current < EKorvaneProject::GetNumCalcs();
  for (const AnalysisCommand& command : AnalysisCommands()) {
    const bool addable = CanAddCalc(command.typeId);
    Action(command.newCommand)->setEnabled(addable);
    m_addActions.at(command.typeId)->setEnabled(addable);
    Action(command.dataCommand)
        ->setEnabled(EKorvaneProject::GetCalcType(current) == command.typeId &&
                     KorvaneEditors::CanEditCalc(current));
  }
  Action(kEditData)->setEnabled(KorvaneEditors::CanEditCalc(current));
  // The root has the project's notes, so the command is on there; an analysis must be available.
  Action(kNotes)->setEnabled(current < 0 || EKorvaneProject::IsCalcAvailable(current));
  Action(kCreateReport)->setEnabled(static_cast<bool>(KorvaneEditors::ReportGenerator()));
  Action(kDeleteCalc)->setEnabled(calcSelected);
  Action(kDuplicateCalc)->setEnabled(calcSelected);
  Action(kRenameItem)->setEnabled(m_treeBar->Tree()->currentItem() != nullptr);
  Action(kEditProfile)->setEnabled(static_cast<bool>(KorvaneEditors::ProfileEditor()));
  Action(kImportProfileFile)->setEnabled(static_cast<bool>(KorvaneEditors::ProfileImporter()));
  Action(kExportProfileFile)->setEnabled(static_cast<bool>(KorvaneEditors::ProfileExporter()));
  Action(kContactUs)->setEnabled(false);
  Action(kCheckForUpdates)->setEnabled(false);
  // The actions exist before the tool bars do, so the box can still be missing; -1 then turns
  // deletion off.
  const int profile = m_profileCombo == nullptr ? -1 : m_profileCombo->currentIndex();
  // The first profile and the entry after the last cannot be deleted: with 5 profiles the command
  // is on for positions 1 to 4 and off for 0, 5 and an empty selection.
  Action(kDeleteProfile)->setEnabled(profile > 0 && profile != ProfileDatabase::GetProfileCount());
}

void CMainFrame::CreateImageActions() {
  using namespace CommandId;
  QAction* action = AddAction(kLaunchMapViewer, QStringLiteral("Launch Map Viewer"),
                              QStringLiteral("Launch Map Viewer"));
  connect(action, &QAction::triggered, this, [this] { LaunchMapViewer(); });
  action = AddAction(kOpenImage, QStringLiteral("Open Image"), QStringLiteral("Open Image"));
  connect(action, &QAction::triggered, this, [this] { OpenImage(); });
  // No image window ever registers, so there is never an image to remove.
  AddAction(kRemoveImage, QStringLiteral("Remove Image"), QStringLiteral("Remove Image"))
      ->setEnabled(false);
  // A Qt action group is exclusive unless told otherwise, so checking one mode unchecks the other.
  auto* crossing = new QActionGroup(this);
  for (const auto& [id, text, tip, mode] :
       {std::tuple{kSelectCrossing, "Select Crossing", "Select Crossing", 0},
        std::tuple{kAddCrossing, "Add Crossing", "Add a crossing", 1}}) {
    action = AddAction(id, QString::fromUtf8(text), QString::fromUtf8(tip));
    action->setCheckable(true);
    action->setChecked(m_crossingMode == mode);
    crossing->addAction(action);
    // The mode is copied under its own name because C++17 does not let a lambda capture a
    // structured binding directly.
    connect(action, &QAction::triggered, this, [this, mode = mode] { m_crossingMode = mode; });
  }
}

// Looks for the viewer beside the program and then in the shared folder, runs it with the name of
// a bitmap, and takes that bitmap as the current image if the viewer ends with code 0. The folder
// is joined to the name without a separator, so it is expected to end in one.
void CMainFrame::LaunchMapViewer() {
  const std::string folder = xgGetApplicationPath();
  std::string viewer;
  for (const std::string& candidate :
       {folder + kMapViewer, folder + "../share/korvane/" + kMapViewer}) {
    // Being a file is not enough: one without execute permission is passed over, and the next
    // place gets its turn.
    if (std::filesystem::is_regular_file(candidate) && ::access(candidate.c_str(), X_OK) == 0) {
      viewer = candidate;
      break;
    }
  }
  if (viewer.empty()) {
    ShowMessageBox(std::string("The map viewer \"") + kMapViewer + "\" was not found in " + folder +
                       " nor in " + folder + "../share/korvane/",
                   MessageBox::kOk | MessageBox::kIconWarning, 0);
    return;
  }
  // The frame's own bitmap name can be used again, but an image the user picked must not be handed
  // over as the viewer's file, so a new temporary name is made for that case.
  std::string bitmap = m_imageFile;
  if (m_imageFileChosen && !ouGetTempFilename("bmp", bitmap)) {
    ShowMessageBox("No temporary file could be made for the map viewer's image.",
                   MessageBox::kOk | MessageBox::kIconWarning, 0);
    return;
  }
  // Starts as a failure, so an exit code that was never filled in is not mistaken for success. The
  // launch call itself returns 0 when the program could not be started.
  int exitCode = -1;
  if (xgLaunchProcess(viewer, {bitmap}, folder.c_str(), 0, 0, &exitCode) == 0) {
    ShowMessageBox("The map viewer \"" + viewer + "\" could not be started.",
                   MessageBox::kOk | MessageBox::kIconWarning, 0);
    return;
  }
  if (exitCode == 0) {
    // Only now is the old image given up; a viewer that ended with another code leaves it current.
    // The bitmap belongs to the frame again, so TakeImageFile may delete it later.
    m_imageFile = bitmap;
    m_imageFileChosen = false;
  }
}

void CMainFrame::OpenImage() {
  QFileDialog dialog(this, QStringLiteral("Open Image"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The endings are listed in both letter cases because file names on Linux tell them apart.
  dialog.setNameFilters(
      {QStringLiteral("Image Files (*.bmp *.BMP *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"),
       QStringLiteral("Bitmap Files (*.bmp *.BMP)")});
  const std::string path = ChosenPath(dialog);
  if (!path.empty()) {
    TakeImageFile(path);
  }
}

// Makes the user's file the current image. m_imageFileChosen records ownership: while it is false
// the file is the frame's temporary bitmap and is deleted when replaced, and once true the file is
// the user's and is left on disk.
void CMainFrame::TakeImageFile(const std::string& path) {
  std::error_code ignored;
  // The frame's own bitmap goes, unless it is the very file now taken.
  if (!m_imageFileChosen && !m_imageFile.empty() &&
      !std::filesystem::equivalent(m_imageFile, path, ignored)) {
    // The error code stands in for exceptions, so a bitmap that was never written, and so is not
    // there to delete, does no harm.
    std::filesystem::remove(m_imageFile, ignored);
  }
  m_imageFile = path;
  m_imageFileChosen = true;
}

void CMainFrame::RunReport() {
  if (const auto& generator = KorvaneEditors::ReportGenerator()) {
    generator(this);
  }
}

// Tries the program's own folder, then the shared one, and opens the first match. The message
// names both places, so a user can see where the document was expected.
void CMainFrame::OpenProgramDocument(const std::string& name) {
  const std::string folder = xgGetApplicationPath();
  const std::string candidates[] = {folder + name, folder + "../share/korvane/" + name};
  for (const std::string& path : candidates) {
    if (std::filesystem::is_regular_file(path)) {
      DocumentViewer::OpenDocument(path);
      return;
    }
  }
  ShowMessageBox("The document \"" + name + "\" was not found in " + folder + " nor in " + folder +
                     "../share/korvane/",
                 MessageBox::kOk | MessageBox::kIconWarning, 0);
}

void CMainFrame::ShowAbout() {
  CAboutDlg dialog(this);
  dialog.exec();
}
