#include "calcs/gradation/Segmentation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DistanceMap.h"
#include "calcs/gradation/ParallelBands.h"
#include "calcs/photos/ParallelLoops.h"
#include "core/TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// Neighbour directions in the order every neighbour loop of the watershed visits them:
// up-left, up, up-right, right, down-right, down, down-left, left (column, row steps).
constexpr std::array<int, 8> kColumnSteps = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<int, 8> kRowSteps = {-1, -1, -1, 0, 1, 1, 1, 0};
// The neighbours straight above and below, in that order.
constexpr int kUp = 1;
constexpr int kDown = 5;

// Per-pixel state of the watershed: the uphill direction in the low bits, flags above.
constexpr std::uint8_t kDirectionMask = 0x0F;
// Uphill "direction" of a pixel with no higher neighbour.
constexpr std::uint8_t kLocalMaximum = 9;
constexpr std::uint8_t kForeground = 0x10;
constexpr std::uint8_t kUnprocessedMaximum = 0x20;
constexpr std::uint8_t kInMaximaList = 0x40;
constexpr std::uint8_t kVisited = 0x80;

// How many queued pixels ahead of the one it expands the flood fetches memory.
constexpr std::size_t kFetchAhead = 32;

// Rows of a per-row loop between two cancel queries.
constexpr int kBandRows = 256;
// Pixels the level sets take in between two cancel queries.
constexpr std::size_t kPixelsPerCancelQuery = 1 << 16;
// Blocks of the radix sort; fixed, so that nothing depends on the number of threads.
constexpr int kSortBlocks = 64;

// Pixels [begin, end) of one row inside the frame: each one's steepest higher neighbour
// (kLocalMaximum when none) with the foreground flag, 0 for the background. Without
// branches, so that the row goes through the vector units; compiled for AVX2 and for the
// baseline, chosen at load time.
[[gnu::target_clones("avx2", "default")]] void UphillRow(const float* __restrict distance,
                                                         const std::array<int, 8>& neighbours,
                                                         std::uint8_t* __restrict state, int begin,
                                                         int end) {
  const std::array<int, 8> offsets = neighbours;
  for (int p = begin; p < end; ++p) {
    const float here = distance[p];
    float best = here;
    int uphill = kLocalMaximum;
    for (int k = 0; k < 8; ++k) {
      // Strictly higher: among equal neighbours the first in the order wins.
      const float neighbour = distance[p + offsets[k]];
      const bool higher = neighbour > best;
      uphill = higher ? k : uphill;
      best = higher ? neighbour : best;
    }
    state[p] = static_cast<std::uint8_t>(here == 0.0f ? 0 : kForeground | uphill);
  }
}

// Every particle pixel's steepest higher neighbour, with the foreground flag; 0 for the
// background, the frame among it.
bool UphillDirections(const cv::Mat& distanceMap, const std::array<int, 8>& offsets,
                      const EProgressReporter& progress, LargePages::Buffer<std::uint8_t>& state) {
  const int rows = distanceMap.rows;
  const int cols = distanceMap.cols;
  const float* distance = distanceMap.ptr<float>(0);
  state.resize(distanceMap.total());
  return ParallelBands(rows, kBandRows, progress, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      std::uint8_t* row = state.data() + static_cast<std::size_t>(i) * cols;
      if (i == 0 || i == rows - 1) {
        std::fill(row, row + cols, std::uint8_t{0});
        continue;
      }
      row[0] = 0;
      row[cols - 1] = 0;
      UphillRow(distance, offsets, state.data(), i * cols + 1, (i + 1) * cols - 1);
    }
  });
}

// Runs body(block, begin, end) over the kSortBlocks blocks of n items, side by side.
template <typename Body>
void ForEachBlock(std::size_t n, const Body& body) {
  const auto start = [n](int b) { return n * static_cast<std::size_t>(b) / kSortBlocks; };
  ParallelLoops::For(cv::Range(0, kSortBlocks), [&](const cv::Range& range) {
    for (int b = range.start; b < range.end; ++b) {
      body(b, start(b), start(b + 1));
    }
  });
}

// The entry of the order for a pixel that starts a run of equal distances, and the pixel
// of an entry.
int RunStart(int pixel) {
  return -1 - pixel;
}
int PixelOf(int entry) {
  return entry < 0 ? -1 - entry : entry;
}

