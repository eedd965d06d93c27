/*
 * Checks the path from a photograph of grains to a list of grain sizes, mostly on pictures drawn
 * with known dimensions. A test draws a picture, saves it in a temporary folder, loads it into an
 * analysis and calls ComputeData with the number of steps that should be complete; the stage count
 * then tells how far the results stand. Setters lower that count so that the affected steps run
 * again, and progress sinks record status texts or ask to cancel. The later tests read and write
 * the analysis as a text block and compare settings, notes and the rewritten text. The project is
 * shared state, so it is reset around each test.
 */
#include "calcs/gradation/DigitalGradationCalc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/gradation/SameImages.h"
#include "tests/common/RandomRealCards.h"
#include "tests/common/TestSupport.h"

using DigitalGradationCalcs::EDigitalGradationCalc;
using DigitalGradationCalcs::IPhotoProgress;

namespace {

// Keeps the status texts in the order shown and ignores the progress numbers. It leaves
// IsCancelRequested to the base class, under which a run goes through to its end.
class StatusRecorder : public IPhotoProgress {
 public:
  void SetRange(int, int) override {}
  void SetPosition(int) override {}
  void Step() override {}
  void ShowStatus(const std::string& text) override { texts.push_back(text); }
  // Matches a whole text, not a part of one, so callers must give the status exactly as shown.
  bool Saw(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  std::vector<std::string> texts;
};

// Bright grains 160 pixels long of the given minor axes (pixels), side by side with
// dark gaps of 6 pixels, inside a bright frame 10 pixels wide: the frame keeps the ball
// from rising over dark ground at the photograph's edge.
constexpr int kGrainLength = 160;
constexpr int kFrame = 10;
constexpr int kGap = 6;

// For minor axes of 40, 60 and 80 the width is 26 + 46 + 66 + 86 = 224 pixels and the height 2 *
// 16 + 160 = 192.
cv::Mat GrainPhoto(const std::vector<int>& minorAxes) {
  int width = 2 * kFrame + kGap;
  for (const int axis : minorAxes) {
    width += axis + kGap;
  }
  const int height = 2 * (kFrame + kGap) + kGrainLength;
  const cv::Scalar bright(210, 210, 210);
  cv::Mat photo(height, width, CV_8UC3, bright);
  // Darkens the inside only, which leaves the outer 10 pixels as the bright frame.
  photo(cv::Rect(kFrame, kFrame, width - 2 * kFrame, height - 2 * kFrame))
      .setTo(cv::Scalar(30, 30, 30));
  int x = kFrame + kGap;
  for (const int axis : minorAxes) {
    // OpenCV takes half axes here. The integer halving is exact for even axes, which is what the
    // tests pass; an odd one would be drawn a pixel narrower.
    cv::ellipse(photo, cv::Point(x + axis / 2, height / 2), cv::Size(axis / 2, kGrainLength / 2),
                0.0, 0.0, 360.0, bright, cv::FILLED);
    // The same step as in the width sum, so the last gap ends at the frame: for 40, 60 and 80, x
    // goes from 16 to 214 = 224 - 10.
    x += axis + kGap;
  }
  return photo;
}

// Relative photograph paths resolve against the project's folder, so a project path left by one
// test could change the next; hence the reset on both sides.
class DigitalGradationTest : public ::testing::Test {
 protected:
  void SetUp() override { KorvaneProject::EKorvaneProject::ResetAll(); }
  void TearDown() override { KorvaneProject::EKorvaneProject::ResetAll(); }

  // The extension in the name chooses the file format. The drawn pictures go out as PNG, which is
  // lossless, so the grey levels reach the analysis unchanged.
  std::string Save(const std::string& name, const cv::Mat& image) {
    const std::string path = m_dir.File(name);
    EXPECT_TRUE(cv::imwrite(path, image));
    return path;
  }

  // An analysis of the photograph with a scale of 0.1 in per pixel, and a ball wider
  // than the photograph, so that all of the dark ground between the grains stays dark.
  EDigitalGradationCalc Scaled(const std::string& path) {
    EDigitalGradationCalc calc;
    EXPECT_TRUE(calc.SetPhoto(path, true));
    // A line of 100 pixels stands for 10 in, which gives the 0.1 in per pixel that the expected
    // sizes are worked out with.
    calc.m_scalePixelDistance = 100.0;
    calc.SetScaleWorldDistance(10.0);
    calc.SetRollingBallRadius(200);
    return calc;
  }

