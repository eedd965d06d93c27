#include "calcs/gradation/Segmentation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "tests/calcs/gradation/SameImages.h"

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

namespace {

// Touching grains drawn at random, as large as a full-size photograph when asked.
cv::Mat RandomGrains(int rows, int cols, int grains, unsigned seed) {
  cv::RNG random(seed);
  cv::Mat drawing = cv::Mat::zeros(rows, cols, CV_8UC1);
  for (int i = 0; i < grains; ++i) {
    const cv::Point centre(random.uniform(0, cols), random.uniform(0, rows));
    const cv::Size axes(random.uniform(8, 90), random.uniform(8, 90));
    cv::ellipse(drawing, centre, axes, random.uniform(0.0, 180.0), 0.0, 360.0, cv::Scalar(255),
                cv::FILLED);
  }
  return drawing;
}

}  // namespace

// The regions, the distance map and the count of maxima on 2 and 3 threads equal those on
// one, bit for bit, for flood depths with and without the level sets.
TEST(Segmentation, WatershedDoesNotDependOnThreads) {
  const cv::Mat framed = Framed(RandomGrains(700, 900, 220, 7));
  for (const float depth : {-0.5f, 0.9f, 2.0f}) {
    cv::setNumThreads(1);
    const DigitalGradationCalcs::WatershedResult single =
        DigitalGradationCalcs::Watershed(framed, depth, EProgressReporter());
    ASSERT_GT(single.maximaCount, 100);
    for (const int threads : {2, 3}) {
      cv::setNumThreads(threads);
      DigitalGradationCalcs::WatershedWorkspace workspace;
      const DigitalGradationCalcs::WatershedResult result =
          DigitalGradationCalcs::Watershed(framed, depth, EProgressReporter(), workspace);
      EXPECT_TRUE(GradationTest::SameImages(result.regions, single.regions))
          << depth << " " << threads;
      EXPECT_TRUE(GradationTest::SameImages(result.distance, single.distance))
          << depth << " " << threads;
      EXPECT_EQ(result.maximaCount, single.maximaCount);
    }
  }
  cv::setNumThreads(-1);
}

namespace {

// Asks to cancel from the moment a status text starting with `trigger` is shown (position
// 0), or from the given progress report (a position or a step) after it; notes when.
class CancelFrom : public IPhotoProgress {
 public:
  CancelFrom(std::string trigger, int position)
      : m_trigger(std::move(trigger)), m_position(position) {}
  void SetRange(int, int) override {}
  void SetPosition(int) override { Report(); }
  void Step() override { Report(); }
  void ShowStatus(const std::string& text) override {
    m_seen = m_seen || text.rfind(m_trigger, 0) == 0;
    if (m_seen && m_position == 0 && !m_cancel) {
      Cancel();
    }
  }
  bool IsCancelRequested() const override { return m_cancel; }
  bool Cancelled() const { return m_cancel; }
  std::chrono::steady_clock::time_point requested;

 private:
  void Report() {
    if (m_seen && !m_cancel && ++m_reports == m_position) {
      Cancel();
    }
  }
  void Cancel() {
    m_cancel = true;
    requested = std::chrono::steady_clock::now();
  }
  std::string m_trigger;
  int m_position;
  int m_reports = 0;
  bool m_seen = false;
  bool m_cancel = false;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_TEST_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KORVANE_TEST_SANITIZED)
// The sanitizers slow the engine's own loops several times over.
constexpr double kStopLimitSeconds = 1.0;
#else
// What "Stop" in the photo setup dialog is allowed.
constexpr double kStopLimitSeconds = 0.2;
#endif

struct CancelPoint {
  const char* trigger;
  int position;
};

class WatershedCancel : public ::testing::TestWithParam<CancelPoint> {};

// The binary image of a full-size photograph (4000 x 3000), and work arrays that the
// cases share, as an analysis's runs share its buffers. A cancel ends the run before it
// allocates anything more, so whether the arrays were touched before does not change the
// time a cancel takes.
struct FullSizeWatershed {
  FullSizeWatershed() : framed(Framed(RandomGrains(3000, 4000, 3000, 11))) {}
  cv::Mat framed;
  DigitalGradationCalcs::WatershedWorkspace workspace;
};

// A cancel asked during each long part of the watershed of a full-size photograph's
// binary image ends it within the stop limit, with nothing kept.
TEST_P(WatershedCancel, EndsWithinTheStopLimit) {
  cv::setNumThreads(2);
  static FullSizeWatershed fullSize;
  CancelFrom sink(GetParam().trigger, GetParam().position);
  EProgressReporter progress;
  progress.Attach(&sink);
  const DigitalGradationCalcs::WatershedResult result =
      DigitalGradationCalcs::Watershed(fullSize.framed, 0.9f, progress, fullSize.workspace);
  const std::chrono::duration<double> latency = std::chrono::steady_clock::now() - sink.requested;
  cv::setNumThreads(-1);
  ASSERT_TRUE(sink.Cancelled());
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.regions.empty());
  EXPECT_TRUE(result.distance.empty());
  EXPECT_LT(latency.count(), kStopLimitSeconds);
}

INSTANTIATE_TEST_SUITE_P(LongParts, WatershedCancel,
                         ::testing::Values(CancelPoint{"Watershed: Distance Transform", 0},
                                           CancelPoint{"Create Offset Fate Path", 30},
                                           CancelPoint{"Watershed: Searching for False Maxima",
                                                       2}));

}  // namespace