// Sorts the pixels of one bucket (in index order, their distance bits sharing the high
// half, the low halves beside them) by the falling low half, stably, and marks the first
// pixel of each run of equal distances: a radix sort of packed (key, pixel) pairs in the
// two scratch arrays, one pass per byte of the key, a pass whose byte every pair shares
// skipped.
void SortBucket(int* pixels, const int* lows, std::size_t n, std::vector<std::uint64_t>& pairs,
                std::vector<std::uint64_t>& sorted) {
  pairs.resize(n);
  sorted.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    pairs[i] = (static_cast<std::uint64_t>(0xFFFF - lows[i]) << 32) |
               static_cast<std::uint32_t>(pixels[i]);
  }
  for (int shift = 32; shift < 48; shift += 8) {
    std::array<std::size_t, 256> start{};
    for (const std::uint64_t pair : pairs) {
      ++start[(pair >> shift) & 0xFF];
    }
    if (std::find(start.begin(), start.end(), n) != start.end()) {
      continue;
    }
    std::size_t placed = 0;
    for (std::size_t& s : start) {
      placed += std::exchange(s, placed);
    }
    for (const std::uint64_t pair : pairs) {
      sorted[start[(pair >> shift) & 0xFF]++] = pair;
    }
    pairs.swap(sorted);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int pixel = static_cast<int>(pairs[i] & 0xFFFFFFFFu);
    pixels[i] = i == 0 || (pairs[i] >> 32) != (pairs[i - 1] >> 32) ? RunStart(pixel) : pixel;
  }
}

// Particle pixels in falling order of distance (ties by pixel index), into
// workspace.order; positive floats order as their bit patterns. A counting sort deals the
// pixels into buckets by the high half of the bits, fixed blocks of the image counted and
// scattered side by side, so that each bucket holds its pixels in index order; then the
// buckets that hold more than one value are sorted by the low half, side by side. Only
// the order itself takes memory the size of the image. The first pixel of each run of
// equal distances is entered as RunStart(pixel), so that whoever takes the pixels in
// this order reads a distance once per run. False when the progress sink asked to
// cancel.
bool PixelsByFallingDistance(const float* distance, const EProgressReporter& progress,
                             WatershedWorkspace& workspace) {
  const LargePages::Buffer<std::uint8_t>& state = workspace.state;
  const auto high = [distance](std::size_t p) {
    return std::bit_cast<std::uint32_t>(distance[p]) >> 16;
  };
  if (progress.IsCancelRequested()) {
    return false;
  }
  const std::size_t count = state.size();
  std::array<std::uint32_t, kSortBlocks> lowest{};
  std::array<std::uint32_t, kSortBlocks> highest{};
  ForEachBlock(count, [&](int b, std::size_t begin, std::size_t end) {
    std::uint32_t least = 0xFFFFu;
    std::uint32_t most = 0;
    for (std::size_t p = begin; p < end; ++p) {
      if ((state[p] & kForeground) != 0) {
        least = std::min(least, high(p));
        most = std::max(most, high(p));
      }
    }
    lowest[b] = least;
    highest[b] = most;
  });
  const std::uint32_t least = *std::min_element(lowest.begin(), lowest.end());
  const std::uint32_t most = *std::max_element(highest.begin(), highest.end());
  LargePages::Buffer<int>& order = workspace.order;
  if (least > most) {
    order.clear();
    return true;
  }
  // Bucket 0 holds the highest distances.
  const std::size_t buckets = most - least + 1;
  std::vector<std::size_t> start(kSortBlocks * buckets);
  ForEachBlock(count, [&](int b, std::size_t begin, std::size_t end) {
    std::size_t* blockStart = start.data() + static_cast<std::size_t>(b) * buckets;
    for (std::size_t p = begin; p < end; ++p) {
      if ((state[p] & kForeground) != 0) {
        ++blockStart[most - high(p)];
      }
    }
  });
  // Each block's pixels of one bucket go after those of every higher bucket and after
  // the same bucket's pixels of the blocks before it.
  std::vector<std::size_t> bucketStart(buckets + 1);
  std::size_t placed = 0;
  for (std::size_t v = 0; v < buckets; ++v) {
    bucketStart[v] = placed;
    for (int b = 0; b < kSortBlocks; ++b) {
      placed += std::exchange(start[static_cast<std::size_t>(b) * buckets + v], placed);
    }
  }
  bucketStart[buckets] = placed;
  if (progress.IsCancelRequested()) {
    return false;
  }
  order.resize(placed);
  // The low halves go beside the pixels, into the level sets' array (taken at the size
  // they need) before its own use: gathered later from the distance map, each would be a
  // cache miss.
  LargePages::Buffer<int>& lows = workspace.setOf;
  lows.reserve(count);
  lows.resize(placed);
  ForEachBlock(count, [&](int b, std::size_t begin, std::size_t end) {
    std::size_t* blockStart = start.data() + static_cast<std::size_t>(b) * buckets;
    for (std::size_t p = begin; p < end; ++p) {
      if ((state[p] & kForeground) != 0) {
        const std::size_t position = blockStart[most - high(p)]++;
        order[position] = static_cast<int>(p);
        lows[position] = static_cast<int>(std::bit_cast<std::uint32_t>(distance[p]) & 0xFFFFu);
      }
    }
  });
  if (progress.IsCancelRequested()) {
    return false;
  }
  // The buckets in fixed groups of about equal numbers of pixels, each with its own
  // scratch arrays.
  std::vector<std::size_t> groupStart(1, 0);
  for (std::size_t v = 1; v < buckets; ++v) {
    if (bucketStart[v] * kSortBlocks >= groupStart.size() * placed) {
      groupStart.push_back(v);
    }
  }
  groupStart.push_back(buckets);
  const int groups = static_cast<int>(groupStart.size()) - 1;
  ParallelLoops::For(cv::Range(0, groups), [&](const cv::Range& range) {
    std::vector<std::uint64_t> pairs;
    std::vector<std::uint64_t> sorted;
    for (int g = range.start; g < range.end; ++g) {
      for (std::size_t v = groupStart[g]; v < groupStart[g + 1]; ++v) {
        const std::size_t n = bucketStart[v + 1] - bucketStart[v];
        if (n > 1) {
          SortBucket(order.data() + bucketStart[v], lows.data() + bucketStart[v], n, pairs, sorted);
        } else if (n == 1) {
          order[bucketStart[v]] = RunStart(order[bucketStart[v]]);
        }
      }
    }
  });
  return true;
}

