// Passes the progress of a photo gradation set's computation on, with the photograph that
// each status text belongs to in front of it ("Photograph 2 of 5: Thresholding"), so
// that one status line tells where a run of several photographs stands.
#pragma once

#include <string>

#include "calcs/gradation/PhotoProgress.h"

namespace DigitalGradationCalcs {

class PhotographStatusProgress : public IPhotoProgress {
 public:
  // Everything goes on to the target, which must outlive this object.
  explicit PhotographStatusProgress(IPhotoProgress& target) : m_target(target) {}

  void SetRange(int low, int high) override { m_target.SetRange(low, high); }
  void SetPosition(int position) override { m_target.SetPosition(position); }
  void Step() override { m_target.Step(); }
  void ShowStatus(const std::string& text) override { m_target.ShowStatus(m_prefix + text); }
  bool IsCancelRequested() const override { return m_target.IsCancelRequested(); }
  // The status line names the photograph at once, before its first step.
  void ShowPhotograph(int number, int count) override {
    m_prefix = "Photograph " + std::to_string(number) + " of " + std::to_string(count) + ": ";
    m_target.ShowPhotograph(number, count);
    m_target.ShowStatus(m_prefix);
  }

 private:
  IPhotoProgress& m_target;
  std::string m_prefix;
};

}  // namespace DigitalGradationCalcs
