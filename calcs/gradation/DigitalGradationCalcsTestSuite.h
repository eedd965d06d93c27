// Reference case of the digital gradation: two synthetic photographs of packed grains
// whose sizes are known by construction go through the whole photo analysis, are pooled
// in a photo gradation set, and the set's riprap and pebble counts, weighted and
// unweighted, are compared with class counts worked out by hand from the drawn sizes.
// The photographs are written to this process's temporary folder and removed again.
#pragma once

#include <cxxtest/TestSuite.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/RollingBall.h"
#include "core/TempFolders.h"
#include "verification/ReferenceGrainPhotos.h"

class DigitalGradationCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    std::string folder;
    TSM_ASSERT("No Temporary Folder For The Reference Photographs", GetProcessTempFolder(folder));
    if (folder.empty()) {
      return;
    }
    const GrainPhotos::ReferencePhoto photos[] = {GrainPhotos::ReferencePhotoA(),
                                                  GrainPhotos::ReferencePhotoB()};
    const PhotoFiles files(folder, photos);

    DigitalGradationCalcs::EDigitalGradationMainCalc mainCalc;
    mainCalc.SetCountType(0);
    mainCalc.SetCorrectionFactor(2.0);
    mainCalc.SetWeightContainer(true);
    mainCalc.SetNumberOfGradations(2);
    for (int i = 0; i < 2; ++i) {
      mainCalc.SetPhotoFileName(i, files.paths[i]);
    }
    TSM_ASSERT("Digital Gradation Calc doesn't think the image exists",
               mainCalc.CheckIfImagesExist());
    for (int i = 0; i < 2; ++i) {
      AnalysePhoto(mainCalc.GetGradation(i), files.paths[i], photos[i]);
    }
    TSM_ASSERT("Digital Gradation Failed to Compute Particle Count", mainCalc.ComputeData());

    // The expected counts were worked out by hand from the drawn minor axes (in): the
    // riprap classes, or classes growing by 2^0.5 from the smallest grain (12.75 in);
    // weighted, each class counts in proportion to (geometric mean of its bounds in
    // mm)^2.0, scaled to the same total of 107 grains with the fractions carried down
    // the classes. The D50 values come from the same counts.
    WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs particleCount =
        mainCalc.GetParticleCount();
    CheckClasses(particleCount, 12, {0, 0, 0, 0, 0, 12, 10, 26, 40, 19, 0, 0},
                 {0, 0, 0, 0, 0, 12, 22, 48, 88, 107, 107, 107},
                 "Riprap Weighted Category Counts Do Not Match Expected Values");
    CheckD50(particleCount, 35.925, "Riprap Weighted D50 Differs From The Drawn Grains");

    mainCalc.SetWeightContainer(false);
    particleCount = mainCalc.GetParticleCount();
    CheckClasses(particleCount, 12, {0, 0, 0, 0, 0, 44, 18, 23, 18, 4, 0, 0},
                 {0, 0, 0, 0, 0, 44, 62, 85, 103, 107, 107, 107},
                 "Riprap Unweighted Category Counts Do Not Match Expected Values");
    CheckD50(particleCount, 20.6944, "Riprap Unweighted D50 Differs From The Drawn Grains");

    mainCalc.SetCountType(1);
    particleCount = mainCalc.GetParticleCount();
    CheckClasses(particleCount, 5, {44, 18, 23, 18, 4}, {44, 62, 85, 103, 107},
                 "Alluvium Unweighted Category Counts Do Not Match Expected Values");
    CheckD50(particleCount, 21.9731, "Alluvium Unweighted D50 Differs From The Drawn Grains");

    mainCalc.SetWeightContainer(true);
    particleCount = mainCalc.GetParticleCount();
    CheckClasses(particleCount, 5, {13, 10, 27, 43, 14}, {13, 23, 50, 93, 107},
                 "Alluvium Weighted Category Counts Do Not Match Expected Values");
    CheckD50(particleCount, 37.2783, "Alluvium Weighted D50 Differs From The Drawn Grains");
  }

 private:
  // The reference photographs written into the folder, removed with this object.
  struct PhotoFiles {
    PhotoFiles(const std::string& folder, const GrainPhotos::ReferencePhoto (&photos)[2])
        : folder(folder) {
      for (const GrainPhotos::ReferencePhoto& photo : photos) {
        paths.push_back(folder + photo.fileName);
        TSM_ASSERT("Reference Photograph Not Written",
                   GrainPhotos::GrainPhotoGenerator(photo.settings).Write(paths.back()));
      }
    }
    ~PhotoFiles() {
      for (const std::string& path : paths) {
        std::remove(path.c_str());
      }
      // The folder goes too when nothing else of this process is in it.
      std::error_code error;
      std::filesystem::remove(folder, error);
    }
    PhotoFiles(const PhotoFiles&) = delete;
    PhotoFiles& operator=(const PhotoFiles&) = delete;

    std::string folder;
    std::vector<std::string> paths;
  };

  // Reads and analyses one photograph with the reference settings; its particles must be
  // the drawn grains, each size within the tolerance of its drawn minor axis.
  static void AnalysePhoto(DigitalGradationCalcs::EDigitalGradationCalc& calc,
                           const std::string& path, const GrainPhotos::ReferencePhoto& photo) {
    const GrainPhotos::GrainPhotoGenerator generator(photo.settings);
    DigitalGradationCalcs::RollingBall ball(GrainPhotos::kReferenceBallRadius);
    ball.Build(GrainPhotos::kReferenceBallRadius, 5);
    TSM_ASSERT("An Opening Between The Grains Is Wider Than The Rolling Ball",
               generator.WidestOpening() * photo.resizePercentage / 100.0 <
                   ball.GetWidth() * ball.GetShrinkFactor());

    TSM_ASSERT("Digital Gradation Failed to Open Photo", calc.SetPhoto(path, false));
    calc.SetMedianRadius(2);
    calc.SetRollingBallRadius(GrainPhotos::kReferenceBallRadius);
    calc.SetScaleWorldDistance(photo.scaleWorldDistance);
    calc.SetScalePoints(cv::Point(134, 90), cv::Point(192, 166));
    calc.m_scalePixelDistance = photo.scalePixelDistance;
    calc.SetAutoResize(photo.autoResize);
    calc.Resize(photo.resizePercentage);
    TSM_ASSERT("Digital Gradation Failed to Process Image",
               calc.ComputeData(DigitalGradationCalcs::SHAPE_ELLIPSES + 1));
    TSM_ASSERT_EQUALS("Resize Percentage Differs From The One Set", calc.m_resizePercentage,
                      photo.resizePercentage);

    const XYSeries::EXYSeries series = calc.GetGradationCurve();
    std::vector<double> measured(static_cast<std::size_t>(series.GetYSize()));
    series.GetYValues(measured);
    std::sort(measured.begin(), measured.end());
    const std::vector<double> drawn = GrainPhotos::SortedSizes(photo);
    TSM_ASSERT_EQUALS("Particle Count Differs From The Grains Drawn", measured.size(),
                      drawn.size());
    for (std::size_t i = 0; i < std::min(measured.size(), drawn.size()); ++i) {
      if (std::abs(measured[i] - drawn[i]) > photo.SizeTolerance()) {
        TS_FAIL("Particle Sizes Differ From The Grains Drawn");
        break;
      }
    }
  }

  static void CheckClasses(
      const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& particleCount,
      std::size_t classes, const std::vector<int>& counts, const std::vector<int>& cumulative,
      const char* message) {
    TSM_ASSERT_EQUALS("Number Of Particle Count Bins Is Different Than Expected",
                      particleCount.m_categorySizes.size(), classes);
    const std::vector<int> actualCounts(particleCount.m_categoryCounts.begin(),
                                        particleCount.m_categoryCounts.end());
    const std::vector<int> actualCumulative(particleCount.m_cumulativeCounts.begin(),
                                            particleCount.m_cumulativeCounts.end());
    if (actualCounts != counts || actualCumulative != cumulative) {
      TS_FAIL(message);
    }
  }

  // D50 within 2 % of the D50 of the drawn grains' own count (in).
  static void CheckD50(
      const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& particleCount,
      double expected, const char* message) {
    if (!(std::abs(particleCount.m_d50 - expected) <= 0.02 * expected)) {
      TS_FAIL(message);
    }
  }
};
