// A photograph whose particles cut by the analysed area's edge move a reported size keeps its
// result and says so: how many they are, what share of the weight they hold, the sizes they
// move, and the controls that decide them. Drawn as the reference photographs are, bright
// grains of known size on a dark ground: twenty stones of 6 to 14 in in a frame of 120 by 90
// in, analysed with a background radius of 200 px, which leaves the ground between the stones
// and the frame's edges as pieces cut by the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/common/TestSupport.h"

using DigitalGradationCalcs::EDigitalGradationCalc;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr double kPixelsPerInch = 10.0;
constexpr int kBallRadius = 200;

struct Stone {
  cv::Point2f centre;  // px
  double minor;        // in
  double angle;        // degrees
};

// Twenty stones of 6 to 14 in, each whole inside the frame with room around it.
std::vector<Stone> TwentyStones() {
  std::vector<Stone> stones;
  for (int i = 0; i < 20; ++i) {
    const double minor = 6.0 + 8.0 * ((i * 7) % 20) / 19.0;
    stones.push_back({cv::Point2f(static_cast<float>(150 + 225 * (i % 5)),
                                  static_cast<float>(150 + 200 * (i / 5))),
                      minor, (i * 37) % 180 * 1.0});
  }
  return stones;
}

cv::Mat Photograph(const std::vector<Stone>& stones) {
  cv::Mat photo(kHeight, kWidth, CV_8UC3, cv::Scalar(35, 35, 35));
  for (const Stone& stone : stones) {
    const auto minor = static_cast<float>(stone.minor * kPixelsPerInch);
    cv::ellipse(photo,
                cv::RotatedRect(stone.centre, cv::Size2f(minor * 1.3f, minor),
                                static_cast<float>(stone.angle)),
                cv::Scalar(215, 215, 215), cv::FILLED);
  }
  return photo;
}

EDigitalGradationCalc Analysed(const cv::Mat& photo, double correctionFactor) {
  EDigitalGradationCalc calc;
  EXPECT_TRUE(calc.SetPhotoImage(photo));
  calc.m_scalePixelDistance = kWidth;
  calc.SetScaleWorldDistance(kWidth / kPixelsPerInch);
  calc.m_lineMoved = true;
  calc.SetRollingBallRadius(kBallRadius);
  calc.m_correctionFactor = correctionFactor;
  calc.m_weightContainer = true;
  calc.SetCountType(WolmanCountCalcs::ParticleCountCalcs::kPebbleCount);
  EXPECT_TRUE(calc.ComputeData(DigitalGradationCalcs::RESULTS));
  return calc;
}

// The count of the sizes that the test picks, weighed as the photograph's own.
EParticleCountCalcs CountOf(const EDigitalGradationCalc& calc, const std::vector<double>& sizes) {
  EParticleCountCalcs count;
  count.AddTransect();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    count.m_transects[0].AddPoint(static_cast<double>(i), sizes[i], "");
  }
  count.m_countType = calc.m_countType;
  count.m_correctionFactor = calc.m_correctionFactor;
  count.m_weightContainer = calc.m_weightContainer;
  EXPECT_TRUE(count.Compute(true));
  return count;
}

struct Split {
  std::vector<double> inside;
  std::vector<double> edge;
};

Split SizesBySide(const EDigitalGradationCalc& calc) {
  Split split;
  const XYSeries::EXYSeries sizes = calc.GetGradationCurve();
  for (int i = 0; i < sizes.GetNumPoints(); ++i) {
    const bool edge = std::find(calc.m_edgeParticles.begin(), calc.m_edgeParticles.end(), i) !=
                      calc.m_edgeParticles.end();
    (edge ? split.edge : split.inside).push_back(sizes.GetYValue(i));
  }
  return split;
}

std::string Inches(double value) {
  return TextHelpers::FixedToText(value, 4) + " in";
}

class EdgeParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override { KorvaneProject::EKorvaneProject::ResetAll(); }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }
};

}  // namespace