  // GoogleTest builds a new fixture for each test, so tests can reuse a name such as grains.png
  // without meeting each other's files.
  TestSupport::TempDir m_dir;
};

// Sorted, so that callers can compare sizes without relying on the order in which the grains were
// found. An empty curve gives an empty vector.
std::vector<double> Sizes(const EDigitalGradationCalc& calc) {
  const XYSeries::EXYSeries series = calc.GetGradationCurve();
  std::vector<double> sizes(static_cast<std::size_t>(series.GetYSize()));
  series.GetYValues(sizes);
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

}  // namespace

TEST_F(DigitalGradationTest, GrainsBecomeSizes) {
  EDigitalGradationCalc calc = Scaled(Save("grains.png", GrainPhoto({40, 60, 80})));
  TestSupport::MessageCollector messages;
  // The argument is a number of steps, not the index of one: 11 runs steps 0 to 10 and leaves the
  // stage count at 11.
  ASSERT_TRUE(calc.ComputeData(11));
  EXPECT_EQ(calc.GetStageCount(), 11);
  // Each grain once, within 2 pixels of its drawn minor axis at 0.1 in per pixel; the
  // frame's pieces lie outside these sizes.
  std::vector<double> grains;
  for (const double size : Sizes(calc)) {
    // The drawn grains measure 4, 6 and 8 in, so this window takes them in with room for the
    // tolerance and shuts out the pieces of the frame.
    if (size > 3.0 && size < 9.0) {
      grains.push_back(size);
    }
  }
  ASSERT_EQ(grains.size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    // Gives 4, 6 and 8 in for i = 0, 1 and 2; the tolerance of 0.2 in is 2 pixels.
    EXPECT_NEAR(grains[i], 0.1 * (40 + 20 * static_cast<double>(i)), 0.2) << i;
  }
  // 10 in / 100 pixels = 0.1: the field holds inches per pixel, whatever its name suggests.
  EXPECT_NEAR(calc.m_pixelsPerInchX, 0.1, 1e-12);
  EXPECT_TRUE(messages.Messages().empty());
  const XYSeries::EXYSeries series = calc.GetGradationCurve();
  EXPECT_EQ(series.GetXValue(2), 2.0);
}

TEST_F(DigitalGradationTest, ResultsViewShowsTheCountOfThePhotograph) {
  EDigitalGradationCalc calc = Scaled(Save("grains.png", GrainPhoto({40, 60})));
  calc.SetCountType(1);
  calc.m_correctionFactor = 0.123456789;
  calc.m_weightContainer = false;
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs shown;
  int calls = 0;
  // The hook is handed the count when the results view is asked for. It copies the count, so the
  // checks below can look at it after the call has returned.
  DigitalGradationCalcs::SetResultsViewHook(
      [&](const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count) {
        shown = count;
        ++calls;
      });
  // Nothing was computed before this call, so the view itself has to bring the steps up to date
  // before it shows the count.
  const cv::Mat view = calc.GetViewImage(DigitalGradationCalcs::RESULTS);
  // The hook refers to this test's local variables but is not tied to their lifetime, so it is
  // removed before they go; it also keeps the later view from counting as a second call.
  DigitalGradationCalcs::SetResultsViewHook(nullptr);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(shown.m_transects.size(), 1u);
  const XYSeries::EXYSeries& transect = shown.m_transects.front();
  std::string name(static_cast<std::size_t>(transect.GetNameLength()), ' ');
  transect.GetName(name);
  // The transect carries the file's name without its folder, although the photograph was given by
  // its full path.
  EXPECT_EQ(name, "grains.png");
  // The transect is the photograph's size series: each grain within 2 pixels of its
  // drawn minor axis at 0.1 in per pixel, beside the frame's pieces.
  const XYSeries::EXYSeries curve = calc.GetGradationCurve();
  ASSERT_EQ(transect.GetYSize(), curve.GetYSize());
  std::vector<double> grains;
  for (int i = 0; i < transect.GetYSize(); ++i) {
    EXPECT_EQ(transect.GetYValue(i), curve.GetYValue(i)) << i;
    if (transect.GetYValue(i) > 3.0 && transect.GetYValue(i) < 9.0) {
      grains.push_back(transect.GetYValue(i));
    }
  }
  std::sort(grains.begin(), grains.end());
  ASSERT_EQ(grains.size(), 2u);
  EXPECT_NEAR(grains[0], 4.0, 0.2);
  EXPECT_NEAR(grains[1], 6.0, 0.2);
  EXPECT_EQ(shown.m_countType, 1);
  EXPECT_EQ(shown.m_correctionFactor, 0.123456789);
  EXPECT_FALSE(shown.m_weightContainer);
  // Equal data pointers mean that the results view is the ellipse image itself, sharing its
  // pixels, and not a copy that looks the same.
  EXPECT_EQ(view.data, calc.GetStageImage(DigitalGradationCalcs::SHAPE_ELLIPSES).data);
  // Without a hook nothing is shown, and the view is the same.
  EXPECT_EQ(calc.GetViewImage(DigitalGradationCalcs::RESULTS).size(), view.size());
}

// Asks to cancel from its query of the given number on (the first query is number 0).
class CancellingSink : public StatusRecorder {
 public:
  explicit CancellingSink(int query) : m_query(query) {}
  // The post-increment compares the number of this query and then counts it: with 5, queries 0 to
  // 4 answer no and the sixth and later ones answer yes.
  bool IsCancelRequested() const override { return m_queries++ >= m_query; }

 private:
  int m_query;
  // Mutable because the query is const in the interface, yet each one has to be counted.
  mutable int m_queries = 0;
};

TEST_F(DigitalGradationTest, CancelStopsBeforeTheNextStep) {
  EDigitalGradationCalc calc = Scaled(Save("grains.png", GrainPhoto({40, 60})));
  // 0 means that the photograph is loaded and no step has run; -1, in the tests of unreadable
  // files, means that there is no photograph.
  ASSERT_EQ(calc.GetStageCount(), 0);
  // The query before step 5 cancels: steps 0 to 4 ran.
  CancellingSink sink(5);
  calc.SetProgressWindows(&sink);
  EXPECT_FALSE(calc.ComputeData(11));
  EXPECT_EQ(calc.GetStageCount(), 5);
  EXPECT_EQ(sink.texts.back(), "Calculation Cancelled");
  // The median image comes from step 4, the last one to finish; the background image would have
  // come from step 5.
  EXPECT_FALSE(calc.GetStageImage(DigitalGradationCalcs::MEDIAN).empty());
  EXPECT_TRUE(calc.GetStageImage(DigitalGradationCalcs::BACKGROUND_SUBTRACTED).empty());
  // Copying a cv::Mat shares its pixels and keeps them alive. While this copy is held no new image
  // can get the same address, so the equal pointer further down proves that the median step did
  // not run again.
  const cv::Mat median = calc.GetStageImage(DigitalGradationCalcs::MEDIAN);

  // The computation goes on from there once nobody cancels.
  StatusRecorder quiet;
  calc.SetProgressWindows(&quiet);
  EXPECT_TRUE(calc.ComputeData(11));
  EXPECT_EQ(calc.GetStageCount(), 11);
  EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::MEDIAN).data, median.data);

