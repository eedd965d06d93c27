// Reference case of the digital gradation: synthetic photographs of packed grains whose
// sizes are known by construction go through the whole photo analysis, are pooled in a
// photo gradation set, and the set's riprap and pebble counts, weighted and unweighted,
// are compared with class counts worked out by hand from the drawn sizes. The
// verification run takes one small photograph, so that it stays quick, drawn when the
// program was built; the developer tests run the same steps on a larger case of two
// photographs, one of them resized, drawn as they run. The photographs are written to
// this process's temporary folder and removed again.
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
#include "core/TempFolders.h"
#include "verification/StoredReferencePhotos.h"

class DigitalGradationCalcsTestSuite : public CxxTest::TestSuite {
 public:
  // The class counts of one count type and weighting, and the D50 of the drawn grains'
  // own count (in) with the fraction of it that the set's D50 may differ by.
  struct ExpectedCount {
    std::vector<int> counts;
    std::vector<int> cumulative;
    double d50 = 0.0;
    double d50Tolerance = 0.02;
  };
  struct ExpectedCounts {
    ExpectedCount riprapWeighted;
    ExpectedCount riprapUnweighted;
    ExpectedCount alluviumUnweighted;
    ExpectedCount alluviumWeighted;
  };

  void testClass() {
    // The expected counts were worked out by hand from the drawn minor axes (in): the
    // riprap classes, or classes growing by 2^0.5 from the smallest grain (9.9 in);
    // weighted, each class counts in proportion to (geometric mean of its bounds in
    // mm)^2.0, scaled to the same total of 23 grains with the fractions carried down the
    // classes. The D50 values come from the same counts. The pebble classes follow the
    // measured smallest grain, which may lie 2 pixels (0.66 in, 6.7 %) from its drawn
    // size, and so may their D50.
    ExpectedCounts expected;
    expected.riprapWeighted = {
        {0, 0, 0, 0, 1, 1, 2, 7, 12, 0, 0, 0}, {0, 0, 0, 0, 1, 2, 4, 11, 23, 23, 23, 23}, 34.5833};
    expected.riprapUnweighted = {
        {0, 0, 0, 0, 8, 2, 4, 5, 4, 0, 0, 0}, {0, 0, 0, 0, 8, 10, 14, 19, 23, 23, 23, 23}, 19.625};
    expected.alluviumUnweighted = {{8, 2, 6, 7}, {8, 10, 16, 23}, 21.8504, 0.07};
    expected.alluviumWeighted = {{2, 1, 7, 13}, {2, 3, 10, 23}, 29.3397, 0.07};
    RunCase({GrainPhotos::StoredQuickReferencePhoto()}, expected);
  }

  // Analyses the photographs, pools them in one set and checks the set's four counts.
  static void RunCase(const std::vector<GrainPhotos::ReferencePhoto>& photos,
                      const ExpectedCounts& expected) {
    std::string folder;
    TSM_ASSERT("No Temporary Folder For The Reference Photographs", GetProcessTempFolder(folder));
    if (folder.empty()) {
      return;
    }
    const PhotoFiles files(folder, photos);
    const int count = static_cast<int>(photos.size());

    DigitalGradationCalcs::EDigitalGradationMainCalc mainCalc;
    mainCalc.SetCountType(0);
    mainCalc.SetCorrectionFactor(2.0);
    mainCalc.SetWeightContainer(true);
    mainCalc.SetNumberOfGradations(count);
    for (int i = 0; i < count; ++i) {
      mainCalc.SetPhotoFileName(i, files.paths[static_cast<std::size_t>(i)]);
    }
    TSM_ASSERT("Digital Gradation Calc doesn't think the image exists",
               mainCalc.CheckIfImagesExist());
    for (int i = 0; i < count; ++i) {
      const auto index = static_cast<std::size_t>(i);
      AnalysePhoto(mainCalc.GetGradation(i), files.paths[index], photos[index]);
    }
    TSM_ASSERT("Digital Gradation Failed to Compute Particle Count", mainCalc.ComputeData());

    CheckCount(mainCalc, expected.riprapWeighted, "Riprap Weighted");
    mainCalc.SetWeightContainer(false);
    CheckCount(mainCalc, expected.riprapUnweighted, "Riprap Unweighted");
    mainCalc.SetCountType(1);
    CheckCount(mainCalc, expected.alluviumUnweighted, "Alluvium Unweighted");
    mainCalc.SetWeightContainer(true);
    CheckCount(mainCalc, expected.alluviumWeighted, "Alluvium Weighted");
  }

 private:
  // The reference photographs written into the folder, removed with this object.
  struct PhotoFiles {
    PhotoFiles(const std::string& folder, const std::vector<GrainPhotos::ReferencePhoto>& photos)
        : folder(folder) {
      for (const GrainPhotos::ReferencePhoto& photo : photos) {
        paths.push_back(folder + photo.fileName);
        TSM_ASSERT("Reference Photograph Not Written",
                   GrainPhotos::WriteReferencePhoto(photo, paths.back()));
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
    TSM_ASSERT("Digital Gradation Failed to Open Photo", calc.SetPhoto(path, false));
    calc.SetMedianRadius(2);
    calc.SetRollingBallRadius(GrainPhotos::kReferenceBallRadius);
    calc.SetScaleWorldDistance(photo.scaleWorldDistance);
    // The scale line drawn on the photograph, as its setup dialog draws it.
    calc.SetScalePoints(cv::Point(134, 90), cv::Point(192, 166));
    calc.m_scalePixelDistance = photo.scalePixelDistance;
    calc.m_lineMoved = true;
    calc.SetAutoResize(photo.autoResize);
    calc.Resize(photo.resizePercentage);
    TSM_ASSERT("Digital Gradation Failed to Process Image",
               calc.ComputeData(DigitalGradationCalcs::SHAPE_ELLIPSES + 1));
    TSM_ASSERT_EQUALS("Resize Percentage Differs From The One Set", calc.m_resizePercentage,
                      photo.resizePercentage);
    TSM_ASSERT_EQUALS("Reference Photograph's Result Called Doubtful", calc.DoubtfulResultWarning(),
                      std::string());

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

  // The set's count against the expected classes, and its D50 against the drawn grains'.
  static void CheckCount(const DigitalGradationCalcs::EDigitalGradationMainCalc& mainCalc,
                         const ExpectedCount& expected, const std::string& name) {
    const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs particleCount =
        mainCalc.GetParticleCount();
    TSM_ASSERT_EQUALS("Number Of Particle Count Bins Is Different Than Expected",
                      particleCount.m_categorySizes.size(), expected.counts.size());
    const std::vector<int> counts(particleCount.m_categoryCounts.begin(),
                                  particleCount.m_categoryCounts.end());
    const std::vector<int> cumulative(particleCount.m_cumulativeCounts.begin(),
                                      particleCount.m_cumulativeCounts.end());
    if (counts != expected.counts || cumulative != expected.cumulative) {
      TS_FAIL((name + " Category Counts Do Not Match Expected Values").c_str());
    }
    if (!(std::abs(particleCount.m_d50 - expected.d50) <= expected.d50Tolerance * expected.d50)) {
      TS_FAIL((name + " D50 Differs From The Drawn Grains").c_str());
    }
  }
};
