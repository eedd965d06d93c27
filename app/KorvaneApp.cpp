/*
 * Sets up the application and takes it through an interactive, batch or verification run.
 * InitInstance reads the command line, creates the main frame and branches to one of the three;
 * each branch leaves its result in m_exitCode, which Run returns at the end. The open project is
 * reached through the static functions of EKorvaneProject, so the frame, the batch steps and the
 * editors work on the same one. The event loop runs only after StartInteractive has set
 * m_interactive.
 */
#include "app/KorvaneApp.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <set>
#include <utility>

#include "app/AnalysisMessages.h"
#include "app/KorvaneStyle.h"
#include "app/MainFrame.h"
#include "app/MainWndPlacement.h"
#include "app/MessageBoxSink.h"
#include "app/VectorRegistersFilter.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ImageWnd.h"
#include "tavikutil/TavikMessage.h"
#include "tavikutil/TavikProcess.h"
#include "verification/VerificationRun.h"

using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;

namespace {

// How an interactive start shows the main window: where and as it was last left.
constexpr unsigned kStartShowCommand = ShowCommand::kShowNormal;

}  // namespace

// Looks the pair of type and dialog kind up in a fixed set: WEIR with 0 is found, WEIR with 1 is
// not. A type without a pair, such as BRIDGESCOUR, has no batch dialog at all.
bool HasBatchDialog(int typeId, int dialogKind) {
  static const std::set<std::pair<int, int>> dialogs = {
      {ZovCalcs::CHANNEL, 0},    {ZovCalcs::CHANNEL, 1},     {ZovCalcs::WEIR, 0},
      {ZovCalcs::CURB, 0},       {ZovCalcs::DETENTION, 0},   {ZovCalcs::DETENTION, 1},
      {ZovCalcs::DETENTION, 2},  {ZovCalcs::RATIONAL, 0},    {ZovCalcs::RATIONAL, 1},
      {ZovCalcs::RATIONAL, 2},   {ZovCalcs::LINING, 0},      {ZovCalcs::RIPRAP, 0},
      {ZovCalcs::RIPRAP, 1},     {ZovCalcs::WOLMANCOUNT, 0}, {ZovCalcs::WOLMANCOUNT, 1},
      {ZovCalcs::DITCHINLET, 0},
  };
  return dialogs.count({typeId, dialogKind}) != 0;
}

void SetUpApplication() {
  QApplication::setOrganizationName(QStringLiteral("Osgard"));
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setStyle(new CKorvaneStyle);
  // The palette comes from the style set just before, and the map border colour from this palette,
  // so the three calls must keep their order.
  QApplication::setPalette(QApplication::style()->standardPalette());
  imSetMapBorderColor(QApplication::palette().color(QPalette::Dark));
  xgSetApplicationPath(
      (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toUtf8().constData());
  ProfileStore::SetDatabaseFolder(
      (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
       QStringLiteral("/Tindrel/Korvane/"))
          .toUtf8()
          .toStdString());
  xgSetMessageHandler([](const std::string& text) { ShowMessageBox(text); });
  // The cursor belongs to the interface thread; a worker's computation leaves it alone.
  BusyCursor::SetBusyHook([](bool busy) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
      return;
    }
    // Qt keeps override cursors on a stack. Nested busy operations therefore show the wait cursor
    // until the outermost one ends, as long as each call with true is matched by one with false.
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
  // Last: setting the style up may leave the vector registers' upper halves in use.
  CVectorRegistersFilter::Install();
}

CKorvaneApp::CKorvaneApp(std::vector<std::string> arguments)
    : m_arguments(std::move(arguments)), m_verificationRunner(RunVerification) {}

// Defined here because destroying the unique_ptr needs the complete CMainFrame, which the header
// only declares.
CKorvaneApp::~CKorvaneApp() = default;

void CKorvaneApp::SetVerificationRunner(std::function<int()> runner) {
  m_verificationRunner = std::move(runner);
}

// A finished batch run also gives true from InitInstance, hence the second test. The event loop's
// own result is dropped in favour of m_exitCode.
int CKorvaneApp::Run() {
  if (InitInstance() && m_interactive) {
    QApplication::exec();
  }
  return ExitInstance();
}

bool CKorvaneApp::InitInstance() {
  CKrvCommandLineInfo info;
  info.ParseCommandLine(m_arguments);
  const bool batch = info.m_batchOpenDialog || info.m_batchRunAll;
  BatchTokens tokens;
  if (batch && !TakeBatchTokens(info, tokens)) {
    ShowMessageBox(
        "The batch run needs " +
        std::string(info.m_batchOpenDialog ? "an analysis index, a dialog kind and " : "") +
        "a project path.");
    m_exitCode = -1;
    return false;
  }
  // Messages of the start (a profile database read with problems) are shown in the window.
  if (info.StartsInteractive() && m_showMessageBoxes) {
    InstallMessageBoxSink();
  }
  // The batch runs and the verification run never show the window.
  m_frame = info.StartsInteractive()
                ? std::make_unique<CMainFrame>(CMainFrame::Parts::kWholeWindow,
                                               OpeningNormalRect(kStartShowCommand))
                : std::make_unique<CMainFrame>(CMainFrame::Parts::kCloseHandler);
  // False is returned even when the suites held: it means that the program ends now, with the exit
  // code just set.
  if (info.m_automation) {
    m_exitCode = RunVerificationStep();
    return false;
  }
  if (batch) {
    return RunBatch(info, tokens);
  }
  StartInteractive(info);
  return true;
}

void CKorvaneApp::StartInteractive(const CKrvCommandLineInfo& info) {
  // The keeper lives as a child of the window.
  new CMainWndPlacement(m_frame.get(), kStartShowCommand);
  if (!info.m_fileName.empty()) {
    // Opened as File Open does: the project knows its file, which joins the recent files.
    const std::string path = AbsoluteCommandLinePath(info.m_fileName);
    // An incomplete read does not end the start. It only keeps the S switch from taking effect.
    const bool complete = m_frame->OpenProject(path);
    // The S switch never saves over a file that could not be read, nor one read with
    // problems.
    if (info.m_saveWithoutAsking && complete && !EKorvaneProject::WasReadWithProblems()) {
      m_frame->SetSaveWithoutAsking(path);
    }
  }
  m_frame->UpdateCommandStates();
  m_interactive = true;
  m_exitCode = 1;
}

// Opens the project, computes or edits, and leaves the saving to CloseProject, which
// SetSaveWithoutAsking has prepared. A failure before that returns early with -1, so the close is
// never reached.
bool CKorvaneApp::RunBatch(const CKrvCommandLineInfo& info, const BatchTokens& tokens) {
  if (!EKorvaneProject::OpenFile(tokens.path)) {
    ShowMessageBox("The project file " + tokens.path +
                   " could not be read completely; nothing has been saved.");
    m_exitCode = -1;
    return false;
  }
  // A save would make what the read replaced or could not read final.
  if (EKorvaneProject::WasReadWithProblems()) {
    ShowMessageBox("The project file " + tokens.path +
                   " was read with problems (listed above); nothing has been saved.");
    m_exitCode = -1;
    return false;
  }
  m_frame->SetSaveWithoutAsking(tokens.path);
  if (info.m_batchRunAll) {
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(i);
      // Lives for one pass of the loop: its destructor puts the previous message sink back before
      // the next analysis installs its own, so the name prefixes do not pile up.
      CScopedAnalysisMessages named(*calc);
      calc->Compute();
    }
  } else if (!RunOpenDialog(tokens)) {
    m_exitCode = -1;
    return false;
  }
  if (m_frame->CloseProject() != CMainFrame::CloseResult::kClosed) {
    m_exitCode = -1;
    return false;
  }
  m_exitCode = 1;
  return true;
}

