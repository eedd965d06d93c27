// Reads the system's font configuration on a thread of its own while the program connects
// to the display. The first text a window lays out needs that configuration, and reading
// it is milliseconds of parsing, while connecting mostly waits on the display server.
#pragma once

#include <thread>

class CFontConfigWarmUp {
 public:
  // Reads nothing unless `start`: a batch or verification run shows a window only to
  // report a problem, if at all.
  explicit CFontConfigWarmUp(bool start);
  ~CFontConfigWarmUp();
  CFontConfigWarmUp(const CFontConfigWarmUp&) = delete;
  CFontConfigWarmUp& operator=(const CFontConfigWarmUp&) = delete;

  // Returns once the configuration has been read. Qt reads it when it first needs it, and
  // a second reader meanwhile would read all of it again.
  void Wait();

 private:
  std::thread m_reader;
};
