// "Recompute" computes every photograph it can: one whose file is missing keeps the
// results it had, one without a scale is left out, and the message names each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using DigitalGradationCalcs::EDigitalGradationCalc;
using DigitalGradationCalcs::EDigitalGradationMainCalc;

namespace {

// Bright discs of the given diameters (px) in a row on a dark background.
cv::Mat Discs(int first, int second) {
  cv::Mat photo(120, 240, CV_8UC3, cv::Scalar(30, 30, 30));
  cv::circle(photo, {60, 60}, first / 2, cv::Scalar(220, 220, 220), cv::FILLED);
  cv::circle(photo, {170, 60}, second / 2, cv::Scalar(220, 220, 220), cv::FILLED);
  return photo;
}

std::vector<double> Sizes(const EDigitalGradationCalc& analysis) {
  const XYSeries::EXYSeries series = analysis.GetGradationCurve();
  std::vector<double> sizes(static_cast<std::size_t>(series.GetYSize()));
  series.GetYValues(sizes);
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

class RecomputeAllPhotographsTest : public ::testing::Test {
 protected:
  void SetUp() override { KorvaneProject::EKorvaneProject::ResetAll(); }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }

  // A set of photographs of two discs each, every one set up (its scale line drawn and
  // given 10 in for 100 pixels) and computed.
  void ComputedSet(EDigitalGradationMainCalc& set, int count) {
    set.SetNumberOfGradations(count);
    for (int i = 0; i < count; ++i) {
      const std::string path = m_dir.File("photo" + std::to_string(i + 1) + ".png");
      ASSERT_TRUE(cv::imwrite(path, Discs(40, 60)));
      set.SetPhotoFileName(i, path);
      EDigitalGradationCalc& analysis = set.GetGradation(i);
      ASSERT_TRUE(analysis.SetPhoto(path, true));
      analysis.m_scalePixelDistance = 100.0;
      analysis.SetScaleWorldDistance(10.0);
      analysis.m_lineMoved = true;
      analysis.SetRollingBallRadius(100);
    }
    ASSERT_TRUE(set.ComputeAllGradations());
  }

  TestSupport::TempDir m_dir;
};

}  // namespace

TEST_F(RecomputeAllPhotographsTest, AMissingPhotographKeepsItsResultsAndIsNamed) {
  EDigitalGradationMainCalc set;
  ComputedSet(set, 3);
  std::vector<std::vector<double>> before;
  for (int i = 0; i < 3; ++i) {
    before.push_back(Sizes(set.GetGradation(i)));
    ASSERT_FALSE(before.back().empty()) << i;
  }
  // The first and third photographs change; the second's file goes.
  for (const int i : {0, 2}) {
    ASSERT_TRUE(cv::imwrite(set.GetPhotoFileName(i), Discs(30, 50)));
  }
  ASSERT_TRUE(std::filesystem::remove(set.GetPhotoFileName(1)));

  EXPECT_FALSE(set.ComputeAllGradations());
  for (const int i : {0, 2}) {
    const std::vector<double> sizes = Sizes(set.GetGradation(i));
    ASSERT_FALSE(sizes.empty()) << i;
    EXPECT_NE(sizes, before[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(set.WasNotComputed(i));
  }
  EXPECT_EQ(Sizes(set.GetGradation(1)), before[1]);
  EXPECT_TRUE(set.WasNotComputed(1));
  // The pooled count holds all three photographs' sizes.
  EXPECT_EQ(set.GetParticleCount().m_transects.size(), 3u);
  EXPECT_EQ(set.NotComputedMessage(), "These photographs could not be computed:\nPhotograph 2, " +
                                          set.GetPhotoFileName(1) +
                                          ": its previous results were used.");
}

// A photograph whose scale line was never drawn is "Not Setup": the sizes it holds (an old
// file's) are no sizes of it, so "Recompute" leaves it as it is, the combined gradation
// holds the other photograph alone, and the message says why.
TEST_F(RecomputeAllPhotographsTest, APhotographWithoutAScaleIsNeitherComputedNorPooled) {
  EDigitalGradationMainCalc set;
  ComputedSet(set, 2);
  const std::vector<double> first = Sizes(set.GetGradation(0));
  const std::vector<double> held = Sizes(set.GetGradation(1));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(held.size(), 2u);
  set.GetGradation(1).m_lineMoved = false;
  ASSERT_FALSE(set.GetGradation(1).IsSetUp());
  // A computation of the changed file would change its sizes.
  ASSERT_TRUE(cv::imwrite(set.GetPhotoFileName(1), Discs(30, 50)));

  ASSERT_TRUE(set.ComputeData());
  ASSERT_EQ(set.GetParticleCount().m_transects.size(), 1u);
  EXPECT_EQ(set.GetParticleCount().m_transects[0].GetNumPoints(), 2);

  EXPECT_FALSE(set.ComputeAllGradations());
  EXPECT_EQ(Sizes(set.GetGradation(1)), held);
  EXPECT_TRUE(set.WasNotComputed(1));
  EXPECT_FALSE(set.WasNotComputed(0));
  EXPECT_EQ(Sizes(set.GetGradation(0)), first);
  ASSERT_EQ(set.GetParticleCount().m_transects.size(), 1u);
  EXPECT_EQ(set.GetParticleCount().m_transects[0].GetNumPoints(), 2);
  EXPECT_EQ(set.NotComputedMessage(),
            "These photographs could not be computed:\nPhotograph 2, " + set.GetPhotoFileName(1) +
                ": it is not set up (it has no scale), so it is not in the combined gradation.");
}
