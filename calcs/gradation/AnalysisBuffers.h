// The watershed's work arrays, lent from a process-wide pool and given back when the
// analysis ends, so that the next analysis and the next photograph work in pages
// already touched: on a full-size photograph the first touch of fresh pages costs more
// than much of the work done in them. (The images of the other steps are kept for reuse
// by the large-page store.)
#pragma once

#include <memory>

#include "calcs/gradation/Segmentation.h"

namespace DigitalGradationCalcs {

struct AnalysisBuffers {
  WatershedWorkspace watershed;
};

// Holds one set of buffers of the pool (a new one when the pool is empty) for as long as
// it lives; analyses that run at the same time each hold their own.
class ScopedAnalysisBuffers {
 public:
  ScopedAnalysisBuffers();
  ~ScopedAnalysisBuffers();
  ScopedAnalysisBuffers(const ScopedAnalysisBuffers&) = delete;
  ScopedAnalysisBuffers& operator=(const ScopedAnalysisBuffers&) = delete;

  AnalysisBuffers& Get() { return *m_buffers; }

 private:
  std::unique_ptr<AnalysisBuffers> m_buffers;
};

}  // namespace DigitalGradationCalcs
