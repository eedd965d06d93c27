// The synthetic grain photographs of the reference case: the generator keeps what its
// settings promise, and the lighting gradient defeats a global threshold unless the
// background is subtracted first, so that the reference case really tests that step.
#include "verification/ReferenceGrainPhotos.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/RollingBall.h"
#include "tests/common/TestSupport.h"
#include "verification/StoredReferencePhotos.h"

using namespace GrainPhotos;

namespace {

struct Classification {
  int missedGrains = 0;         // grains with less than half their pixels set
  double intersticesSet = 0.0;  // fraction of the interstice pixels set
};

// How a binary image (the photograph's size, 255 = particle) covers the drawn grains.
Classification Classify(const GrainPhotoGenerator& generator, const cv::Mat& binary) {
  const cv::Mat grains = generator.GrainMask();
  cv::Mat labels;
  const int pieces = cv::connectedComponents(grains, labels, 8, CV_32S);
  std::vector<int> area(static_cast<std::size_t>(pieces), 0);
  std::vector<int> set(static_cast<std::size_t>(pieces), 0);
  for (int r = 0; r < labels.rows; ++r) {
    for (int c = 0; c < labels.cols; ++c) {
      const auto label = static_cast<std::size_t>(labels.at<int>(r, c));
      ++area[label];
      set[label] += binary.at<unsigned char>(r, c) != 0 ? 1 : 0;
    }
  }
  Classification result;
  for (std::size_t label = 1; label < area.size(); ++label) {
    result.missedGrains += 2 * set[label] < area[label] ? 1 : 0;
  }
  result.intersticesSet = static_cast<double>(set[0]) / area[0];
  return result;
}

}  // namespace

TEST(GrainPhoto, SameSettingsGiveTheSamePhotograph) {
  const GrainPhotoSettings settings = ReferencePhotoA().settings;
  const GrainPhotoGenerator first(settings);
  const GrainPhotoGenerator second(settings);
  EXPECT_EQ(first.SortedMinorAxes(), second.SortedMinorAxes());
  EXPECT_EQ(cv::norm(first.Render(), second.Render(), cv::NORM_INF), 0.0);
  GrainPhotoSettings otherSeed = settings;
  ++otherSeed.seed;
  EXPECT_NE(GrainPhotoGenerator(otherSeed).SortedMinorAxes(), first.SortedMinorAxes());
}

// The verification run writes the photograph the build stored; it must be, byte for byte,
// the one its settings draw now, or the run would check an outdated photograph.
TEST(GrainPhoto, TheStoredQuickPhotographIsTheOneItsSettingsDraw) {
  const ReferencePhoto stored = StoredQuickReferencePhoto();
  const ReferencePhoto drawn = QuickReferencePhoto();
  ASSERT_TRUE(drawn.storedFile.empty());
  EXPECT_EQ(stored.fileName, drawn.fileName);
  EXPECT_EQ(SortedSizes(stored), SortedSizes(drawn));
  const TestSupport::TempDir folder;
  ASSERT_TRUE(WriteReferencePhoto(drawn, folder.File("drawn.jpg")));
  ASSERT_TRUE(WriteReferencePhoto(stored, folder.File("stored.jpg")));
  const std::string drawnFile = TestSupport::ReadWholeFile(folder.File("drawn.jpg"));
  ASSERT_FALSE(drawnFile.empty());
  EXPECT_TRUE(drawnFile == stored.storedFile);
  EXPECT_TRUE(TestSupport::ReadWholeFile(folder.File("stored.jpg")) == drawnFile);
}