// The connected sets of particle pixels at or above a falling level, grown from the
// highest pixel down. A flood from a maximum covers exactly the set that holds it once
// the level reaches the flood's lower limit, so each flood's extent is known without
// walking it. Each set keeps its greatest distance, the pixels at that distance, and the
// maxima in it that no flood has taken yet. The pixels come in the order that
// PixelsByFallingDistance left in the workspace, their distance read once per run.
//
// Each added pixel holds the number of a set that it joined; joined sets are merged by
// union-find over the set numbers. The sets are far fewer than the pixels, so their
// union-find stays in the cache, while the pixels, scattered over the image, are read
// only in the rows around the one added (and fetched ahead).
class LevelSets {
 public:
  // maxima: every maximum, none of them flooded yet.
  LevelSets(const float* distance, const std::array<int, 8>& offsets,
            const std::vector<MaximumHeight>& maxima, WatershedWorkspace& workspace)
      : m_distance(distance),
        m_offsets(offsets),
        m_order(workspace.order),
        m_setOf(workspace.setOf) {
    m_setOf.assign(workspace.state.size(), kNotAdded);
    for (const MaximumHeight& maximum : maxima) {
      m_setOf[maximum.index] = kNotAddedMaximum;
    }
  }

  // Adds every particle pixel that a flood from a maximum of height `value` enters:
  // those not more than floodDepth below it (the same test as the flood's). False when
  // the progress sink asked to cancel.
  bool Lower(float value, float floodDepth, const EProgressReporter& progress) {
    for (; m_next < m_order.size(); ++m_next) {
      const int entry = m_order[m_next];
      const int p = PixelOf(entry);
      // The pixels of a run share their distance and so the test.
      if (entry < 0) {
        if (value - m_distance[p] > floodDepth) {
          return true;
        }
        m_runDistance = m_distance[p];
      }
      if (m_next % kPixelsPerCancelQuery == 0 && progress.IsCancelRequested()) {
        return false;
      }
      FetchAhead();
      Add(p);
    }
    return true;
  }