  // Without a sink nothing asks, and every step runs.
  calc.DetachProgress();
  EXPECT_TRUE(calc.ComputeData(11));
  EXPECT_EQ(calc.GetStageCount(), 11);
}

// Asks to cancel from the first query after the status text was shown: inside the step
// that shows it.
class CancellingInside : public StatusRecorder {
 public:
  explicit CancellingInside(std::string trigger) : m_trigger(std::move(trigger)) {}
  // Saw searches the texts shown so far, so once the trigger has appeared every later query
  // answers yes.
  bool IsCancelRequested() const override { return Saw(m_trigger); }

 private:
  std::string m_trigger;
};

struct InsideStep {
  const char* status;  // shown inside the step
  int stage;           // the stage count the cancel leaves
};

class CancelInsideStep : public DigitalGradationTest,
                         public ::testing::WithParamInterface<InsideStep> {};

// A cancel inside the background subtraction or the watershed leaves the stage count at
// the step it stopped in, that step's image released and the earlier ones kept; going on
// gives what an uninterrupted run gives.
TEST_P(CancelInsideStep, KeepsTheFinishedSteps) {
  const std::string path = Save("grains.png", GrainPhoto({40, 60, 80}));
  // The reference for the comparison at the end: the same photograph and settings, computed
  // without a stop.
  EDigitalGradationCalc whole = Scaled(path);
  ASSERT_TRUE(whole.ComputeData(11));

  EDigitalGradationCalc calc = Scaled(path);
  CancellingInside sink(GetParam().status);
  calc.SetProgressWindows(&sink);
  EXPECT_FALSE(calc.ComputeData(11));
  EXPECT_EQ(calc.GetStageCount(), GetParam().stage);
  EXPECT_EQ(sink.texts.back(), "Calculation Cancelled");
  // Here the image with index n is what step n - 1 made. With a stage count of 5, image 5 stands,
  // and image 6, which the stopped step 5 was working on, must be empty.
  EXPECT_FALSE(calc.GetStageImage(GetParam().stage).empty());
  EXPECT_TRUE(calc.GetStageImage(GetParam().stage + 1).empty());

  // A new recorder holds the texts of the second run only; the first one has already seen the
  // median filter's status.
  StatusRecorder quiet;
  calc.SetProgressWindows(&quiet);
  ASSERT_TRUE(calc.ComputeData(11));
  // Only the steps from the one stopped in run again.
  EXPECT_FALSE(quiet.Saw("Applying Median Filter"));
  // Compared by content, because two separate analyses have their own buffers and their data
  // pointers would differ in any case.
  EXPECT_TRUE(GradationTest::SameImages(calc.GetStageImage(DigitalGradationCalcs::WATERSHED),
                                        whole.GetStageImage(DigitalGradationCalcs::WATERSHED)));
  EXPECT_EQ(Sizes(calc), Sizes(whole));
}

INSTANTIATE_TEST_SUITE_P(Steps, CancelInsideStep,
                         ::testing::Values(InsideStep{"Subtracting Background", 5},
                                           InsideStep{"Create Offset Fate Path", 7}));

TEST_F(DigitalGradationTest, DriverStatusTexts) {
  EDigitalGradationCalc calc;
  ASSERT_TRUE(calc.SetPhoto(Save("grains.png", GrainPhoto({40})), true));
  StatusRecorder recorder;
  calc.SetProgressWindows(&recorder);
  // The stage count is already 0, so a target of 0 counts as reached: it succeeds and says so. A
  // target of 12 is past the 11 steps and is refused without touching the count.
  EXPECT_TRUE(calc.ComputeData(0));
  EXPECT_TRUE(recorder.Saw("Image Already Calculated"));
  EXPECT_FALSE(calc.ComputeData(12));
  EXPECT_TRUE(recorder.Saw("Index beyond acceptable range"));
  EXPECT_EQ(calc.GetStageCount(), 0);
  // A target of 3 runs steps 0 to 2, which end with the grey image, so the median filter of step 4
  // must not have been announced.
  ASSERT_TRUE(calc.ComputeData(3));
  EXPECT_TRUE(recorder.Saw("Cropping"));
  EXPECT_TRUE(recorder.Saw("Converting to 8-Bit"));
  EXPECT_FALSE(recorder.Saw("Applying Median Filter"));
}

