// The application: reads the command line, then either runs the main window, one of
// the two batch modes ("open_dlg", "openrunsave") or the verification run, and gives
// the process its exit code: 1 after interactive use and after a finished batch run,
// -1 after a failed or cancelled batch run, and for the verification run 0 when every
// assertion held, 1 otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KrvCommandLineInfo.h"

class CMainFrame;
class CMainWndPlacement;

// The style, settings names, program folder and profile database folder of the
// program; the interface library's messages go through the engine's message sink, and
// the engine's busy operations show the wait cursor; the interface thread computes with
// its vector registers' upper halves cleared.
// Needs the application object.
void SetUpApplication();

// Whether an "open_dlg" run opens a dialog of the kind for an analysis of the type; every
// other kind shows nothing and saves the project unchanged.
bool HasBatchDialog(int typeId, int dialogKind);

class CKorvaneApp {
 public:
  // The arguments after the program name.
  explicit CKorvaneApp(std::vector<std::string> arguments);
  ~CKorvaneApp();
  CKorvaneApp(const CKorvaneApp&) = delete;
  CKorvaneApp& operator=(const CKorvaneApp&) = delete;

  // The suites that "-Automation" runs: 0 when all held. The compiled-in verification
  // suites unless replaced.
  void SetVerificationRunner(std::function<int()> runner);

  // Whether an interactive run shows the engine's messages in message boxes (the
  // default) or leaves the message sink as it is.
  void SetShowMessageBoxes(bool show) { m_showMessageBoxes = show; }

  // Everything before the message loop. False ends the program with ExitInstance().
  // True with IsInteractive(): the main window is shown and the event loop is to run.
  bool InitInstance();
  int ExitInstance() const { return m_exitCode; }
  bool IsInteractive() const { return m_interactive; }
  CMainFrame* MainFrame() const { return m_frame.get(); }

  // InitInstance, the event loop when interactive, and the exit code.
  int Run();

 private:
  bool RunBatch(const CKrvCommandLineInfo& info, const BatchTokens& tokens);
  bool RunOpenDialog(const BatchTokens& tokens);
  bool EditInBatch(int index, int dialogKind);
  int RunVerificationStep();
  void StartInteractive(const CKrvCommandLineInfo& info);

  std::vector<std::string> m_arguments;
  std::function<int()> m_verificationRunner;
  std::unique_ptr<CMainFrame> m_frame;
  int m_exitCode = 0;
  bool m_interactive = false;
  bool m_showMessageBoxes = true;
};