// The twenty stones, unweighted (correction factor 1.0) with a background radius of 200 px:
// along the frame's edges the ground between the stones and the edge is left as pieces, some
// larger than any stone. They are counted as found; the result says what they hold and move.
TEST_F(EdgeParticlesTest, PiecesAtTheEdgeThatMoveTheSizesAreNamed) {
  const std::vector<Stone> stones = TwentyStones();
  const EDigitalGradationCalc calc = Analysed(Photograph(stones), 1.0);
  // Every stone is found at its place, and none of them touches the edge.
  const XYSeries::EXYSeries sizes = calc.GetGradationCurve();
  ASSERT_EQ(static_cast<std::size_t>(sizes.GetNumPoints()), calc.m_ellipses.size());
  for (const Stone& stone : stones) {
    const auto found = std::find_if(calc.m_ellipses.begin(), calc.m_ellipses.end(),
                                    [&stone](const cv::RotatedRect& ellipse) {
                                      return cv::norm(ellipse.center - stone.centre) < 5.0;
                                    });
    ASSERT_NE(found, calc.m_ellipses.end()) << stone.centre;
    const int position = static_cast<int>(found - calc.m_ellipses.begin());
    // The ground left along the edges takes a rim of the stones nearest a corner.
    EXPECT_NEAR(sizes.GetYValue(position), stone.minor, 0.05 * stone.minor) << stone.centre;
    EXPECT_FALSE(
        std::binary_search(calc.m_edgeParticles.begin(), calc.m_edgeParticles.end(), position));
  }
  const Split split = SizesBySide(calc);
  ASSERT_FALSE(split.edge.empty());
  // A piece at the edge is larger than any stone drawn (its long axis 18.2 in), and counted.
  EXPECT_GT(*std::max_element(split.edge.begin(), split.edge.end()), 14.0 * 1.3);
  std::vector<double> every = split.inside;
  every.insert(every.end(), split.edge.begin(), split.edge.end());
  const EParticleCountCalcs all = CountOf(calc, every);
  const EParticleCountCalcs inside = CountOf(calc, split.inside);
  EXPECT_GT(all.m_d100, 14.0 * 1.3);
  // Their share of the weight, each particle weighing its size to the factor's power (1.0).
  double edgeWeight = 0.0;
  double weight = 0.0;
  for (const double size : split.edge) {
    edgeWeight += size;
  }
  for (const double size : every) {
    weight += size;
  }
  const std::string share =
      TextHelpers::IntToText(static_cast<int>(std::lround(100.0 * edgeWeight / weight)));
  const std::string warning = calc.DoubtfulResultWarning();
  EXPECT_EQ(warning.rfind("The result is doubtful: " +
                              TextHelpers::IntToText(static_cast<int>(split.edge.size())) +
                              " of the " + TextHelpers::IntToText(static_cast<int>(every.size())) +
                              " particles touch the edge of the analysed area and hold " + share +
                              " % of the weight; they are counted as found, and without them "
                              "this photograph's sizes would be ",
                          0),
            0U)
      << warning;
  EXPECT_NE(warning.find("D100 " + Inches(inside.m_d100) + ", not " + Inches(all.m_d100)),
            std::string::npos)
      << warning;
  EXPECT_NE(warning.find("check the crop (view \"Set Cropping Extents\") and the Background "
                         "Subtraction Radius (200 px; shown when Advanced Controls is ticked)."),
            std::string::npos)
      << warning;
}

// A photograph read with its sizes and the positions of those at the edge: twenty stones of 6
// to 14 in and two particles at the edge. Two pebbles of 1 in there move no reported size and
// leave the result as it is, weighed or not; two pieces of 40 in move D50, D85 and D100.
namespace {

struct StoredCase {
  const char* name;
  double edgeSize;  // in
  double correctionFactor;
  const char* warning;
};

class StoredEdgeParticlesTest : public EdgeParticlesTest,
                                public ::testing::WithParamInterface<StoredCase> {};

EDigitalGradationCalc StoredPhotograph(double edgeSize, double correctionFactor) {
  std::string block =
      "LINEMOVED 1\nSCALEWORLDDISTANCE 120\nSCALEPIXELDISTANCE 1200\nTRANSECT\n"
      "XSERIES 22\n";
  for (int i = 0; i < 22; ++i) {
    block += TextHelpers::IntToText(i) + "\n";
  }
  block += "YSERIES 22\n";
  for (int i = 0; i < 20; ++i) {
    block += TextHelpers::FixedToText(6.0 + 8.0 * i / 19.0, 6) + "\n";
  }
  block += TextHelpers::FixedToText(edgeSize, 6) + "\n" + TextHelpers::FixedToText(edgeSize, 6) +
           "\nENDXYSERIES\nEDGEPARTICLES 20 21\nENDDIGITALGRADATIONCALC\n";
  EDigitalGradationCalc::SetLoadPhotosOnRead(false);
  EDigitalGradationCalc calc;
  TestSupport::ScratchFile file(block);
  EXPECT_TRUE(calc.ReadFromFile(file.get()));
  EDigitalGradationCalc::SetLoadPhotosOnRead(true);
  calc.m_correctionFactor = correctionFactor;
  calc.m_weightContainer = true;
  calc.SetCountType(WolmanCountCalcs::ParticleCountCalcs::kPebbleCount);
  return calc;
}

}  // namespace