TEST_F(DigitalGradationTest, SettersLowerTheStageCount) {
  EDigitalGradationCalc calc = Scaled(Save("grains.png", GrainPhoto({40, 60})));
  ASSERT_TRUE(calc.ComputeData(11));
  // Holding this copy keeps the grey pixels alive, so that the pointer comparison after the second
  // run is meaningful.
  const cv::Mat grey = calc.GetStageImage(DigitalGradationCalcs::GREY);
  calc.SetMedianRadius(3);
  // The median filter is step 4, so a new radius makes steps 0 to 3 the last ones still valid.
  EXPECT_EQ(calc.GetStageCount(), 4);
  ASSERT_TRUE(calc.ComputeData(11));
  // Steps 4 to 10 ran again; the grey image is the one step 2 made.
  EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::GREY).data, grey.data);
  calc.SetAutomatedThreshold(false);
  // Switching the automatic threshold off keeps the finished results; switching it on takes the
  // count back to 6, so that step 6 and the later ones run again.
  EXPECT_EQ(calc.GetStageCount(), 11);
  calc.SetAutomatedThreshold(true);
  EXPECT_EQ(calc.GetStageCount(), 6);
  calc.SetFloodDepth(0.001);
  // 0.001 is raised to the lower bound of 0.01.
  EXPECT_FLOAT_EQ(calc.m_floodDepth, 0.01f);
  // NaN compares false with every number, so it can slip through an ordinary range check; the
  // depth must still be 0.01 afterwards.
  calc.SetFloodDepth(std::nan(""));
  EXPECT_FLOAT_EQ(calc.m_floodDepth, 0.01f);
  calc.SetRollingBallRadius(2147483647);
  EXPECT_EQ(calc.m_rollingBallRadius, 1000);
  // The smallest int, whose magnitude no int can hold, must end at the limit of 400 %. It is
  // written as a difference because 2147483648 alone does not fit an int.
  calc.Resize(-2147483647 - 1);
  EXPECT_EQ(calc.m_resizePercentage, 400);
}

TEST_F(DigitalGradationTest, AutomaticResizing) {
  EDigitalGradationCalc calc;
  // cv::Mat takes rows first and cv::Size takes the width first, so this picture is 2000 wide and
  // 3000 high, and the expected size below reads 1320 x 1980.
  ASSERT_TRUE(calc.SetPhoto(Save("big.png", cv::Mat(3000, 2000, CV_8UC3, cv::Scalar(9))), true));
  ASSERT_TRUE(calc.ComputeData(3));
  // 4,000,000 / 6,000,000 = 0.667, cut to 66 %. The ratio of areas is applied to each side, so the
  // result has about 2.6 megapixels, not 4.
  EXPECT_EQ(calc.m_resizePercentage, 66);
  EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::RESIZED).size(), cv::Size(1320, 1980));
  // 12 megapixels: p = 4,000,000 / 12,000,000 = 0.333, so 33 % on each side.
  ASSERT_TRUE(calc.SetPhotoImage(cv::Mat(3000, 4000, CV_8UC1, cv::Scalar(9))));
  ASSERT_TRUE(calc.ComputeData(3));
  EXPECT_EQ(calc.m_resizePercentage, 33);
  EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::RESIZED).size(), cv::Size(1320, 990));
}

TEST_F(DigitalGradationTest, ResizedImageStaysWithinFiftyMegapixels) {
  // 8000 x 7000 at 100 % is 56 megapixels; 95 % gives 7600 x 6650 = 50.54 megapixels,
  // 94 % gives 7520 x 6580 = 49.48, the largest whole percentage that fits.
  EDigitalGradationCalc calc;
  // With automatic resizing on, a picture this large would be reduced much further, and the limit
  // of 50 megapixels would not come into play.
  calc.SetAutoResize(false);
  ASSERT_TRUE(calc.SetPhotoImage(cv::Mat(7000, 8000, CV_8UC1, cv::Scalar(90))));
  ASSERT_TRUE(calc.ComputeData(DigitalGradationCalcs::CROPPED));
  EXPECT_EQ(calc.m_resizePercentage, 94);
  EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::RESIZED).size(), cv::Size(7520, 6580));
}

TEST_F(DigitalGradationTest, DownsizingAveragesAreasAndUpsizingInterpolates) {
  cv::Mat photo(40, 60, CV_8UC3);
  // Random pixels make the two interpolations give different images; on a plain picture either one
  // would pass.
  cv::randu(photo, 0, 255);
  EDigitalGradationCalc calc;
  calc.SetAutoResize(false);
  ASSERT_TRUE(calc.SetPhotoImage(photo));
  ASSERT_TRUE(calc.ComputeData(DigitalGradationCalcs::CROPPED));
  const struct {
    int percent;
    int interpolation;
  } cases[] = {{98, cv::INTER_AREA}, {50, cv::INTER_AREA}, {102, cv::INTER_LINEAR}};
  for (const auto& c : cases) {
    // GetStageImage computes nothing, as the empty images after a cancel show, so Resize has to
    // make the new image itself.
    calc.Resize(c.percent);
    cv::Mat expected;
    // The sides are rounded to the nearest pixel: at 98 % the 60 x 40 picture becomes 59 x 39,
    // from 58.8 and 39.2.
    cv::resize(photo, expected,
               cv::Size(static_cast<int>(std::lround(60 * c.percent / 100.0)),
                        static_cast<int>(std::lround(40 * c.percent / 100.0))),
               0.0, 0.0, c.interpolation);
    EXPECT_TRUE(
        GradationTest::SameImages(calc.GetStageImage(DigitalGradationCalcs::RESIZED), expected))
        << c.percent;
  }
}

