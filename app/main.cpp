// Korvane: hydraulic-engineering calculators for highway drainage.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/FontConfigWarmUp.h"
#include "app/KorvaneApp.h"
#include "app/KrvCommandLineInfo.h"
#include "app/RegisterEditors.h"
#include "core/CalculatorRegistry.h"

namespace {

// The application object, reachable to the end of the process.
QApplication* theApplication = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
  CKrvCommandLineInfo commandLine;
  commandLine.ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Read while the application object connects to the display.
  CFontConfigWarmUp fontConfig(commandLine.StartsInteractive());
  theApplication = new QApplication(argc, argv);
  // Qt takes the locale from the environment; numbers never follow it.
  std::setlocale(LC_NUMERIC, "C");
  SetUpApplication();
  RegisterCalculatorTypes();
  RegisterEditors();
  fontConfig.Wait();
  int exitCode = 0;
  bool interactive = false;
  {
    CKorvaneApp korvane(std::vector<std::string>(argv + 1, argv + argc));
    // -1 reaches the calling program as 255.
    exitCode = korvane.Run();
    interactive = korvane.IsInteractive();
  }
  // After interactive use the window system takes the clipboard over as the application
  // object goes. A batch or verification run showed nothing and ends without tearing it
  // down, which would load the whole font configuration only to free it.
  if (interactive) {
    delete theApplication;
    theApplication = nullptr;
  }
  return exitCode;
}
