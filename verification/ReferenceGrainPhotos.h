// The synthetic photographs of the digital gradation reference cases, with the scale and
// the resizing they are analysed at. Their grain sizes keep clear of every riprap
// class bound and every 2^0.5 class bound counted from the smallest grain, by more than
// the size tolerance, so that the class counts are exact by construction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "verification/GrainPhotoGenerator.h"

namespace GrainPhotos {

struct ReferencePhoto {
  GrainPhotoSettings settings;
  std::string fileName;
  double scaleWorldDistance = 0.0;  // in
  double scalePixelDistance = 0.0;  // pixels of the photograph as read
  bool autoResize = true;
  int resizePercentage = 100;
  // The photograph's file as the program stores it, drawn from the settings when the
  // program was built; empty: drawn when it is written.
  std::string_view storedFile;

  // Real length of one pixel of the photograph as read and of the analysed image (in).
  double InchesPerPhotoPixel() const;
  double InchesPerAnalysedPixel() const;
  // A measured size lies within 2 pixels of the analysed image of the drawn one (in).
  double SizeTolerance() const;
};

// The rolling-ball radius of the reference case (pixels of the analysed image): its ball
// is wider than every opening between the grains of both photographs.
constexpr int kReferenceBallRadius = 200;

// The full case: photo A, 1600 x 1200, analysed as it is; photo B, 2000 x 1500, at 50 %.
ReferencePhoto ReferencePhotoA();
ReferencePhoto ReferencePhotoB();
// The verification run's case: one photograph, 640 x 480, analysed as it is.
ReferencePhoto QuickReferencePhoto();

// Writes the photograph's file: the stored one, else the photograph drawn from the
// settings. False when it cannot be written.
bool WriteReferencePhoto(const ReferencePhoto& photo, const std::string& path);

// The generated minor axes of a photograph in inches, ascending.
std::vector<double> SortedSizes(const ReferencePhoto& photo);

}  // namespace GrainPhotos