TEST_F(DigitalGradationTest, ResizePercentagesNearOneHundredKeepTheCrop) {
  EDigitalGradationCalc calc;
  calc.SetAutoResize(false);
  ASSERT_TRUE(calc.SetPhoto(Save("small.png", GrainPhoto({40})), true));
  ASSERT_TRUE(calc.ComputeData(3));
  // A reference to the image inside the analysis, so Resize must leave the crop in place for the
  // comparisons below.
  const cv::Mat& cropped = calc.GetStageImage(DigitalGradationCalcs::CROPPED);
  for (const int percent : {99, 100, 101}) {
    calc.Resize(percent);
    // Within one percent of full size the resized image shares the crop's pixels, so no resampling
    // blurs it.
    EXPECT_EQ(calc.GetStageImage(DigitalGradationCalcs::RESIZED).data, cropped.data) << percent;
  }
  for (const int percent : {50, 98, 102}) {
    calc.Resize(percent);
    const cv::Mat& resized = calc.GetStageImage(DigitalGradationCalcs::RESIZED);
    EXPECT_NE(resized.data, cropped.data) << percent;
    // The picture is 72 pixels wide, so 98 % gives 70.56, rounded to 71, and 102 % gives 73.44,
    // rounded to 73.
    EXPECT_EQ(resized.cols, static_cast<int>(std::lround(cropped.cols * percent / 100.0)));
  }
}

TEST_F(DigitalGradationTest, UnscaledPhotographFails) {
  EDigitalGradationCalc calc;
  ASSERT_TRUE(calc.SetPhoto(Save("grains.png", GrainPhoto({40})), true));
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(calc.ComputeData(11));
  ASSERT_EQ(messages.Messages().size(), 1U);
  EXPECT_EQ(messages.Messages()[0].text, "Please specify a scale for the picture");
  EXPECT_EQ(calc.GetGradationCurve().GetYSize(), 0);
  EXPECT_FALSE(calc.m_resultsValid);
  // The scale is needed by the last step alone: steps 0 to 9 have run, and step 10, which would
  // make the sizes, is the one that fails.
  EXPECT_EQ(calc.GetStageCount(), 10);
}

TEST_F(DigitalGradationTest, PhotographsWithoutParticles) {
  // A picture of one level has no grains to find. That is a valid result, not an error: the run
  // succeeds and the curve is empty.
  for (const int level : {0, 128}) {
    EDigitalGradationCalc calc =
        Scaled(Save("flat.png", cv::Mat(50, 60, CV_8UC3, cv::Scalar(level, level, level))));
    ASSERT_TRUE(calc.ComputeData(11)) << level;
    EXPECT_EQ(calc.GetGradationCurve().GetYSize(), 0);
  }
  // Pictures far smaller than the ball radius of 200, down to one pixel and a strip one pixel
  // high. Their pixels are random, so only success is asked for, not a number of grains.
  for (const cv::Size size : {cv::Size(1, 1), cv::Size(3, 3), cv::Size(4000, 1)}) {
    cv::Mat tiny(size, CV_8UC3);
    cv::randu(tiny, 0, 255);
    EDigitalGradationCalc calc = Scaled(Save("tiny.png", tiny));
    EXPECT_TRUE(calc.ComputeData(11)) << size;
  }
}

TEST_F(DigitalGradationTest, UnreadablePhotographs) {
  TestSupport::WriteWholeFile(m_dir.File("empty.jpg"), "");
  TestSupport::WriteWholeFile(m_dir.File("text.jpg"), "not a photograph\n");
  std::vector<unsigned char> jpeg;
  cv::imencode(".jpg", GrainPhoto({40}), jpeg);
  // The first 200 bytes keep the JPEG signature, so this file is recognised as a photograph and
  // fails later than the text file does.
  TestSupport::WriteWholeFile(m_dir.File("cut.jpg"), std::string(jpeg.begin(), jpeg.begin() + 200));
  // Opening a named pipe for reading normally waits until someone writes to it. Nobody does here,
  // so code that simply opened the path would hang the test instead of reporting an error.
  ASSERT_EQ(::mkfifo(m_dir.File("fifo.jpg").c_str(), 0600), 0);
  for (const char* name : {"empty.jpg", "text.jpg", "cut.jpg", "fifo.jpg", ""}) {
    EDigitalGradationCalc calc;
    StatusRecorder recorder;
    calc.SetProgressWindows(&recorder);
    EXPECT_FALSE(calc.SetPhoto(m_dir.File(name), false)) << name;
    EXPECT_TRUE(recorder.Saw("Error Reading Image")) << name;
    // A failed load leaves -1, which keeps "no photograph" apart from the 0 of a loaded one with
    // no steps run.
    EXPECT_EQ(calc.GetStageCount(), -1);
  }
}

TEST_F(DigitalGradationTest, RelativePathsResolveAgainstTheProjectFolder) {
  Save("grains.png", GrainPhoto({40}));
  EDigitalGradationCalc calc;
  EXPECT_FALSE(calc.SetPhoto("grains.png", true));  // never the working folder
  // The path names a project file that the test never writes; its folder alone matters for finding
  // the photograph.
  KorvaneProject::EKorvaneProject::SetPath(m_dir.File("project.kvn"));
  EXPECT_TRUE(calc.SetPhoto("grains.png", true));
  // The path stays relative, as it was given, instead of being replaced by the resolved one.
  EXPECT_EQ(calc.m_photoPath, "grains.png");
}

