#include "Segmentation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// Neighbour directions in the order every neighbour loop of the watershed visits them:
// up-left, up, up-right, right, down-right, down, down-left, left (column, row steps).
constexpr std::array<int, 8> kColumnSteps = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<int, 8> kRowSteps = {-1, -1, -1, 0, 1, 1, 1, 0};

// Pixel flags of the watershed.
constexpr std::uint8_t kUnprocessedMaximum = 1;
constexpr std::uint8_t kInMaximaList = 2;
constexpr std::uint8_t kVisited = 4;

// Uphill directions beyond the eight neighbours.
constexpr std::uint8_t kLocalMaximum = 9;
constexpr std::uint8_t kBackground = 255;

// Every pixel's steepest higher neighbour; 9 for a maximum, 255 for the background.
std::vector<std::uint8_t> UphillDirections(const float* distance, int count,
                                           const std::array<int, 8>& offsets) {
  std::vector<std::uint8_t> uphill(static_cast<std::size_t>(count), kBackground);
  for (int p = 0; p < count; ++p) {
    if (distance[p] == 0.0f) {
      continue;
    }
    uphill[p] = kLocalMaximum;
    float best = distance[p];
    for (int k = 0; k < 8; ++k) {
      // Strictly higher: among equal neighbours the first in the order wins.
      if (distance[p + offsets[k]] > best) {
        uphill[p] = static_cast<std::uint8_t>(k);
        best = distance[p + offsets[k]];
      }
    }
  }
  return uphill;
}

}  // namespace

bool CompareMaximumHeights(const MaximumHeight& a, const MaximumHeight& b) {
  return a.value < b.value;
}

int ThresholdAndClose(const cv::Mat& grey, int threshold, bool automated, int iterations,
                      cv::Mat& framed, const EProgressReporter& progress) {
  progress.ShowStatus("Threshold: Applying Normal Threshold");
  const cv::Mat working = grey.clone();
  cv::Mat binary;
  int used = threshold;
  double lowest = 0.0;
  double highest = 0.0;
  cv::minMaxLoc(working, &lowest, &highest);
  if (lowest == highest) {
    // No contrast, no particles.
    binary = cv::Mat::zeros(working.size(), CV_8UC1);
  } else {
    const int type = cv::THRESH_BINARY | (automated ? cv::THRESH_OTSU : 0);
    used = static_cast<int>(cv::threshold(working, binary, threshold, 255.0, type));
  }
  progress.ShowStatus("Threshold: Performing Morphologic Close");
  cv::Mat dilated;
  cv::dilate(binary, dilated, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
             cv::morphologyDefaultBorderValue());
  cv::Mat closed;
  cv::erode(dilated, closed, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
            cv::morphologyDefaultBorderValue());
  // The black frame keeps every neighbour of a particle pixel inside the image.
  cv::copyMakeBorder(closed, framed, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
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
  cv::Mat labels(rows, cols, CV_32S);
  progress.ShowStatus("Watershed: Zeroing Out Required Arrays");
  std::vector<int> fate(static_cast<std::size_t>(count), 0);
  std::vector<int> merge(static_cast<std::size_t>(count), 0);
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(count), 0);
  std::array<int, 8> offsets{};
  for (int k = 0; k < 8; ++k) {
    offsets[k] = kRowSteps[k] * cols + kColumnSteps[k];
  }

  progress.ShowStatus("Creating array of uphill direction");
  const std::vector<std::uint8_t> uphill = UphillDirections(distance, count, offsets);

  // Every particle pixel climbs to its maximum; a path stops at the first pixel whose
  // fate is known.
  progress.ShowStatus("Create Offset Fate Path");
  progress.SetRange(0, 100);
  progress.SetPosition(0);
  const int interval = count / 100;
  std::vector<MaximumHeight> maxima;
  std::vector<int> path;
  path.reserve(1000);
  for (int p = 0; p < count; ++p) {
    if (interval > 0 && p % interval == 0) {
      progress.Step();
    }
    if (distance[p] == 0.0f || fate[p] != 0) {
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
      if (uphill[v] > 8) {
        maxima.push_back({distance[v], v});
        flags[v] |= kUnprocessedMaximum | kInMaximaList;
        reached = v;
        break;
      }
      v += offsets[uphill[v]];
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

  // The list keeps its order; a maximum leaves it by losing its flag, so removing one is
  // O(1) and the highest remaining one is found from the end.
  int left = maximaCount;
  int top = maximaCount - 1;
  std::vector<int> toExpand;
  std::vector<int> maximaReached;
  std::vector<int> visited;
  while (left > 0) {
    while ((flags[maxima[top].index] & kInMaximaList) == 0) {
      --top;
    }
    progress.SetPosition(maximaCount - left);
    const float value = maxima[top].value;
    const int m = maxima[top].index;
    flags[m] &= ~kInMaximaList;
    --left;

    toExpand.assign(1, m);
    maximaReached.assign(1, m);
    visited.assign(1, m);
    flags[m] |= kVisited;
    int target = m;
    float best = value;
    for (std::size_t i = 0; i < toExpand.size(); ++i) {
      const int c = toExpand[i];
      for (int k = 0; k < 8; ++k) {
        const int q = c + offsets[k];
        if (fate[q] == 0 || (flags[q] & kVisited) != 0) {
          continue;
        }
        flags[q] |= kVisited;
        visited.push_back(q);
        if (value - distance[q] > floodDepth) {
          continue;  // below the flood level
        }
        toExpand.push_back(q);
        if ((flags[q] & kUnprocessedMaximum) != 0) {
          maximaReached.push_back(q);
        } else {
          const int owner = merge[fate[q]];
          if (distance[owner] > best) {
            target = owner;
            best = distance[q];
          }
        }
      }
    }
    for (const int r : maximaReached) {
      if ((flags[r] & kInMaximaList) != 0) {
        flags[r] &= ~kInMaximaList;
        --left;
      }
      merge[r] = target;
      flags[r] &= ~kUnprocessedMaximum;
    }
    for (const int pixel : visited) {
      flags[pixel] &= ~kVisited;
    }
  }

  // Every merge chain ends at a maximum merged into itself; the chains are bounded by
  // the number of maxima.
  for (int j = 0; j < count; ++j) {
    if (merge[j] == 0) {
      continue;
    }
    int root = merge[j];
    for (int steps = 0; merge[root] != root && steps < maximaCount; ++steps) {
      root = merge[root];
    }
    for (int k = j, steps = 0; merge[k] != root && steps <= maximaCount; ++steps) {
      const int next = merge[k];
      merge[k] = root;
      k = next;
    }
  }

  for (int p = 0; p < count; ++p) {
    if (fate[p] != 0) {
      fate[p] = merge[fate[p]];
    }
    labels.at<int>(p / cols, p % cols) = fate[p];
  }

  // Boundaries between regions, cleared in place in row-major order.
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const int w = labels.at<int>(i, j);
      if (w == 0) {
        continue;
      }
      for (int k = 0; k < 8; ++k) {
        int& neighbour = labels.at<int>(i + kRowSteps[k], j + kColumnSteps[k]);
        if (neighbour != w) {
          neighbour = 0;
        }
      }
    }
  }
  labels.convertTo(result.regions, CV_8U);

  progress.ShowStatus("Normalizing EDM to range of 0->1");
  double highest = 0.0;
  cv::minMaxLoc(result.distance, nullptr, &highest);
  if (highest > 0.0) {
    result.distance *= 1.0 / highest;
  }
  return result;
}

}  // namespace DigitalGradationCalcs
