/*
 * Runs loop bodies on OpenCV's threads, clearing vector register state before each piece, and can
 * turn threading off once per process.
 */
#include "calcs/photos/ParallelLoops.h"

#include <sched.h>

#include <opencv2/core/utility.hpp>

#include "core/VectorRegisters.h"

void ParallelLoops::SerialOnOneProcessor() {
  static const bool decided = [] {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) == 1) {
      // No threads at all: with one, OpenCV would still start its pool.
      cv::setNumThreads(0);
    }
    return true;
  }();
  static_cast<void>(decided);
}

void ParallelLoops::For(const cv::Range& range, const std::function<void(const cv::Range&)>& body) {
  // Capturing body by reference works because parallel_for_ returns only after the pieces have
  // run.
  cv::parallel_for_(range, [&body](const cv::Range& piece) {
    VectorRegisters::ClearUpperHalves();
    body(piece);
  });
}