TEST_F(DigitalGradationTest, CropOutsideThePhotographFails) {
  EDigitalGradationCalc calc;
  ASSERT_TRUE(calc.SetPhoto(Save("grains.png", GrainPhoto({40})), true));
  // The rectangle is in order, so the setter takes it without comparing it with the 72 x 192
  // photograph; the error appears when the crop step runs.
  calc.SetCropRect({5000, 5000, 6000, 6000});
  StatusRecorder recorder;
  calc.SetProgressWindows(&recorder);
  EXPECT_FALSE(calc.ComputeData(11));
  EXPECT_TRUE(recorder.Saw("Error Cropping Image"));
  // The crop is step 1, so only step 0 stays finished and no cropped image is left behind.
  EXPECT_EQ(calc.GetStageCount(), 1);
  EXPECT_TRUE(calc.GetStageImage(DigitalGradationCalcs::CROPPED).empty());
  calc.SetCropRect({30, 30, 10, 10});  // not ordered: refused
  EXPECT_EQ(calc.m_cropRect.left, 5000);
}

TEST_F(DigitalGradationTest, CopiesNeverWriteIntoTheOriginal) {
  EDigitalGradationCalc original = Scaled(Save("grains.png", GrainPhoto({40, 60})));
  ASSERT_TRUE(original.ComputeData(11));
  std::vector<cv::Mat> before;
  for (int stage = 0; stage <= DigitalGradationCalcs::SHAPE_ELLIPSES; ++stage) {
    // Cloned because plain cv::Mat copies share pixels: a write into the original would change
    // them as well, and the comparison would pass unnoticed.
    before.push_back(original.GetStageImage(stage).clone());
  }
  EDigitalGradationCalc copy = original;
  // Makes the copy run its steps again from the median filter on. Images copied with the analysis
  // may still share pixels with the original, so the new results have to go into buffers of their
  // own.
  copy.SetMedianRadius(4);
  ASSERT_TRUE(copy.ComputeData(11));
  for (int stage = 0; stage <= DigitalGradationCalcs::SHAPE_ELLIPSES; ++stage) {
    EXPECT_TRUE(GradationTest::SameImages(original.GetStageImage(stage), before[stage])) << stage;
  }
}

TEST_F(DigitalGradationTest, ResultsDoNotDependOnThreads) {
  const std::string path = Save("grains.png", GrainPhoto({40, 60, 80}));
  std::vector<EDigitalGradationCalc> runs;
  // One thread against four shows that the division of work does not matter; the second run with
  // four shows that repeating it gives the same result.
  for (const int threads : {1, 4, 4}) {
    cv::setNumThreads(threads);
    runs.push_back(Scaled(path));
    runs.back().SetRollingBallRadius(3);
    ASSERT_TRUE(runs.back().ComputeData(11));
  }
  // The thread count holds for the whole process; a negative value gives later tests OpenCV's
  // default again.
  cv::setNumThreads(-1);
  for (const EDigitalGradationCalc& run : {runs[1], runs[2]}) {
    for (int stage = 0; stage <= DigitalGradationCalcs::SHAPE_ELLIPSES; ++stage) {
      EXPECT_TRUE(GradationTest::SameImages(run.GetStageImage(stage), runs[0].GetStageImage(stage)))
          << stage;
    }
    EXPECT_EQ(Sizes(run), Sizes(runs[0]));
  }
}

TEST_F(DigitalGradationTest, BlockReadsEverySettingWithoutItsPhotograph) {
  // The text starts after the block's opening keyword and holds a nested TRANSECT block, which has
  // its own end line before the end of the analysis.
  TestSupport::ScratchFile file("FILENAME             \"" + m_dir.File("gone.jpg") +
                                "\"\n"
                                "CROPRECT_LTRB        10/20/300/400\n"
                                "MEDIANRADIUS         4\n"
                                "ROLLINGBALLRADIUS    2147483647\n"
                                "RESIZEPERCENTAGE     -2147483648\n"
                                "FLOODDEPTH           nan\n"
                                "SCALEWORLDDISTANCE   12.000000\n"
                                "AUTORESIZE           0\n"
                                "TRANSECT\n"
                                "SERIESNAME           \"gone.jpg\"\n"
                                "YSERIES              2\n"
                                "1.5\n"
                                "2.5\n"
                                "ENDXYSERIES\n"
                                "\n"
                                "ENDDIGITALGRADATIONCALC\n");
  EDigitalGradationCalc calc;
  ASSERT_TRUE(calc.ReadFromFile(file.get()));
  // The photograph is gone, so no image is loaded, yet the read succeeds and the settings and
  // stored sizes come back from the block.
  EXPECT_EQ(calc.GetStageCount(), -1);
  EXPECT_EQ(calc.m_cropRect.left, 10);
  EXPECT_EQ(calc.m_cropRect.top, 20);
  EXPECT_EQ(calc.m_cropRect.right, 300);
  EXPECT_EQ(calc.m_cropRect.bottom, 400);
  EXPECT_EQ(calc.m_medianRadius, 4);
  // Settings outside their ranges are kept as read.
  EXPECT_EQ(calc.m_rollingBallRadius, 2147483647);
  EXPECT_EQ(calc.m_resizePercentage, -2147483648);
  // A depth that is no number reads as 0, as every number card's does (the read notes it).
  EXPECT_EQ(calc.m_floodDepth, 0.0f);
  EXPECT_EQ(calc.m_scaleWorldDistance, 12.0);
  EXPECT_FALSE(calc.m_autoResize);
  EXPECT_EQ(calc.GetGradationCurve().GetYValue(1), 2.5);

  // The order is left, top, right, bottom. A left of 1e30 is clamped to the int range, far beyond
  // the right side of 5, so the rectangle is refused and right keeps its 0.
  TestSupport::ScratchFile hostile("CROPRECT_LTRB 1e30, -1e30, 5, 5\nENDDIGITALGRADATIONCALC\n");
  EDigitalGradationCalc refused;
  ASSERT_TRUE(refused.ReadFromFile(hostile.get()));
  EXPECT_EQ(refused.m_cropRect.right, 0);  // not ordered after clamping: refused
}

