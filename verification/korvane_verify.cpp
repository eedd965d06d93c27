// The verification run without a window, for CTest and for scripts.
#include <clocale>

#include "verification/VerificationRun.h"

int main() {
  std::setlocale(LC_NUMERIC, "C");
  return RunVerification();
}