  struct Set {
    float height;  // the greatest distance in the set
    int size;
    int tops;  // list of the pixels at that height
    int topsEnd;
    int maxima;  // list of the maxima not yet flooded
    int maximaEnd;
  };

  Set& SetOf(int p) { return m_sets[static_cast<std::size_t>(Find(m_setOf[p]))]; }

  // The pixels of a list, in no particular order.
  template <typename Visit>
  void ForEach(int list, Visit visit) const {
    for (; list >= 0; list = m_nodes[static_cast<std::size_t>(list)].next) {
      visit(m_nodes[static_cast<std::size_t>(list)].pixel);
    }
  }

 private:
  // m_setOf of a pixel not added yet. Only added maxima are ever flooded, so a maximum
  // not added yet is still unflooded.
  static constexpr int kNotAdded = -1;
  static constexpr int kNotAddedMaximum = -2;
  struct Node {
    int pixel;
    int next;
  };

  // Pixels come in order of distance, scattered over the image: while one is added, the
  // neighbourhood of one further on is fetched.
  void FetchAhead() const {
    if (m_next + kFetchAhead < m_order.size()) {
      const int later = PixelOf(m_order[m_next + kFetchAhead]);
      for (const int pixel : {later + m_offsets[kUp], later, later + m_offsets[kDown]}) {
        __builtin_prefetch(&m_setOf[pixel]);
      }
    }
  }

  // The root of set s, halving the path on the way.
  int Find(int s) {
    while (m_parent[s] != s) {
      m_parent[s] = m_parent[m_parent[s]];
      s = m_parent[s];
    }
    return s;
  }

  int NewList(int pixel) {
    m_nodes.push_back({pixel, -1});
    return static_cast<int>(m_nodes.size()) - 1;
  }

  static void Append(int& head, int& end, int otherHead, int otherEnd, std::vector<Node>& nodes) {
    if (otherHead < 0) {
      return;
    }
    if (head < 0) {
      head = otherHead;
    } else {
      nodes[static_cast<std::size_t>(end)].next = otherHead;
    }
    end = otherEnd;
  }

  void Add(int p) {
    const bool maximum = m_setOf[p] == kNotAddedMaximum;
    int root = -1;
    for (const int offset : m_offsets) {
      const int joined = m_setOf[p + offset];
      if (joined >= 0) {
        const int other = Find(joined);
        root = root < 0 ? other : Union(root, other);
      }
    }
    if (root < 0) {
      root = static_cast<int>(m_sets.size());
      m_sets.push_back({m_runDistance, 0, -1, -1, -1, -1});
      m_parent.push_back(root);
    }
    m_setOf[p] = root;
    Set& set = m_sets[static_cast<std::size_t>(root)];
    ++set.size;
    // Pixels come in falling order: this one is at most as high as the set.
    if (m_runDistance == set.height) {
      const int node = NewList(p);
      Append(set.tops, set.topsEnd, node, node, m_nodes);
    }
    if (maximum) {
      const int node = NewList(p);
      Append(set.maxima, set.maximaEnd, node, node, m_nodes);
    }
  }

  // Joins two roots; returns the root of the joined set.
  int Union(int a, int b) {
    if (a == b) {
      return a;
    }
    Set* big = &m_sets[static_cast<std::size_t>(a)];
    Set* small = &m_sets[static_cast<std::size_t>(b)];
    if (big->size < small->size) {
      std::swap(a, b);
      std::swap(big, small);
    }
    big->size += small->size;
    if (small->height > big->height) {
      big->height = small->height;
      big->tops = small->tops;
      big->topsEnd = small->topsEnd;
    } else if (small->height == big->height) {
      Append(big->tops, big->topsEnd, small->tops, small->topsEnd, m_nodes);
    }
    Append(big->maxima, big->maximaEnd, small->maxima, small->maximaEnd, m_nodes);
    m_parent[static_cast<std::size_t>(b)] = a;
    return a;
  }

