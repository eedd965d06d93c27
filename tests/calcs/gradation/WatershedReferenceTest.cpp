// The watershed against a literal one-flood-per-maximum reference: every flood walked in
// full, pixel by pixel, as the method is stated. The two must agree bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/Segmentation.h"

namespace {

constexpr int kRowStep[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
constexpr int kColumnStep[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kMaximum = 8;

// The region image of a framed binary image, with each flood walked in full.
cv::Mat LiteralRegions(const cv::Mat& framed, float floodDepth) {
  cv::Mat distanceMap;
  cv::distanceTransform(framed, distanceMap, cv::DIST_L2, 5);
  const float* d = distanceMap.ptr<float>(0);
  const int n = framed.rows * framed.cols;
  int offset[8];
  for (int k = 0; k < 8; ++k) {
    offset[k] = kRowStep[k] * framed.cols + kColumnStep[k];
  }
  // Steepest strictly higher neighbour (first in order on ties), -1 off the particles.
  std::vector<int> uphill(n, -1);
  for (int p = 0; p < n; ++p) {
    if (d[p] == 0.0f) {
      continue;
    }
    uphill[p] = kMaximum;
    float best = d[p];
    for (int k = 0; k < 8; ++k) {
      if (d[p + offset[k]] > best) {
        uphill[p] = k;
        best = d[p + offset[k]];
      }
    }
  }
  // Each pixel climbs to a maximum; maxima are numbered from 1 as they are found.
  std::vector<int> fate(n, 0);
  std::vector<int> maximumPixel(1, 0);
  std::vector<std::pair<float, int>> maxima;  // height, pixel
  for (int p = 0; p < n; ++p) {
    if (uphill[p] < 0 || fate[p] != 0) {
      continue;
    }
    std::vector<int> path;
    int v = p;
    int reached = 0;
    while (true) {
      path.push_back(v);
      if (fate[v] != 0) {
        reached = fate[v];
        break;
      }
      if (uphill[v] == kMaximum) {
        maximumPixel.push_back(v);
        maxima.emplace_back(d[v], v);
        reached = static_cast<int>(maximumPixel.size()) - 1;
        break;
      }
      v += offset[uphill[v]];
    }
    for (const int pixel : path) {
      fate[pixel] = reached;
    }
  }
  std::stable_sort(maxima.begin(), maxima.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<char> listed(n, 0);
  std::vector<char> unflooded(n, 0);
  for (const auto& maximum : maxima) {
    listed[maximum.second] = unflooded[maximum.second] = 1;
  }
  std::vector<int> merge(maximumPixel.size(), 0);
  std::vector<float> mergeHeight(maximumPixel.size(), 0.0f);
  // Highest first; among equal heights the one found last.
  for (int i = static_cast<int>(maxima.size()) - 1; i >= 0; --i) {
    const float value = maxima[i].first;
    const int m = maxima[i].second;
    if (!listed[m]) {
      continue;
    }
    std::vector<char> seen(n, 0);
    seen[m] = 1;
    std::vector<int> queue{m};
    std::vector<int> reached{m};
    int target = fate[m];
    float best = value;
    for (std::size_t j = 0; j < queue.size(); ++j) {
      for (int k = 0; k < 8; ++k) {
        const int q = queue[j] + offset[k];
        if (uphill[q] < 0 || seen[q]) {
          continue;
        }
        seen[q] = 1;
        if (value - d[q] > floodDepth) {
          continue;
        }
        queue.push_back(q);
        if (unflooded[q]) {
          reached.push_back(q);
        } else if (mergeHeight[fate[q]] > best) {
          target = merge[fate[q]];
          best = d[q];
        }
      }
    }
    for (const int r : reached) {
      listed[r] = unflooded[r] = 0;
      merge[fate[r]] = target;
      mergeHeight[fate[r]] = d[maximumPixel[target]];
    }
  }
  // Labels: the end of each maximum's merge chain.
  const int count = static_cast<int>(maxima.size());
  std::vector<int> label(n, 0);
  for (int p = 0; p < n; ++p) {
    int root = merge[fate[p]];
    for (int steps = 0; root != 0 && merge[root] != root && steps < count; ++steps) {
      root = merge[root];
    }
    label[p] = root;
  }
  for (int p = 0; p < n; ++p) {
    if (label[p] == 0) {
      continue;
    }
    const int own = label[p];
    for (int k = 0; k < 8; ++k) {
      if (label[p + offset[k]] != own) {
        label[p + offset[k]] = 0;
      }
    }
  }
  cv::Mat regions(framed.size(), CV_8UC1);
  for (int p = 0; p < n; ++p) {
    regions.data[p] = label[p] == 0 ? 0 : cv::saturate_cast<unsigned char>(maximumPixel[label[p]]);
  }
  return regions;
}

cv::Mat FramedDrawing(const cv::Mat& drawing) {
  cv::Mat framed;
  DigitalGradationCalcs::ThresholdAndClose(drawing, 125, false, 0, framed,
                                           DigitalGradationCalcs::EProgressReporter());
  return framed;
}

// Overlapping discs and ellipses at random, touching in many places.
cv::Mat RandomGrains(unsigned seed) {
  std::mt19937 random(seed);
  cv::Mat drawing = cv::Mat::zeros(150, 200, CV_8UC1);
  for (int i = 0; i < 40; ++i) {
    const cv::Point centre(static_cast<int>(random() % 200), static_cast<int>(random() % 150));
    const cv::Size axes(4 + static_cast<int>(random() % 24), 4 + static_cast<int>(random() % 24));
    cv::ellipse(drawing, centre, axes, static_cast<double>(random() % 180), 0.0, 360.0,
                cv::Scalar(255), cv::FILLED);
  }
  return drawing;
}

// Two equal discs joined by a narrow bar: a low flood reaches two equally high tops
// that belong to different regions.
cv::Mat BridgedTwins() {
  cv::Mat drawing = cv::Mat::zeros(80, 180, CV_8UC1);
  cv::circle(drawing, cv::Point(40, 40), 25, cv::Scalar(255), cv::FILLED);
  cv::circle(drawing, cv::Point(140, 40), 25, cv::Scalar(255), cv::FILLED);
  cv::rectangle(drawing, cv::Rect(60, 38, 60, 5), cv::Scalar(255), cv::FILLED);
  return drawing;
}

// Small enough that its maxima lie before pixel 255: its region image holds their pixel
// indices, not 255.
cv::Mat SmallGrains() {
  cv::Mat drawing = cv::Mat::zeros(12, 20, CV_8UC1);
  cv::circle(drawing, cv::Point(5, 5), 4, cv::Scalar(255), cv::FILLED);
  cv::circle(drawing, cv::Point(13, 6), 4, cv::Scalar(255), cv::FILLED);
  return drawing;
}

}  // namespace

TEST(WatershedReference, SmallImagesHoldTheIndicesOfTheirMaxima) {
  const cv::Mat expected = LiteralRegions(FramedDrawing(SmallGrains()), 0.9f);
  EXPECT_GT(cv::countNonZero((expected > 0) & (expected < 255)), 0);
}

TEST(WatershedReference, AgreesWithEveryFloodWalkedInFull) {
  std::vector<cv::Mat> drawings{BridgedTwins(), SmallGrains()};
  for (unsigned seed = 1; seed <= 4; ++seed) {
    drawings.push_back(RandomGrains(seed));
  }
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const cv::Mat framed = FramedDrawing(drawings[i]);
    for (const float depth : {-0.5f, 0.01f, 0.9f, 2.0f, 6.0f}) {
      const cv::Mat expected = LiteralRegions(framed, depth);
      // Level sets from the first flood, from part way down, and never.
      for (const double walkShare : {0.0, 0.01, 1e9}) {
        DigitalGradationCalcs::WatershedWorkspace workspace;
        workspace.walkShare = walkShare;
        const cv::Mat regions =
            DigitalGradationCalcs::Watershed(framed, depth,
                                             DigitalGradationCalcs::EProgressReporter(), workspace)
                .regions;
        ASSERT_EQ(regions.size(), expected.size());
        EXPECT_EQ(cv::countNonZero(regions != expected), 0)
            << "drawing " << i << " depth " << depth << " walk share " << walkShare;
      }
    }
  }
}
