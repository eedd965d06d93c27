// An analysis whose particles cannot be the grains photographed keeps its result and says
// why it is doubtful.
#include "calcs/gradation/DoubtfulResult.h"

#include <gtest/gtest.h>

#include <string>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "core/KorvaneProject.h"

using DigitalGradationCalcs::AnalysisOutcome;
using DigitalGradationCalcs::DoubtfulResultWarning;
using DigitalGradationCalcs::EDigitalGradationCalc;

namespace {

constexpr int kSide = 640;
constexpr int kGrainsPerRow = 7;
constexpr double kPixelsPerInch = 100.0;

// 49 bright grains, 0.2 to 0.8 in across (20 to 80 px), each alone in its square of
// about 91 px on a dark background.
cv::Mat SeparatedGrains() {
  cv::Mat photo(kSide, kSide, CV_8UC3, cv::Scalar(35, 35, 35));
  const double cell = static_cast<double>(kSide) / kGrainsPerRow;
  for (int i = 0; i < kGrainsPerRow * kGrainsPerRow; ++i) {
    // Sizes in a shuffled order, so that neighbours differ.
    const double minor = 20.0 + 60.0 * ((i * 19) % 49) / 48.0;
    const cv::Point2f centre(static_cast<float>(cell * (i % kGrainsPerRow + 0.5)),
                             static_cast<float>(cell * (i / kGrainsPerRow + 0.5)));
    const cv::Size2f axes(static_cast<float>(minor), static_cast<float>(minor * 1.1));
    cv::ellipse(photo, cv::RotatedRect(centre, axes, static_cast<float>(i * 23 % 180)),
                cv::Scalar(215, 215, 215), cv::FILLED);
  }
  return photo;
}

EDigitalGradationCalc Analysed(int ballRadius) {
  EDigitalGradationCalc calc;
  EXPECT_TRUE(calc.SetPhotoImage(SeparatedGrains()));
  calc.m_scalePixelDistance = kPixelsPerInch;
  calc.SetScaleWorldDistance(1.0);
  calc.SetRollingBallRadius(ballRadius);
  EXPECT_TRUE(calc.ComputeData(DigitalGradationCalcs::RESULTS));
  return calc;
}

class DoubtfulResultTest : public ::testing::Test {
 protected:
  void SetUp() override { KorvaneProject::EKorvaneProject::ResetAll(); }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }
};

}  // namespace

TEST_F(DoubtfulResultTest, ABallSmallerThanTheGrainsIsNamed) {
  const EDigitalGradationCalc calc = Analysed(3);
  // The result is kept as found.
  EXPECT_GT(calc.GetGradationCurve().GetNumPoints(), 0);
  EXPECT_EQ(calc.DoubtfulResultWarning(),
            "The result is doubtful: the Background Subtraction Radius (3 px; shown when Advanced "
            "Controls is ticked) is smaller than the grains; "
            "particles larger than the photographed area were found. The only particle touches "
            "the edge of the analysed area; it is counted as found. The edge cuts them, or they "
            "are background left between the grains along it: check the crop (view \"Set "
            "Cropping Extents\") and the Background Subtraction Radius (3 px; shown when "
            "Advanced Controls is ticked).");
}

TEST_F(DoubtfulResultTest, ABallWiderThanTheGrainsFindsThemWithoutAWarning) {
  const EDigitalGradationCalc calc = Analysed(100);
  // Every grain is found; the watershed splits some of them, and no particle is larger
  // than the largest grain's long axis (0.88 in).
  const XYSeries::EXYSeries sizes = calc.GetGradationCurve();
  EXPECT_GE(sizes.GetNumPoints(), kGrainsPerRow * kGrainsPerRow);
  for (int i = 0; i < sizes.GetNumPoints(); ++i) {
    EXPECT_LE(sizes.GetYValue(i), 0.9) << i;
  }
  EXPECT_EQ(calc.DoubtfulResultWarning(), "");
}

TEST(DoubtfulResultWarningTest, SaysWhichSignWasSeen) {
  AnalysisOutcome outcome;
  outcome.largestSize = 6.5;
  outcome.areaWidth = 6.4;
  outcome.areaHeight = 4.8;
  outcome.foregroundFraction = 0.5;
  outcome.backgroundRadius = 3;
  EXPECT_EQ(DoubtfulResultWarning(outcome),
            "The result is doubtful: the Background Subtraction Radius (3 px; shown when Advanced "
            "Controls is ticked) is smaller than the grains; "
            "particles larger than the photographed area were found.");
  outcome.largestSize = 6.4;
  EXPECT_EQ(DoubtfulResultWarning(outcome), "");
  outcome.foregroundFraction = 0.98;
  EXPECT_EQ(DoubtfulResultWarning(outcome),
            "The result is doubtful: the Background Subtraction Radius (3 px; shown when Advanced "
            "Controls is ticked) is smaller than the grains; "
            "the particles cover nearly all of the photographed area.");
  // Without a scale the sizes say nothing of the area.
  outcome.foregroundFraction = -1.0;
  outcome.largestSize = 100.0;
  outcome.areaWidth = outcome.areaHeight = 0.0;
  EXPECT_EQ(DoubtfulResultWarning(outcome), "");
}