  const float* m_distance;
  const std::array<int, 8>& m_offsets;
  const LargePages::Buffer<int>& m_order;
  std::size_t m_next = 0;
  // The distance of the run that m_next is in.
  float m_runDistance = 0.0f;
  // Per pixel: kNotAdded or kNotAddedMaximum, or the number of a set that the pixel
  // joined.
  LargePages::Buffer<int>& m_setOf;
  // Per set: the set it was merged into, itself for a root.
  std::vector<int> m_parent;
  std::vector<Set> m_sets;
  std::vector<Node> m_nodes;
};

// Replaces every particle pixel's maximum by the one its merge chain ends at.
void LabelRegions(const std::vector<int>& root, LargePages::Buffer<std::uint32_t>& labels) {
  const int count = static_cast<int>(labels.size());
  ParallelLoops::For(cv::Range(0, count), [&](const cv::Range& range) {
    for (int p = range.start; p < range.end; ++p) {
      labels[p] = root[labels[p]];
    }
  });
}

// Pixels taken at a time by ClearBoundaries where nothing is to be cut.
constexpr int kClearBlock = 8;

// Whether every pixel of rows above, at and below `p`, from one column left of its block
// to one column right of it, holds w. Without branches, so that it goes through the
// vector units.
bool BlockAndNeighboursHold(const std::uint32_t* labels, int p, int cols, std::uint32_t w) {
  std::uint32_t differ = 0;
  for (const std::uint32_t* row : {labels + p - cols, labels + p, labels + p + cols}) {
    for (int k = 0; k < kClearBlock; ++k) {
      differ |= (row[k - 1] ^ w) | (row[k + 1] ^ w);
    }
  }
  return differ == 0;
}

// Whether the block at `p` is background.
bool BlockIsBackground(const std::uint32_t* labels, int p) {
  std::uint32_t any = 0;
  for (int k = 0; k < kClearBlock; ++k) {
    any |= labels[p + k];
  }
  return any == 0;
}

// Cuts one-pixel lines between regions: every neighbour of a labelled pixel that holds
// another label is cleared, in place and in row-major order, so a cleared pixel clears
// nothing itself. The frame (first and last rows and columns) is background. A block of
// background pixels, or of pixels whose neighbours all share their label, changes nothing
// and is passed over whole.
void ClearBoundaries(const std::array<int, 8>& offsets, int rows, int cols,
                     LargePages::Buffer<std::uint32_t>& labels) {
  const auto clear = [&](int p) {
    const std::uint32_t w = labels[p];
    if (w == 0) {
      return;
    }
    for (int k = 0; k < 8; ++k) {
      std::uint32_t& neighbour = labels[p + offsets[k]];
      if (neighbour != w) {
        neighbour = 0;
      }
    }
  };
  for (int i = 1; i < rows - 1; ++i) {
    const int rowStart = i * cols;
    int j = 1;
    for (; j + kClearBlock < cols; j += kClearBlock) {
      const int p = rowStart + j;
      if (BlockIsBackground(labels.data(), p) ||
          BlockAndNeighboursHold(labels.data(), p, cols, labels[p])) {
        continue;
      }
      for (int q = p; q < p + kClearBlock; ++q) {
        clear(q);
      }
    }
    for (; j < cols - 1; ++j) {
      clear(rowStart + j);
    }
  }
}

// The region image: each labelled pixel holds the pixel index of its region's maximum,
// saturated to 255. Where every maximum lies at pixel 255 or beyond (as on any image 255
// or more pixels wide, whose first row is frame), that is 255 for every labelled pixel.
void RegionMask(const LargePages::Buffer<std::uint32_t>& labels,
                const std::vector<int>& maximumPixel, cv::Mat& regions) {
  const int cols = regions.cols;
  const bool allSaturate =
      std::all_of(maximumPixel.begin() + 1, maximumPixel.end(), [](int p) { return p >= 255; });
  ParallelLoops::For(cv::Range(0, regions.rows), [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      unsigned char* out = regions.ptr<unsigned char>(i);
      const std::uint32_t* label = labels.data() + static_cast<std::size_t>(i) * cols;
      if (allSaturate) {
        for (int j = 0; j < cols; ++j) {
          out[j] = label[j] == 0 ? 0 : 255;
        }
        continue;
      }
      for (int j = 0; j < cols; ++j) {
        out[j] = label[j] == 0 ? 0 : cv::saturate_cast<unsigned char>(maximumPixel[label[j]]);
      }
    }
  });
}

}  // namespace

