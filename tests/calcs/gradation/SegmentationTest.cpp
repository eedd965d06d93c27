#include "calcs/gradation/Segmentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

using DigitalGradationCalcs::EProgressReporter;
using DigitalGradationCalcs::IPhotoProgress;

namespace {

class StatusRecorder : public IPhotoProgress {
 public:
  void SetRange(int, int) override {}
  void SetPosition(int) override {}
  void Step() override {}
  void ShowStatus(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// The framed binary image of a drawing: the threshold at 125 without a close.
cv::Mat Framed(const cv::Mat& drawing) {
  cv::Mat framed;
  DigitalGradationCalcs::ThresholdAndClose(drawing, 125, false, 0, framed, EProgressReporter());
  return framed;
}

// The number of separate particles of a region mask (8-connected).
int CountParticles(const cv::Mat& regions) {
  cv::Mat labels;
  return cv::connectedComponents(regions != 0, labels, 8) - 1;
}

}  // namespace

TEST(Segmentation, FixedThresholdKeepsItsLevel) {
  cv::Mat grey(2, 2, CV_8UC1);
  grey.at<unsigned char>(0, 0) = 125;
  grey.at<unsigned char>(0, 1) = 126;
  grey.at<unsigned char>(1, 0) = 0;
  grey.at<unsigned char>(1, 1) = 255;
  cv::Mat framed;
  EXPECT_EQ(
      DigitalGradationCalcs::ThresholdAndClose(grey, 125, false, 0, framed, EProgressReporter()),
      125);
  ASSERT_EQ(framed.size(), cv::Size(4, 4));
  EXPECT_EQ(framed.at<unsigned char>(1, 1), 0);
  EXPECT_EQ(framed.at<unsigned char>(1, 2), 255);
  EXPECT_EQ(framed.at<unsigned char>(2, 2), 255);
  EXPECT_EQ(cv::countNonZero(framed.row(0)), 0);  // the frame
}

TEST(Segmentation, AutomatedThresholdReturnsTheChosenLevel) {
  cv::Mat grey(10, 10, CV_8UC1, cv::Scalar(40));
  grey(cv::Rect(0, 0, 5, 10)).setTo(200);
  cv::Mat framed;
  const int level =
      DigitalGradationCalcs::ThresholdAndClose(grey, 125, true, 0, framed, EProgressReporter());
  EXPECT_GE(level, 40);
  EXPECT_LT(level, 200);
  EXPECT_EQ(cv::countNonZero(framed), 50);
}

TEST(Segmentation, ImageWithoutContrastHasNoParticles) {
  for (const int level : {0, 128, 255}) {
    for (const bool automated : {false, true}) {
      const cv::Mat grey(8, 9, CV_8UC1, cv::Scalar(level));
      cv::Mat framed;
      EXPECT_EQ(DigitalGradationCalcs::ThresholdAndClose(grey, 77, automated, 1, framed,
                                                         EProgressReporter()),
                77);
      EXPECT_EQ(cv::countNonZero(framed), 0);
    }
  }
}

TEST(Segmentation, CloseFillsATwoPixelGap) {
  cv::Mat grey(9, 20, CV_8UC1, cv::Scalar(255));
  grey(cv::Rect(9, 0, 2, 9)).setTo(0);  // a gap two pixels wide
  for (const auto& [iterations, filled] : {std::pair{0, false}, std::pair{1, true}}) {
    cv::Mat framed;
    DigitalGradationCalcs::ThresholdAndClose(grey, 125, false, iterations, framed,
                                             EProgressReporter());
    EXPECT_EQ(framed.at<unsigned char>(5, 10) == 255, filled) << iterations;
  }
}

TEST(Segmentation, TwoOverlappingDiscsAreSplitByOneLine) {
  cv::Mat drawing(60, 90, CV_8UC1, cv::Scalar(0));
  cv::circle(drawing, cv::Point(30, 30), 20, cv::Scalar(255), cv::FILLED);
  cv::circle(drawing, cv::Point(60, 30), 20, cv::Scalar(255), cv::FILLED);
  for (const float depth : {0.01f, 0.9f, 2.0f}) {
    const DigitalGradationCalcs::WatershedResult result =
        DigitalGradationCalcs::Watershed(Framed(drawing), depth, EProgressReporter());
    EXPECT_EQ(CountParticles(result.regions), 2) << depth;
    // The cut along the saddle column is one pixel wide.
    const cv::Mat middleRow = result.regions.row(31);
    int zeros = 0;
    for (int c = 40; c < 52; ++c) {
      zeros += middleRow.at<unsigned char>(c) == 0 ? 1 : 0;
    }
    EXPECT_EQ(zeros, 1) << depth;
  }
}

TEST(Segmentation, LongRectangleStaysOneParticle) {
  cv::Mat drawing(30, 120, CV_8UC1, cv::Scalar(0));
  drawing(cv::Rect(10, 10, 100, 9)).setTo(255);
  for (const float depth : {0.01f, 0.9f}) {
    const DigitalGradationCalcs::WatershedResult result =
        DigitalGradationCalcs::Watershed(Framed(drawing), depth, EProgressReporter());
    EXPECT_EQ(CountParticles(result.regions), 1) << depth;
    EXPECT_GT(result.maximaCount, 1);
  }
}

TEST(Segmentation, NoForegroundGivesNoRegions) {
  StatusRecorder recorder;
  EProgressReporter progress;
  progress.Attach(&recorder);
  const DigitalGradationCalcs::WatershedResult result = DigitalGradationCalcs::Watershed(
      Framed(cv::Mat(5, 7, CV_8UC1, cv::Scalar(0))), 0.9f, progress);
  EXPECT_EQ(cv::countNonZero(result.regions), 0);
  EXPECT_EQ(result.maximaCount, 0);
  bool shown = false;
  for (const std::string& text : recorder.texts) {
    shown = shown || text == "Watershed: Searching for False Maxima (in 0 possible maxima)";
  }
  EXPECT_TRUE(shown);
  double highest = 0.0;
  cv::minMaxLoc(result.distance, nullptr, &highest);
  EXPECT_EQ(highest, 0.0);
}
