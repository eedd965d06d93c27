// Where a photo analysis reports its progress: a range and a position (a progress
// bar) and status texts. The photo setup dialog implements it; the engine never
// includes a GUI header.
#pragma once

#include <string>

namespace DigitalGradationCalcs {

class IPhotoProgress {
 public:
  virtual ~IPhotoProgress() = default;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Step() = 0;
  virtual void ShowStatus(const std::string& text) = 0;
  // Asked before every step and inside long steps; true stops the computation. May be
  // asked from the thread that computes.
  virtual bool IsCancelRequested() const { return false; }
  // Told before each photograph of a photo gradation set is computed: its number (from
  // 1) and the number of photographs in use.
  virtual void ShowPhotograph(int /*number*/, int /*count*/) {}
};

// Forwards to a sink while one is attached; does nothing otherwise.
// A copy starts with reporting off, and an assignment keeps the sink it had: the sink
// belongs to the dialog that attached it.
class EProgressReporter {
 public:
  EProgressReporter() = default;
  EProgressReporter(const EProgressReporter&) {}
  EProgressReporter& operator=(const EProgressReporter&) { return *this; }
  void Attach(IPhotoProgress* sink) { m_sink = sink; }
  void Detach() { m_sink = nullptr; }
  bool IsReporting() const { return m_sink != nullptr; }
  void SetRange(int low, int high) const {
    if (m_sink != nullptr) {
      m_sink->SetRange(low, high);
    }
  }
  void SetPosition(int position) const {
    if (m_sink != nullptr) {
      m_sink->SetPosition(position);
    }
  }
  void Step() const {
    if (m_sink != nullptr) {
      m_sink->Step();
    }
  }
  void ShowStatus(const std::string& text) const {
    if (m_sink != nullptr) {
      m_sink->ShowStatus(text);
    }
  }
  bool IsCancelRequested() const { return m_sink != nullptr && m_sink->IsCancelRequested(); }

 private:
  IPhotoProgress* m_sink = nullptr;
};

}  // namespace DigitalGradationCalcs