bool CompareMaximumHeights(const MaximumHeight& a, const MaximumHeight& b) {
  return a.value < b.value;
}

int ThresholdAndClose(const cv::Mat& grey, int threshold, bool automated, int iterations,
                      cv::Mat& framed, const EProgressReporter& progress) {
  progress.ShowStatus("Threshold: Applying Normal Threshold");
  cv::Mat binary;
  int used = threshold;
  double lowest = 0.0;
  double highest = 0.0;
  cv::minMaxLoc(grey, &lowest, &highest);
  if (lowest == highest) {
    // No contrast, no particles.
    binary = cv::Mat::zeros(grey.size(), CV_8UC1);
  } else {
    const int type = cv::THRESH_BINARY | (automated ? cv::THRESH_OTSU : 0);
    used = static_cast<int>(cv::threshold(grey, binary, threshold, 255.0, type));
  }
  progress.ShowStatus("Threshold: Performing Morphologic Close");
  cv::Mat dilated;
  cv::dilate(binary, dilated, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
             cv::morphologyDefaultBorderValue());
  // The black frame keeps every neighbour of a particle pixel inside the image; the
  // close is written straight into the frame's inside.
  framed = cv::Mat::zeros(grey.rows + 2, grey.cols + 2, CV_8UC1);
  cv::Mat inside = framed(cv::Rect(1, 1, grey.cols, grey.rows));
  cv::erode(dilated, inside, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
            cv::morphologyDefaultBorderValue());
  return used;
}

WatershedResult Watershed(const cv::Mat& framed, float floodDepth,
                          const EProgressReporter& progress) {
  WatershedWorkspace workspace;
  return Watershed(framed, floodDepth, progress, workspace);
}