// Each setting in use, read below or above its range: kept as read, noted with its range,
// and no step runs with it; the same block with every setting inside computes.
TEST_F(DigitalGradationTest, ASettingReadOutsideItsRangeIsKeptNotedAndRefused) {
  const std::string path = Save("grains.png", GrainPhoto({40, 60, 80}));
  // A usable value for each setting. Both automatic modes are off, so that the percentage and
  // threshold given here are the ones in use and a bad one has to be noticed.
  const std::vector<std::pair<std::string, std::string>> inside = {
      {"MEDIANRADIUS", "2"},        {"ROLLINGBALLRADIUS", "200"},
      {"THRESHOLD", "20"},          {"MORPHOLOGICITERATIONS", "1"},
      {"RESIZEPERCENTAGE", "100"},  {"SCALEPIXELDISTANCE", "100"},
      {"SCALEWORLDDISTANCE", "10"}, {"FLOODDEPTH", "0.9"},
      {"AUTOMATEDTHRESHOLD", "0"},  {"AUTORESIZE", "0"}};
  // Builds the block with one card's value replaced. An empty keyword matches no card, so the
  // first case gets the usual values throughout and must compute.
  const auto block = [&](const std::string& keyword, const std::string& value) {
    std::string text = "FILENAME \"" + path + "\"\n";
    for (const auto& [card, usual] : inside) {
      text += card + " " + (card == keyword ? value : usual) + "\n";
    }
    return text + "ENDDIGITALGRADATIONCALC\n";
  };
  struct Case {
    const char* keyword;
    const char* value;
    double kept;
    const char* message;
  };
  const Case cases[] = {
      {"", "", 0.0, ""},
      {"RESIZEPERCENTAGE", "0", 0.0, "Resolution must be from 1 to 400 %."},
      {"RESIZEPERCENTAGE", "401", 401.0, "Resolution must be from 1 to 400 %."},
      {"MEDIANRADIUS", "-1", -1.0, "Median Filter Radius must be from 0 to 200 px."},
      {"MEDIANRADIUS", "201", 201.0, "Median Filter Radius must be from 0 to 200 px."},
      {"ROLLINGBALLRADIUS", "-1", -1.0, "Background Subtraction Radius must be from 0 to 1000 px."},
      {"ROLLINGBALLRADIUS", "1001", 1001.0,
       "Background Subtraction Radius must be from 0 to 1000 px."},
      {"THRESHOLD", "-1", -1.0, "Threshold Value must be from 0 to 256."},
      {"THRESHOLD", "257", 257.0, "Threshold Value must be from 0 to 256."},
      {"MORPHOLOGICITERATIONS", "-1", -1.0, "Morphologic Iterations must be from 0 to 100."},
      {"MORPHOLOGICITERATIONS", "101", 101.0, "Morphologic Iterations must be from 0 to 100."},
      {"FLOODDEPTH", "0.005", 0.005, "Flood Depth (for Watershedding) must be from 0.01 to 2 px."},
      {"FLOODDEPTH", "2.5", 2.5, "Flood Depth (for Watershedding) must be from 0.01 to 2 px."},
      {"SCALEWORLDDISTANCE", "-2", -2.0,
       "Scale Line Length must be more than 0.001 and at most 100000 in."},
      {"SCALEWORLDDISTANCE", "2e5", 2e5,
       "Scale Line Length must be more than 0.001 and at most 100000 in."},
  };
  for (const Case& c : cases) {
    const std::string keyword = c.keyword;
    TestSupport::ScratchFile file(block(keyword, c.value));
    EDigitalGradationCalc calc;
    KeywordCards::CardReadReport report;
    {
      // The scope ends before anything is computed, so the report holds what was noted during the
      // read and nothing from the later run.
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(calc.ReadFromFile(file.get())) << keyword;
    }
    StatusRecorder status;
    calc.SetProgressWindows(&status);
    if (keyword.empty()) {
      EXPECT_TRUE(report.Problems().empty());
      EXPECT_TRUE(calc.ComputeData(DigitalGradationCalcs::RESULTS));
      EXPECT_EQ(calc.GetStageCount(), DigitalGradationCalcs::RESULTS);
      continue;
    }
    // Brings the int, float and double settings to one type, so that each case can look up its own
    // by keyword.
    const std::map<std::string, double> kept = {
        {"RESIZEPERCENTAGE", calc.m_resizePercentage},
        {"MEDIANRADIUS", calc.m_medianRadius},
        {"ROLLINGBALLRADIUS", calc.m_rollingBallRadius},
        {"THRESHOLD", calc.m_threshold},
        {"MORPHOLOGICITERATIONS", calc.m_morphologicIterations},
        {"FLOODDEPTH", calc.m_floodDepth},
        {"SCALEWORLDDISTANCE", calc.m_scaleWorldDistance}};
    // The tolerance is relative because the flood depth is a float and 0.005 is not exact in it.
    // For an expected 0 it becomes 0, so the match must be exact.
    EXPECT_NEAR(kept.at(keyword), c.kept, 1e-6 * std::fabs(c.kept)) << keyword << c.value;
    ASSERT_EQ(report.Problems().size(), 1u) << keyword << c.value;
    const std::string& note = report.Problems()[0];
    EXPECT_EQ(note.rfind("The card " + keyword + " holds ", 0), 0u) << note;
    // The note made on reading and the status shown on computing must carry the same sentence
    // about the range.
    EXPECT_NE(note.find("it was kept as it stands. " + std::string(c.message)), std::string::npos)
        << note;
    EXPECT_FALSE(calc.ComputeData(DigitalGradationCalcs::RESULTS)) << keyword << c.value;
    EXPECT_TRUE(status.Saw(c.message)) << keyword << c.value;
    // The settings are checked before step 0: even a bad flood depth, used late in the run, must
    // stop the steps that do not need it.
    EXPECT_EQ(calc.GetStageCount(), 0) << keyword << c.value;
    EXPECT_TRUE(calc.GetGradationCurve().GetNumPoints() == 0) << keyword << c.value;
  }

  // The flood depth is held in single precision: its bounds, so held, lie inside.
  for (const char* bound : {"0.01", "2"}) {
    TestSupport::ScratchFile file(block("FLOODDEPTH", bound));
    EDigitalGradationCalc calc;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(calc.ReadFromFile(file.get()));
    }
    EXPECT_TRUE(report.Problems().empty()) << bound;
    // SettingOutOfRange answers with a text, and an empty one means that the settings needed up to
    // that stage are within range.
    EXPECT_EQ(calc.SettingOutOfRange(DigitalGradationCalcs::RESULTS), "") << bound;
  }
}

