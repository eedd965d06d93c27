// The photo engine's loops split over OpenCV's pool of threads. Each piece starts with the
// vector registers' upper halves cleared: a pool thread keeps the registers of the thread
// that made it, and one made after painting would run every piece it is handed two or
// more times slower (core/VectorRegisters.h).
#pragma once

#include <functional>

#include <opencv2/core.hpp>

namespace ParallelLoops {

// Where the process may run on one processor only, leaves OpenCV's loops (these and its
// own) to run serially: its pool of threads would add only the cost of starting it. Every
// way into the photo engine calls it first; later calls do nothing.
void SerialOnOneProcessor();

// cv::parallel_for_ over `range`, with the same pieces.
void For(const cv::Range& range, const std::function<void(const cv::Range&)>& body);

}  // namespace ParallelLoops