// The index also chooses what is edited: below 0 is an error, 0 up to the number of analyses less
// one is an analysis, and anything higher means the x/y series. With 3 analyses, 2 edits the last
// one and 3 opens the series. False makes RunBatch stop without saving.
bool CKorvaneApp::RunOpenDialog(const BatchTokens& tokens) {
  if (tokens.calcIndex < 0) {
    ShowMessageBox("There is no analysis with the index " + std::to_string(tokens.calcIndex) + ".");
    return false;
  }
  if (tokens.calcIndex < EKorvaneProject::GetNumCalcs()) {
    return EditInBatch(tokens.calcIndex, tokens.dialogKind);
  }
  // Either condition is enough to go on: a series block that was read but holds no points can
  // still be edited.
  if (EKorvaneProject::ProjectSeries().GetNumPoints() <= 0 &&
      !EKorvaneProject::IsSeriesBlockRead()) {
    ShowMessageBox("The project has no analysis with the index " +
                   std::to_string(tokens.calcIndex) + " and no x/y series.");
    return false;
  }
  const std::function<bool()>& editor = KorvaneEditors::SeriesEditor();
  // Calling an empty std::function throws, so a missing editor is caught here.
  if (!editor) {
    ShowMessageBox("The x/y series editor is not part of this version.");
    return false;
  }
  // OK and Cancel both go on to save.
  editor();
  return true;
}

// Needs an index within the project's analyses, since the pointer is used without a null test;
// RunOpenDialog has checked the range.
bool CKorvaneApp::EditInBatch(int index, int dialogKind) {
  const ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(index);
  if (!HasBatchDialog(calc->GetCalcType(), dialogKind)) {
    return true;
  }
  CScopedAnalysisMessages named(*calc);
  const KorvaneEditors::EditorEntry* entry = KorvaneEditors::FindEditor(calc->GetCalcType());
  // The null test must stand before the use of entry, because the conditions are evaluated from
  // left to right.
  if (!EKorvaneProject::IsCalcAvailable(index) || entry == nullptr || !entry->editInBatch) {
    ShowMessageBox("The analysis \"" + calc->GetName() +
                   "\" cannot be opened in a dialog by this version.");
    return false;
  }
  // Unlike the series editor's, this result counts: false ends the run with -1 and without saving.
  return entry->editInBatch(index, dialogKind);
}

// The exit code depends on the runner alone, not on how the project closes. Any nonzero result
// becomes 1, so a runner that returns 3 still gives 1.
int CKorvaneApp::RunVerificationStep() {
  const int result = m_verificationRunner();
  m_frame->CloseProject();
  return result == 0 ? 0 : 1;
}
