#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

CFontConfigWarmUp::CFontConfigWarmUp(bool start) {
  if (start) {
    // FcInit keeps what it read as the current configuration, which Qt's font database
    // then takes as it is.
    m_reader = std::thread([] { FcInit(); });
  }
}

CFontConfigWarmUp::~CFontConfigWarmUp() {
  Wait();
}

void CFontConfigWarmUp::Wait() {
  if (m_reader.joinable()) {
    m_reader.join();
  }
}
