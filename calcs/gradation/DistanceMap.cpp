#include "calcs/gradation/DistanceMap.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <opencv2/core/utility.hpp>

namespace DigitalGradationCalcs {
namespace {

// The mask's steps in 16-bit fixed point: along a row or column, diagonal, and a knight's
// move (1, 1.4 and 2.1969 pixels, rounded as cv::distanceTransform rounds them).
constexpr int kShift = 16;
constexpr std::uint32_t kStraight = 65536;
constexpr std::uint32_t kDiagonal = 91750;
constexpr std::uint32_t kKnight = 143976;
// Beyond every distance of an image, and far from overflowing when a step is added.
constexpr std::uint32_t kFar = 0x7FFFFFFF;
// The fixed-point map has two rows and columns of kFar on every side.
constexpr int kBorder = 2;
// Columns a thread fills before telling the thread of the next row, and its rows between
// two cancel queries.
constexpr int kChunkColumns = 128;
constexpr int kRowsPerCancelQuery = 64;
// Threads waiting for each other by yielding gain nothing beyond the cores of a desktop,
// nor on a narrow image, where each row's thread would wait on the row before it.
constexpr int kMostThreads = 16;
constexpr int kColumnsPerThread = 4 * kChunkColumns;

// Rows are dealt out to the threads in turn. A pass fills each row in chunks of columns
// (left to right forward, right to left backward) and counts the columns filled; a
// chunk waits until the row before it in the pass (which waited for its own
// predecessor) has filled every column the mask reaches. Every distance is the minimum
// over the same steps as in a single pass, so the map does not depend on the threads.
class ChamferPass {
 public:
  ChamferPass(const cv::Mat& binary, std::uint32_t* map, int stride, cv::Mat& distance)
      : m_binary(binary),
        m_map(map),
        m_stride(stride),
        m_distance(distance),
        m_filled(static_cast<std::size_t>(binary.rows)) {}

  // Runs both passes on `threads` threads, the calling one among them; false when stopped.
  bool Run(int threads, const EProgressReporter& progress) {
    return RunPass(threads, progress, true) && RunPass(threads, progress, false);
  }

 private:
  bool RunPass(int threads, const EProgressReporter& progress, bool forward) {
    for (std::atomic<int>& filled : m_filled) {
      filled.store(0, std::memory_order_relaxed);
    }
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
      helpers.emplace_back([this, t, threads, forward] { Work(t, threads, forward, nullptr); });
    }
    Work(0, threads, forward, &progress);
    for (std::thread& helper : helpers) {
      helper.join();
    }
    return !m_stop.load();
  }

  // The rows first, first + step, ... of one pass; the calling thread asks the sink.
  void Work(int first, int step, bool forward, const EProgressReporter* progress) {
    const int rows = m_binary.rows;
    const int cols = m_binary.cols;
    int done = 0;
    for (int n = first; n < rows; n += step) {
      if (progress != nullptr && ++done % kRowsPerCancelQuery == 0 &&
          progress->IsCancelRequested()) {
        m_stop = true;
      }
      if (m_stop.load(std::memory_order_relaxed)) {
        return;
      }
      const int i = forward ? n : rows - 1 - n;
      for (int filled = 0; filled < cols;) {
        const int end = std::min(cols, filled + kChunkColumns);
        // The previous row must hold every column the mask reads from it.
        if (n > 0 && !WaitFor(n - 1, std::min(cols, end + kBorder))) {
          return;
        }
        if (forward) {
          Forward(i, filled, end);
        } else {
          Backward(i, cols - end, cols - filled);
        }
        filled = end;
        m_filled[static_cast<std::size_t>(n)].store(filled, std::memory_order_release);
      }
    }
  }

  bool WaitFor(int n, int columns) {
    while (m_filled[static_cast<std::size_t>(n)].load(std::memory_order_acquire) < columns) {
      if (m_stop.load(std::memory_order_relaxed)) {
        return false;
      }
      std::this_thread::yield();
    }
    return true;
  }

  // Forward pass over columns [begin, end) of row i, left to right: the mask looks at the
  // two rows above and to the left.
  void Forward(int i, int begin, int end) {
    const unsigned char* source = m_binary.ptr<unsigned char>(i);
    std::uint32_t* t = Row(i);
    const std::ptrdiff_t s = m_stride;
    for (int j = begin; j < end; ++j) {
      if (source[j] == 0) {
        t[j] = 0;
        continue;
      }
      std::uint32_t best = t[j - 2 * s - 1] + kKnight;
      best = std::min(best, t[j - 2 * s + 1] + kKnight);
      best = std::min(best, t[j - s - 2] + kKnight);
      best = std::min(best, t[j - s - 1] + kDiagonal);
      best = std::min(best, t[j - s] + kStraight);
      best = std::min(best, t[j - s + 1] + kDiagonal);
      best = std::min(best, t[j - s + 2] + kKnight);
      best = std::min(best, t[j - 1] + kStraight);
      t[j] = best;
    }
  }

  // Backward pass over columns [begin, end) of row i, right to left: the mask looks at the
  // two rows below and to the right; the distances are written out.
  void Backward(int i, int begin, int end) {
    std::uint32_t* t = Row(i);
    float* out = m_distance.ptr<float>(i);
    const std::ptrdiff_t s = m_stride;
    constexpr float kScale = 1.0f / (1 << kShift);
    for (int j = end - 1; j >= begin; --j) {
      std::uint32_t best = t[j];
      if (best > kStraight) {
        best = std::min(best, t[j + 2 * s + 1] + kKnight);
        best = std::min(best, t[j + 2 * s - 1] + kKnight);
        best = std::min(best, t[j + s + 2] + kKnight);
        best = std::min(best, t[j + s + 1] + kDiagonal);
        best = std::min(best, t[j + s] + kStraight);
        best = std::min(best, t[j + s - 1] + kDiagonal);
        best = std::min(best, t[j + s - 2] + kKnight);
        best = std::min(best, t[j + 1] + kStraight);
        t[j] = best;
      }
      out[j] = static_cast<float>(best) * kScale;
    }
  }

  std::uint32_t* Row(int i) {
    return m_map + static_cast<std::ptrdiff_t>(i + kBorder) * m_stride + kBorder;
  }

  const cv::Mat& m_binary;
  std::uint32_t* m_map;
  int m_stride;
  cv::Mat& m_distance;
  std::vector<std::atomic<int>> m_filled;
  std::atomic<bool> m_stop{false};
};

}  // namespace

bool DistanceMap(const cv::Mat& binary, cv::Mat& distance,
                 LargePages::Buffer<std::uint32_t>& scratch, const EProgressReporter& progress) {
  if (progress.IsCancelRequested()) {
    return false;
  }
  const int stride = binary.cols + 2 * kBorder;
  scratch.assign(static_cast<std::size_t>(binary.rows + 2 * kBorder) * stride, kFar);
  distance.create(binary.size(), CV_32F);
  const int most = std::min({binary.rows, binary.cols / kColumnsPerThread, kMostThreads});
  const int threads = std::clamp(cv::getNumThreads(), 1, std::max(most, 1));
  return ChamferPass(binary, scratch.data(), stride, distance).Run(threads, progress);
}

}  // namespace DigitalGradationCalcs
