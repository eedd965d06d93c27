// The verification run without a window, for CTest and for scripts.
#include <clocale>

#include "VerificationRun.h"

int main() {
  std::setlocale(LC_NUMERIC, "C");
  return RunVerification();
}