TEST(GrainPhoto, GrainsKeepTheirSettings) {
  for (const ReferencePhoto& photo :
       {ReferencePhotoA(), ReferencePhotoB(), QuickReferencePhoto()}) {
    const GrainPhotoSettings& settings = photo.settings;
    const GrainPhotoGenerator generator(settings);
    for (const Grain& grain : generator.Grains()) {
      EXPECT_GE(grain.minorAxis, settings.smallestMinorAxis);
      EXPECT_LE(grain.minorAxis, settings.largestMinorAxis);
      EXPECT_GE(grain.majorAxis, grain.minorAxis);
      for (const std::pair<double, double>& forbidden : settings.forbiddenMinorAxes) {
        EXPECT_FALSE(grain.minorAxis >= forbidden.first && grain.minorAxis <= forbidden.second)
            << grain.minorAxis;
      }
    }
    // No two grains touch, and none touches the edge.
    const cv::Mat mask = generator.GrainMask();
    cv::Mat labels;
    EXPECT_EQ(cv::connectedComponents(mask, labels, 8) - 1,
              static_cast<int>(generator.Grains().size()));
    EXPECT_EQ(cv::countNonZero(mask.row(0)) + cv::countNonZero(mask.row(mask.rows - 1)) +
                  cv::countNonZero(mask.col(0)) + cv::countNonZero(mask.col(mask.cols - 1)),
              0);
    // A grain reaches into every corner square.
    const int reach = static_cast<int>(settings.cornerReach);
    for (const cv::Point corner :
         {cv::Point(0, 0), cv::Point(mask.cols - reach, 0), cv::Point(0, mask.rows - reach),
          cv::Point(mask.cols - reach, mask.rows - reach)}) {
      EXPECT_GT(cv::countNonZero(mask(cv::Rect(corner, cv::Size(reach, reach)))), 0) << corner;
    }
  }
}

// The background ball of the reference cases must not sink into any opening between the
// grains of the analysed image, or the background would take part of a grain's tone.
TEST(GrainPhoto, ReferenceBallIsWiderThanEveryOpening) {
  DigitalGradationCalcs::RollingBall ball(kReferenceBallRadius);
  ball.Build(kReferenceBallRadius, 5);
  const double ballWidth = ball.GetWidth() * ball.GetShrinkFactor();
  for (const ReferencePhoto& photo :
       {ReferencePhotoA(), ReferencePhotoB(), QuickReferencePhoto()}) {
    const double opening =
        GrainPhotoGenerator(photo.settings).WidestOpening() * photo.resizePercentage / 100.0;
    EXPECT_LT(opening, ballWidth) << photo.fileName;
  }
}

TEST(GrainPhoto, GlobalThresholdWithoutBackgroundSubtractionMissesGrains) {
  const ReferencePhoto photo = ReferencePhotoA();
  const GrainPhotoGenerator generator(photo.settings);
  const cv::Mat colour = generator.Render();
  const int grains = static_cast<int>(generator.Grains().size());

  // Otsu's level of the grey photograph as it is: the grains on the dark side fall
  // below it, and the interstices on the bright side rise above it.
  cv::Mat grey;
  cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
  cv::Mat global;
  cv::threshold(grey, global, 0.0, 255.0, cv::THRESH_BINARY | cv::THRESH_OTSU);
  const Classification withoutSubtraction = Classify(generator, global);
  // (17 of 78 grains are missed, and 12 % of the interstices join grains.)
  EXPECT_GE(8 * withoutSubtraction.missedGrains, grains);
  EXPECT_GT(withoutSubtraction.intersticesSet, 0.05);

  // The analysis's own threshold after the background subtraction finds every grain.
  DigitalGradationCalcs::EDigitalGradationCalc calc;
  ASSERT_TRUE(calc.SetPhotoImage(colour));
  calc.SetRollingBallRadius(kReferenceBallRadius);
  ASSERT_TRUE(calc.ComputeData(DigitalGradationCalcs::THRESHOLDED));
  const cv::Mat framed = calc.GetStageImage(DigitalGradationCalcs::THRESHOLDED);
  const Classification withSubtraction =
      Classify(generator, framed(cv::Rect(1, 1, colour.cols, colour.rows)));
  EXPECT_EQ(withSubtraction.missedGrains, 0);
  EXPECT_LT(withSubtraction.intersticesSet, 0.01);
}
