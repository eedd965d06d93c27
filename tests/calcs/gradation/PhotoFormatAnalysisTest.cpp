// One photograph saved in every format the photo reader reads gives the same analysis:
// the lossless formats the same sizes to the bit, JPEG at quality 100 within the
// reference case's size tolerance. None of them is a doubtful result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/common/TestSupport.h"
#include "verification/ReferenceGrainPhotos.h"

using DigitalGradationCalcs::EDigitalGradationCalc;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace {

// One way of saving the photograph. The extension makes cv::imwrite choose the encoder, and the
// parameters are its flag and value pairs, empty for the defaults. The name becomes part of the
// test's name, so it must be unique and free of spaces and punctuation.
struct FormatCase {
  const char* name;
  const char* extension;
  std::vector<int> parameters;
  bool lossless;
};

// The sizes found in the photograph as read from the file (in), ascending.
std::vector<double> AnalysedSizes(const std::string& path, const GrainPhotos::ReferencePhoto& photo,
                                  std::string& warning) {
  EDigitalGradationCalc calc;
  // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
  // returns void.
  EXPECT_TRUE(calc.SetPhoto(path, true)) << path;
  // Every setting comes from the reference photo and none from the file, so two calls can differ
  // only through the pixels that were read.
  calc.SetRollingBallRadius(GrainPhotos::kReferenceBallRadius);
  calc.m_scalePixelDistance = photo.scalePixelDistance;
  calc.SetScaleWorldDistance(photo.scaleWorldDistance);
  calc.SetAutoResize(photo.autoResize);
  calc.Resize(photo.resizePercentage);
  EXPECT_TRUE(calc.ComputeData(DigitalGradationCalcs::RESULTS)) << path;
  warning = calc.DoubtfulResultWarning();
  const XYSeries::EXYSeries series = calc.GetGradationCurve();
  std::vector<double> sizes(static_cast<std::size_t>(series.GetYSize()));
  series.GetYValues(sizes);
  // Sorting pairs the sizes of two analyses by rank, whatever order the particles were found in.
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// Puts all the sizes into one transect of a count of kind 1, whose class bounds are repeated
// products of the square root of 2, so that two analyses can be compared by class counts and
// D-values too.
EParticleCountCalcs CountOfSizes(const std::vector<double>& sizes) {
  EParticleCountCalcs count = GradationTest::CountOf(1, {sizes});
  count.Compute(true);
  return count;
}

// Runs once for each format, with the project's shared state reset before and after, so that no
// format sees what another left behind.
class PhotoFormatAnalysisTest : public ::testing::TestWithParam<FormatCase> {
 protected:
  void SetUp() override { KorvaneProject::EKorvaneProject::ResetAll(); }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }
};

TEST_P(PhotoFormatAnalysisTest, GivesThePngPhotographsCountsAndSizes) {
  const GrainPhotos::ReferencePhoto photo = GrainPhotos::QuickReferencePhoto();
  // Rendered once and written twice, so both files start from identical pixels.
  const cv::Mat pixels = GrainPhotos::GrainPhotoGenerator(photo.settings).Render();
  const TestSupport::TempDir folder;
  const std::string pngPath = folder.File("grains.png");
  const std::string path = folder.File(std::string("grains") + GetParam().extension);
  ASSERT_TRUE(cv::imwrite(pngPath, pixels));
  ASSERT_TRUE(cv::imwrite(path, pixels, GetParam().parameters));

  std::string pngWarning;
  std::string warning;
  const std::vector<double> expected = AnalysedSizes(pngPath, photo, pngWarning);
  const std::vector<double> sizes = AnalysedSizes(path, photo, warning);
  EXPECT_EQ(pngWarning, "");
  EXPECT_EQ(warning, "");
  // The number of grains drawn is known, which catches an analysis that goes wrong in the same way
  // for both files. The equal lengths also let one index serve both lists in the loop below.
  ASSERT_EQ(sizes.size(), GrainPhotos::SortedSizes(photo).size());
  ASSERT_EQ(sizes.size(), expected.size());
  const EParticleCountCalcs count = CountOfSizes(sizes);
  const EParticleCountCalcs expectedCount = CountOfSizes(expected);
  if (GetParam().lossless) {
    // Exact equality of doubles is intended: a lossless file decodes to the same pixels, and the
    // same arithmetic on them gives the same bits.
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(count.m_categoryCounts, expectedCount.m_categoryCounts);
    EXPECT_EQ(count.m_d50, expectedCount.m_d50);
    EXPECT_EQ(count.m_d100, expectedCount.m_d100);
    return;
  }
  // JPEG: each size within 2 pixels of the analysed image, and so the D-values.
  const double tolerance = photo.SizeTolerance();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_NEAR(sizes[i], expected[i], tolerance) << i;
  }
  for (const auto dValue :
       {&EParticleCountCalcs::m_d5, &EParticleCountCalcs::m_d15, &EParticleCountCalcs::m_d50,
        &EParticleCountCalcs::m_d85, &EParticleCountCalcs::m_d100}) {
    EXPECT_NEAR(count.*dValue, expectedCount.*dValue, tolerance);
  }
}

// The three TIFF cases share an extension and differ only in the compression value. JPEG stays
// lossy even at quality 100, hence its false. The last argument names each test after its case
// instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Formats, PhotoFormatAnalysisTest,
    ::testing::Values(
        FormatCase{"Jpeg", ".jpg", {cv::IMWRITE_JPEG_QUALITY, 100}, false},
        FormatCase{"TiffUncompressed", ".tif", {cv::IMWRITE_TIFF_COMPRESSION, 1}, true},
        FormatCase{"TiffLzw", ".tif", {cv::IMWRITE_TIFF_COMPRESSION, 5}, true},
        FormatCase{"TiffDeflate", ".tif", {cv::IMWRITE_TIFF_COMPRESSION, 32946}, true},
        FormatCase{"Bmp", ".bmp", {}, true}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

}  // namespace
