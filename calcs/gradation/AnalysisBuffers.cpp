#include "calcs/gradation/AnalysisBuffers.h"

#include <mutex>
#include <utility>

#include "calcs/photos/LargePages.h"
#include "calcs/photos/ParallelLoops.h"

namespace DigitalGradationCalcs {
namespace {

// The pool keeps one set: buffers of a full-size photograph run to hundreds of
// megabytes, and analyses seldom run side by side.
struct Pool {
  std::mutex mutex;
  std::unique_ptr<AnalysisBuffers> kept;
};

Pool& BufferPool() {
  static Pool pool;
  return pool;
}

}  // namespace

ScopedAnalysisBuffers::ScopedAnalysisBuffers() {
  ParallelLoops::SerialOnOneProcessor();
  LargePages::UseForImages();
  Pool& pool = BufferPool();
  {
    const std::lock_guard<std::mutex> lock(pool.mutex);
    m_buffers = std::move(pool.kept);
  }
  if (!m_buffers) {
    m_buffers = std::make_unique<AnalysisBuffers>();
  }
}

ScopedAnalysisBuffers::~ScopedAnalysisBuffers() {
  Pool& pool = BufferPool();
  const std::lock_guard<std::mutex> lock(pool.mutex);
  if (!pool.kept) {
    pool.kept = std::move(m_buffers);
  }
}

}  // namespace DigitalGradationCalcs