TEST_P(StoredEdgeParticlesTest, MoveAReportedSizeOrRaiseNoDoubt) {
  const StoredCase& c = GetParam();
  const EDigitalGradationCalc calc = StoredPhotograph(c.edgeSize, c.correctionFactor);
  ASSERT_EQ(calc.GetGradationCurve().GetNumPoints(), 22);
  EXPECT_EQ(calc.m_edgeParticles, (std::vector<int>{20, 21}));
  EXPECT_EQ(calc.DoubtfulResultWarning(), c.warning);
}

// By hand: the stones' sizes sum to 200 in ((6 + 14) x 10), the pieces' to 80 in, 29 % of 280;
// the pebbles hold 2 of 202 in (1 %), and to the power 2.5 less still, so that what they move
// (D5, through the classes counted from the smallest size) is the classing, not the sizes. The
// pebble count's classes run from 6 in by 2^0.5: D100 is the bound above the largest size,
// 12 x 2^0.5 = 16.9706 in without the pieces and 6 x 8 = 48 in with them.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredEdgeParticlesTest,
    ::testing::Values(
        StoredCase{"PebblesUnweighted", 1.0, 1.0, ""}, StoredCase{"PebblesWeighted", 1.0, 2.5, ""},
        StoredCase{"Pieces", 40.0, 1.0,
                   "The result is doubtful: 2 of the 22 particles touch the edge of the analysed "
                   "area and hold 29 % of the weight; they are counted as found, and without them "
                   "this photograph's sizes would be D50 10.8284 in, not 12.8284 in, D85 14.8403 "
                   "in, not 40.2676 in and D100 16.9706 in, not 48.0000 in. The edge cuts them, "
                   "or they are background left between the grains along it: check the crop "
                   "(view \"Set Cropping Extents\") and the Background Subtraction Radius (3 px; "
                   "shown when Advanced Controls is ticked)."}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// What touches the edge is saved with the sizes and read back, so that a project read again,
// whose photographs are not analysed again, says the same; the set weighs the sizes as it
// does its own count.
TEST_F(EdgeParticlesTest, TheEdgeParticlesAreSavedAndReadBack) {
  const EDigitalGradationCalc calc = Analysed(Photograph(TwentyStones()), 1.0);
  ASSERT_FALSE(calc.m_edgeParticles.empty());
  TestSupport::ScratchFile file;
  ASSERT_TRUE(calc.WriteToFile(file.get()));
  const std::string text = file.Contents();
  std::string positions;
  for (const int position : calc.m_edgeParticles) {
    positions += (positions.empty() ? "" : " ") + TextHelpers::IntToText(position);
  }
  EXPECT_NE(text.find("\nEDGEPARTICLES        " + positions + "\n"), std::string::npos);
  EDigitalGradationCalc::SetLoadPhotosOnRead(false);
  EDigitalGradationCalc read;
  TestSupport::ScratchFile stored(text.substr(text.find("DIGITALGRADATIONCALC\n") + 21));
  ASSERT_TRUE(read.ReadFromFile(stored.get()));
  EDigitalGradationCalc::SetLoadPhotosOnRead(true);
  EXPECT_EQ(read.m_edgeParticles, calc.m_edgeParticles);
  EXPECT_EQ(read.DoubtfulResultWarning(), calc.DoubtfulResultWarning());
  TestSupport::ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);

  DigitalGradationCalcs::EDigitalGradationMainCalc set;
  set.m_correctionFactor = 1.0;
  set.m_countType = calc.m_countType;
  set.SetGradation(0, read);
  EXPECT_EQ(set.PhotoDoubt(0), calc.DoubtfulResultWarning());
}