WatershedResult Watershed(const cv::Mat& framed, float floodDepth,
                          const EProgressReporter& progress, WatershedWorkspace& workspace) {
  WatershedResult result;
  const auto cancelled = [&result] {
    result = WatershedResult();
    result.cancelled = true;
    return result;
  };
  progress.ShowStatus("Finding Maxima");
  progress.ShowStatus("Watershed: Distance Transform");
  if (!DistanceMap(framed, result.distance, workspace.fate, progress)) {
    return cancelled();
  }
  const int rows = framed.rows;
  const int cols = framed.cols;
  const int count = rows * cols;
  const float* distance = result.distance.ptr<float>(0);

  progress.ShowStatus("Watershed: Creating Fate Matrix");
  progress.ShowStatus("Watershed: Zeroing Out Required Arrays");
  // fate: the number (from 1, in order of discovery) of the maximum that the pixel
  // climbs to, 0 for the background; it becomes the region label at the end.
  LargePages::Buffer<std::uint32_t>& fate = workspace.fate;
  fate.assign(static_cast<std::size_t>(count), 0);
  std::array<int, 8> offsets{};
  for (int k = 0; k < 8; ++k) {
    offsets[k] = kRowSteps[k] * cols + kColumnSteps[k];
  }

  progress.ShowStatus("Creating array of uphill direction");
  LargePages::Buffer<std::uint8_t>& state = workspace.state;
  if (!UphillDirections(result.distance, offsets, progress, state)) {
    return cancelled();
  }

  // Every particle pixel climbs to its maximum; a path stops at the first pixel whose
  // fate is known.
  progress.ShowStatus("Create Offset Fate Path");
  progress.SetRange(0, 100);
  progress.SetPosition(0);
  const int interval = count / 100;
  int nextStep = 0;
  std::vector<MaximumHeight> maxima;
  // The pixel of every maximum, by its number (entry 0 stands for "none": the frame's
  // corner, whose distance is 0).
  std::vector<int> maximumPixel(1, 0);
  std::vector<int> path;
  path.reserve(1000);
  std::size_t particlePixels = 0;
  for (int p = 0; p < count; ++p) {
    if (interval > 0 && p == nextStep) {
      progress.Step();
      if (progress.IsCancelRequested()) {
        return cancelled();
      }
      nextStep += interval;
    }
    if ((state[p] & kForeground) == 0) {
      continue;
    }
    ++particlePixels;
    if (fate[p] != 0) {
      continue;
    }
    // Most climbs end at the next pixel, one whose fate is known already.
    const int direction = state[p] & kDirectionMask;
    if (direction != kLocalMaximum) {
      if (const std::uint32_t known = fate[p + offsets[direction]]; known != 0) {
        fate[p] = known;
        continue;
      }
    }
    path.clear();
    int v = p;
    int reached = 0;
    while (true) {
      path.push_back(v);
      if (fate[v] != 0) {
        reached = fate[v];
        break;
      }
      const int direction = state[v] & kDirectionMask;
      if (direction == kLocalMaximum) {
        maxima.push_back({distance[v], v});
        maximumPixel.push_back(v);
        state[v] |= kUnprocessedMaximum | kInMaximaList;
        reached = static_cast<int>(maximumPixel.size()) - 1;
        break;
      }
      v += offsets[direction];
    }
    for (const int pixel : path) {
      fate[pixel] = reached;
    }
  }
  progress.SetPosition(0);

  progress.ShowStatus("Sorting Max Offsets");
  std::stable_sort(maxima.begin(), maxima.end(), CompareMaximumHeights);
  const int maximaCount = static_cast<int>(maxima.size());
  result.maximaCount = maximaCount;
  progress.ShowStatus("Watershed: Searching for False Maxima (in " +
                      TextHelpers::IntToText(maximaCount) + " possible maxima)");
  progress.SetRange(0, maximaCount);

  // merge: the maximum that each maximum was merged into (0 while unprocessed), and the
  // distance value at that maximum (0 while unprocessed).
  std::vector<int> merge(maximumPixel.size(), 0);
  std::vector<float> mergedHeight(maximumPixel.size(), 0.0f);

  // The list keeps its order; a maximum leaves it by losing its flag, so removing one is
  // O(1) and the highest remaining one is found from the end.
  std::vector<int> toExpand;
  std::vector<int> maximaReached;
  std::vector<int> belowFlood;
  // Walks the flood from maximum m of height `value`: collects the unflooded maxima it
  // reaches (m first) and returns the maximum it merges into. Among the flooded pixels
  // of merged regions, in the walk's order, each one whose region's merge height exceeds
  // the last such pixel's distance (the flood's height at first) decides the target.
  const auto floodTarget = [&](int m, float value) {
    toExpand.assign(1, m);
    maximaReached.assign(1, m);
    belowFlood.clear();
    state[m] |= kVisited;
    int target = fate[m];
    float best = value;
    for (std::size_t i = 0; i < toExpand.size(); ++i) {
      const int c = toExpand[i];
      if (i + kFetchAhead < toExpand.size()) {
        // The queue walks round the flood's growing rim, so the pixels it reaches next
        // lie in rows far apart: the rows around a pixel further on are fetched while
        // this one is expanded.
        const int later = toExpand[i + kFetchAhead];
        for (const int row : {later - cols, later, later + cols}) {
          __builtin_prefetch(&distance[row]);
          __builtin_prefetch(&fate[row]);
        }
      }
      // The unvisited particle neighbours, one bit each in the neighbour order, gathered
      // without branches: inside a flood most neighbours are visited already.
      unsigned open = 0;
      for (int k = 0; k < 8; ++k) {
        open |=
            static_cast<unsigned>((state[c + offsets[k]] & (kForeground | kVisited)) == kForeground)
            << k;
      }
      for (; open != 0; open &= open - 1) {
        const int q = c + offsets[std::countr_zero(open)];
        const std::uint8_t s = state[q];
        state[q] = s | kVisited;
        if (value - distance[q] > floodDepth) {
          belowFlood.push_back(q);
          continue;
        }
        toExpand.push_back(q);
        if ((s & kUnprocessedMaximum) != 0) {
          maximaReached.push_back(q);
        } else if (mergedHeight[fate[q]] > best) {
          target = merge[fate[q]];
          best = distance[q];
        }
      }
    }
    for (const int pixel : toExpand) {
      state[pixel] &= ~kVisited;
    }
    for (const int pixel : belowFlood) {
      state[pixel] &= ~kVisited;
    }
    return target;
  };

  // Every merge height lies between the flood's height and the greatest distance H in
  // the flood, and every pixel at H belongs to a region merged at H; so the first pixel
  // at H that the walk meets decides the target and no pixel after it does. When all
  // pixels at H share one target, that is the flood's target without the walk (and a
  // flood from the highest pixel keeps its own maximum). The flood's extent is the
  // level set holding m. A negative depth would keep m out of its own level set, so
  // then every flood is walked.
  //
  // The level sets cost a sort of every particle pixel, and a small photograph's floods
  // together take far fewer pixels than that; so floods are walked until they have taken
  // the workspace's share of the particle pixels, and only then are the level sets built,
  // from the top down, so that they also hold every pixel of the floods walked before.
  // That bounds the cost of floods that overlap again and again, and what is walked does
  // not depend on the number of threads.
  std::optional<LevelSets> levels;
  double walkedPixels = 0.0;
  const double walkLimit = workspace.walkShare * static_cast<double>(particlePixels);
  const auto levelSetsPay = [&] {
    return !levels && !(floodDepth < 0.0f) && walkedPixels >= walkLimit;
  };
  const auto targetAtTop = [&](const LevelSets::Set& set, int m, float value) {
    if (value == set.height) {
      return static_cast<int>(fate[m]);
    }
    int target = -1;
    bool shared = true;
    levels->ForEach(set.tops, [&](int q) {
      const int candidate = merge[fate[q]];
      shared = shared && mergedHeight[fate[q]] == set.height && (target < 0 || candidate == target);
      target = candidate;
    });
    return shared ? target : -1;
  };

  // The list keeps its order; a maximum leaves it by losing its flag, so removing one is
  // O(1) and the highest remaining one is found from the end.
  int left = maximaCount;
  int top = maximaCount - 1;
  while (left > 0) {
    while ((state[maxima[top].index] & kInMaximaList) == 0) {
      --top;
    }
    progress.SetPosition(maximaCount - left);
    if (progress.IsCancelRequested()) {
      return cancelled();
    }
    const float value = maxima[top].value;
    const int m = maxima[top].index;
    state[m] &= ~kInMaximaList;
    --left;

    int target = -1;
    if (levelSetsPay()) {
      if (!PixelsByFallingDistance(distance, progress, workspace)) {
        return cancelled();
      }
      levels.emplace(distance, offsets, maxima, workspace);
    }
    if (levels) {
      if (!levels->Lower(value, floodDepth, progress)) {
        return cancelled();
      }
      LevelSets::Set& set = levels->SetOf(m);
      target = targetAtTop(set, m, value);
      if (target < 0) {
        target = floodTarget(m, value);
      }
      // Every unflooded maximum in the set is reached, and none is left unflooded.
      maximaReached.clear();
      levels->ForEach(set.maxima, [&](int r) {
        if ((state[r] & kUnprocessedMaximum) != 0) {
          maximaReached.push_back(r);
        }
      });
      set.maxima = set.maximaEnd = -1;
    } else {
      target = floodTarget(m, value);
      walkedPixels += static_cast<double>(toExpand.size() + belowFlood.size());
    }
    for (const int r : maximaReached) {
      if ((state[r] & kInMaximaList) != 0) {
        state[r] &= ~kInMaximaList;
        --left;
      }
      merge[fate[r]] = target;
      mergedHeight[fate[r]] = distance[maximumPixel[target]];
      state[r] &= ~kUnprocessedMaximum;
    }
  }

  // Every merge chain ends at a maximum merged into itself; the chains are bounded by
  // the number of maxima.
  for (std::size_t j = 1; j < merge.size(); ++j) {
    if (merge[j] == 0) {
      continue;
    }
    int root = merge[j];
    for (int steps = 0; merge[root] != root && steps < maximaCount; ++steps) {
      root = merge[root];
    }
    for (int k = static_cast<int>(j), steps = 0; merge[k] != root && steps <= maximaCount;
         ++steps) {
      const int next = merge[k];
      merge[k] = root;
      k = next;
    }
  }

  LabelRegions(merge, fate);
  ClearBoundaries(offsets, rows, cols, fate);
  result.regions.create(rows, cols, CV_8UC1);
  RegionMask(fate, maximumPixel, result.regions);

  progress.ShowStatus("Normalizing EDM to range of 0->1");
  double highest = 0.0;
  cv::minMaxLoc(result.distance, nullptr, &highest);
  if (highest > 0.0) {
    result.distance *= 1.0 / highest;
  }
  return result;
}

}  // namespace DigitalGradationCalcs
