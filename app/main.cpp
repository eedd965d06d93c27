// Korvane: hydraulic-engineering calculators for highway drainage.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/KorvaneApp.h"
#include "app/RegisterEditors.h"
#include "core/CalculatorRegistry.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Qt takes the locale from the environment; numbers never follow it.
  std::setlocale(LC_NUMERIC, "C");
  SetUpApplication();
  RegisterCalculatorTypes();
  RegisterEditors();
  CKorvaneApp korvane(std::vector<std::string>(argv + 1, argv + argc));
  // -1 reaches the calling program as 255.
  return korvane.Run();
}
