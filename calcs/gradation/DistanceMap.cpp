#include "calcs/gradation/DistanceMap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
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

// One chunk's distances, as the passes work them out.
using Chunk = std::array<std::uint32_t, kChunkColumns>;

// Eight distances side by side, for the scans along a row.
using Lanes = std::uint32_t __attribute__((vector_size(32)));

// For count pixels from t on, the least distance through the mask's steps that start in
// the two rows above (step = -stride) or below (step = stride). No pixel depends on
// another, so the chunk goes through the vector units; compiled for AVX2 and for the
// baseline, chosen at load time.
[[gnu::target_clones("avx2", "default")]] void FromRowsBeside(const std::uint32_t* __restrict t,
                                                              std::ptrdiff_t step, int count,
                                                              std::uint32_t* __restrict least) {
  const std::ptrdiff_t side = step > 0 ? -1 : 1;
  for (int j = 0; j < count; ++j) {
    std::uint32_t best = t[j + 2 * step + side] + kKnight;
    best = std::min(best, t[j + 2 * step - side] + kKnight);
    best = std::min(best, t[j + step + 2 * side] + kKnight);
    best = std::min(best, t[j + step + side] + kDiagonal);
    best = std::min(best, t[j + step] + kStraight);
    best = std::min(best, t[j + step - side] + kDiagonal);
    best = std::min(best, t[j + step - 2 * side] + kKnight);
    least[j] = best;
  }
}

// The step along the row: out[j] = min(least[j], out[j - 1] + kStraight), out[-1] being
// `before`; that is, the least of least[k] + (j - k) kStraight over k <= j and of before
// + (j + 1) kStraight. Eight pixels at a time, each group's minimum spread over 1, 2 and 4
// lanes; every sum stays below 2^32, since no distance exceeds kFar. Compiled for AVX2 and
// for the baseline, chosen at load time.
[[gnu::target_clones("avx2", "default")]] void ScanAlong(const std::uint32_t* __restrict least,
                                                         int count, std::uint32_t before,
                                                         std::uint32_t* __restrict out) {
  const Lanes far = {kFar, kFar, kFar, kFar, kFar, kFar, kFar, kFar};
  const Lanes ramp = {1, 2, 3, 4, 5, 6, 7, 8};
  int j = 0;
  for (; j + 8 <= count; j += 8) {
    Lanes v;
    std::memcpy(&v, least + j, sizeof v);
    Lanes w = __builtin_shufflevector(far, v, 0, 8, 9, 10, 11, 12, 13, 14) + kStraight;
    v = v < w ? v : w;
    w = __builtin_shufflevector(far, v, 0, 1, 8, 9, 10, 11, 12, 13) + 2 * kStraight;
    v = v < w ? v : w;
    w = __builtin_shufflevector(far, v, 0, 1, 2, 3, 8, 9, 10, 11) + 4 * kStraight;
    v = v < w ? v : w;
    w = before + ramp * kStraight;
    v = v < w ? v : w;
    std::memcpy(out + j, &v, sizeof v);
    before = v[7];
  }
  for (; j < count; ++j) {
    before = std::min(least[j], before + kStraight);
    out[j] = before;
  }
}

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
    Chunk least;
    const int count = end - begin;
    FromRowsBeside(t + begin, -m_stride, count, least.data());
    // A background pixel is 0, whatever lies beside it.
    for (int j = 0; j < count; ++j) {
      least[j] = source[begin + j] == 0 ? 0 : least[j];
    }
    ScanAlong(least.data(), count, t[begin - 1], t + begin);
  }

  // Backward pass over columns [begin, end) of row i, right to left: the mask looks at the
  // two rows below and to the right; the distances are written out. The row is scanned
  // reversed, so that one scan serves both passes.
  void Backward(int i, int begin, int end) {
    std::uint32_t* t = Row(i);
    const int count = end - begin;
    Chunk least;
    FromRowsBeside(t + begin, m_stride, count, least.data());
    // Reversed, each with the distance the forward pass gave it.
    Chunk reversed;
    for (int j = 0; j < count; ++j) {
      reversed[count - 1 - j] = std::min(least[j], t[begin + j]);
    }
    ScanAlong(reversed.data(), count, t[end], least.data());
    std::reverse_copy(least.begin(), least.begin() + count, t + begin);
    float* out = m_distance.ptr<float>(i) + begin;
    constexpr float kScale = 1.0f / (1 << kShift);
    for (int j = 0; j < count; ++j) {
      out[j] = static_cast<float>(t[begin + j]) * kScale;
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
  // Asked only where more than one thread could work: the first question sets OpenCV's
  // thread pool up, which a map on one thread never needs.
  const int threads = most > 1 ? std::clamp(cv::getNumThreads(), 1, most) : 1;
  return ChamferPass(binary, scratch.data(), stride, distance).Run(threads, progress);
}

}  // namespace DigitalGradationCalcs