// Writes, reads and writes again, then compares the two texts, so a card that is lost or altered
// in either direction shows without a check for each field.
TEST_F(DigitalGradationTest, BlockRoundTrips) {
  EDigitalGradationCalc calc = Scaled(Save("grains.png", GrainPhoto({40, 60})));
  ASSERT_TRUE(calc.ComputeData(11));
  TestSupport::ScratchFile first;
  ASSERT_TRUE(calc.WriteToFile(first.get()));
  TestSupport::ScratchFile reread(first.Contents());
  EDigitalGradationCalc copy;
  ASSERT_TRUE(copy.ReadFromFile(reread.get()));
  EXPECT_EQ(copy.GetStageCount(), 0);  // the photograph was read again
  TestSupport::ScratchFile second;
  ASSERT_TRUE(copy.WriteToFile(second.get()));
  EXPECT_EQ(second.Contents(), first.Contents());
}

namespace {

std::string WrittenBlock(const EDigitalGradationCalc& calc) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

// Checks that the block begins with its opening line and passes on the rest, the same form as the
// hand-written blocks above.
EDigitalGradationCalc ReadBlock(const std::string& text) {
  const std::string opening = "\nDIGITALGRADATIONCALC\n";
  EXPECT_EQ(text.rfind(opening, 0), 0u);
  TestSupport::ScratchFile file(text.substr(opening.size()));
  EDigitalGradationCalc calc;
  EXPECT_TRUE(calc.ReadFromFile(file.get()));
  return calc;
}

}  // namespace

// Every real setting of a photograph whose file is gone gives back values that do not print
// in six decimals; the flood depth is held in single precision.
TEST_F(DigitalGradationTest, EveryRealSurvivesASave) {
  EDigitalGradationCalc calc;
  // Set directly, since SetPhoto would fail on a file that does not exist.
  calc.m_photoPath = m_dir.File("gone.jpg");
  calc.m_scaleWorldDistance = 0.123456789;
  // In six decimals this would print as 0.000000 and be lost entirely, while 0.123456789 would
  // come back as 0.123457.
  calc.m_pixelsPerInchX = 3.7e-8;
  calc.m_firstPoint = {12, -7};
  calc.m_floodDepth = 0.123456789f;
  const std::string block = WrittenBlock(calc);
  const EDigitalGradationCalc exact = ReadBlock(block);
  EXPECT_EQ(exact.m_photoPath, calc.m_photoPath);
  EXPECT_EQ(exact.m_scaleWorldDistance, 0.123456789);
  EXPECT_EQ(exact.m_pixelsPerInchX, 3.7e-8);
  EXPECT_EQ(exact.m_firstPoint, cv::Point(12, -7));
  EXPECT_EQ(exact.m_floodDepth, 0.123456789f);
  // Writing the values that were read must give the same text, so repeated saves do not drift.
  EXPECT_EQ(WrittenBlock(exact), block);

  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(43);
  for (int round = 0; round < 20; ++round) {
    std::vector<TestSupport::RealCardValue> values;
    const std::string text = TestSupport::WithRandomReals(block, {"FLOODDEPTH"}, random, values);
    // The block must have offered five real values to replace; with an empty list the check below
    // would have nothing to compare.
    ASSERT_EQ(values.size(), 5u);
    TestSupport::ExpectRealsWrittenBack(WrittenBlock(ReadBlock(text)), values);
  }
}
