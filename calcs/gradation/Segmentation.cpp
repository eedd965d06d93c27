#include "Segmentation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// Neighbour directions in the order every neighbour loop of the watershed visits them:
// up-left, up, up-right, right, down-right, down, down-left, left (column, row steps).
constexpr std::array<int, 8> kColumnSteps = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<int, 8> kRowSteps = {-1, -1, -1, 0, 1, 1, 1, 0};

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

// Every particle pixel's steepest higher neighbour (kLocalMaximum when none), with the
// foreground flag; 0 for the background. Rows are independent, so they are split over
// threads.
std::vector<std::uint8_t> UphillDirections(const cv::Mat& distanceMap,
                                           const std::array<int, 8>& offsets) {
  const int cols = distanceMap.cols;
  const float* distance = distanceMap.ptr<float>(0);
  std::vector<std::uint8_t> state(distanceMap.total(), 0);
  cv::parallel_for_(cv::Range(0, distanceMap.rows), [&](const cv::Range& range) {
    for (int p = range.start * cols; p < range.end * cols; ++p) {
      if (distance[p] == 0.0f) {
        continue;
      }
      std::uint8_t uphill = kLocalMaximum;
      float best = distance[p];
      for (int k = 0; k < 8; ++k) {
        // Strictly higher: among equal neighbours the first in the order wins.
        if (distance[p + offsets[k]] > best) {
          uphill = static_cast<std::uint8_t>(k);
          best = distance[p + offsets[k]];
        }
      }
      state[p] = kForeground | uphill;
    }
  });
  return state;
}

// Replaces every particle pixel's maximum by the one its merge chain ends at.
void LabelRegions(const std::vector<int>& root, std::vector<int>& labels) {
  const int count = static_cast<int>(labels.size());
  cv::parallel_for_(cv::Range(0, count), [&](const cv::Range& range) {
    for (int p = range.start; p < range.end; ++p) {
      labels[p] = root[labels[p]];
    }
  });
}

// Cuts one-pixel lines between regions: every neighbour of a labelled pixel that holds
// another label is cleared, in place and in row-major order, so a cleared pixel clears
// nothing itself.
void ClearBoundaries(const std::array<int, 8>& offsets, std::vector<int>& labels) {
  const int count = static_cast<int>(labels.size());
  for (int p = 0; p < count; ++p) {
    const int w = labels[p];
    if (w == 0) {
      continue;
    }
    for (int k = 0; k < 8; ++k) {
      int& neighbour = labels[p + offsets[k]];
      if (neighbour != w) {
        neighbour = 0;
      }
    }
  }
}

// The region image: each labelled pixel holds the pixel index of its region's maximum,
// saturated to 255.
void RegionMask(const std::vector<int>& labels, const std::vector<int>& maximumPixel,
                cv::Mat& regions) {
  const int cols = regions.cols;
  cv::parallel_for_(cv::Range(0, regions.rows), [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      unsigned char* out = regions.ptr<unsigned char>(i);
      const int* label = labels.data() + static_cast<std::size_t>(i) * cols;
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
  progress.ShowStatus("Finding Maxima");
  progress.ShowStatus("Watershed: Distance Transform");
  WatershedResult result;
  cv::distanceTransform(framed, result.distance, cv::DIST_L2, 5);
  const int rows = framed.rows;
  const int cols = framed.cols;
  const int count = rows * cols;
  const float* distance = result.distance.ptr<float>(0);

  progress.ShowStatus("Watershed: Creating Fate Matrix");
  progress.ShowStatus("Watershed: Zeroing Out Required Arrays");
  // fate: the number (from 1, in order of discovery) of the maximum that the pixel
  // climbs to, 0 for the background; it becomes the region label at the end.
  std::vector<int> fate(static_cast<std::size_t>(count), 0);
  std::array<int, 8> offsets{};
  for (int k = 0; k < 8; ++k) {
    offsets[k] = kRowSteps[k] * cols + kColumnSteps[k];
  }

  progress.ShowStatus("Creating array of uphill direction");
  std::vector<std::uint8_t> state = UphillDirections(result.distance, offsets);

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
  for (int p = 0; p < count; ++p) {
    if (interval > 0 && p == nextStep) {
      progress.Step();
      nextStep += interval;
    }
    if ((state[p] & kForeground) == 0 || fate[p] != 0) {
      continue;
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
  int left = maximaCount;
  int top = maximaCount - 1;
  std::vector<int> toExpand;
  std::vector<int> maximaReached;
  std::vector<int> belowFlood;
  while (left > 0) {
    while ((state[maxima[top].index] & kInMaximaList) == 0) {
      --top;
    }
    progress.SetPosition(maximaCount - left);
    const float value = maxima[top].value;
    const int m = maxima[top].index;
    state[m] &= ~kInMaximaList;
    --left;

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
    for (const int r : maximaReached) {
      if ((state[r] & kInMaximaList) != 0) {
        state[r] &= ~kInMaximaList;
        --left;
      }
      merge[fate[r]] = target;
      mergedHeight[fate[r]] = distance[maximumPixel[target]];
      state[r] &= ~kUnprocessedMaximum;
    }
    for (const int pixel : toExpand) {
      state[pixel] &= ~kVisited;
    }
    for (const int pixel : belowFlood) {
      state[pixel] &= ~kVisited;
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
  ClearBoundaries(offsets, fate);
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
