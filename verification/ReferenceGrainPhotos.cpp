#include "verification/ReferenceGrainPhotos.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <utility>

namespace GrainPhotos {
namespace {

// Upper bounds of the riprap-count classes (in).
const double kRiprapBounds[] = {3.0, 4.25, 6.0, 8.5, 12.0, 17.0, 24.0, 34.0, 48.0, 68.0, 96.0};
// Kept free beyond the size tolerance on either side of a class bound (in).
constexpr double kSafety = 0.3;
// The layouts. Photo A: grains of 40 to 200 pixels at 0.33 in per pixel (31.35 in over
// 95 pixels). Photo B: lengths of the layout twice those of photo A, so that the analysed
// image at 50 % has interstices of 4 to 6 pixels and reaches into its corners as photo A
// does; larger grains at a finer scale, 0.17 in per analysed pixel (10.2 in over 120
// pixels at 50 %), so that the smallest grains of the full case lie here: 150 pixels, 75
// once analysed, so that the class bounds counted from them move by less than 2 % with
// their measured size. The quick photograph: photo A's scale and interstices on a
// quarter of its area, with grains of 30 to 120 pixels in rows to match.
struct Layout {
  const char* fileName;
  int width;
  int height;
  std::uint32_t seed;
  double smallestMinorAxis;   // px
  double largestMinorAxis;    // px
  double smallestGap;         // px; the largest is 12 px in both
  double smallestRowHeight;   // px
  double largestRowHeight;    // px
  double edgeMargin;          // px
  double cornerReach;         // px
  double scaleWorldDistance;  // in
  double scalePixelDistance;  // px
  int resizePercentage;       // automatic resizing is on at 100 %, off otherwise
};

// clang-format off
constexpr Layout kPhotoA = {"grains_a.jpg", 1600, 1200, 11, 40.0, 200.0, 4.0, 110.0, 220.0, 2.0,
                            7.0, 31.35, 95.0, 100};
constexpr Layout kPhotoB = {"grains_b.png", 2000, 1500, 23, 150.0, 200.0, 8.0, 340.0, 440.0, 4.0,
                            14.0, 10.2, 120.0, 50};
constexpr Layout kQuickPhoto = {"Rocks.jpg", 640, 480, 8, 30.0, 120.0, 4.0, 75.0, 130.0, 2.0,
                                7.0, 31.35, 95.0, 100};
// clang-format on

ReferencePhoto FromLayout(const Layout& layout) {
  ReferencePhoto photo;
  photo.fileName = layout.fileName;
  photo.settings.width = layout.width;
  photo.settings.height = layout.height;
  photo.settings.seed = layout.seed;
  photo.settings.smallestMinorAxis = layout.smallestMinorAxis;
  photo.settings.largestMinorAxis = layout.largestMinorAxis;
  photo.settings.smallestGap = layout.smallestGap;
  photo.settings.largestGap = 12.0;
  photo.settings.smallestRowHeight = layout.smallestRowHeight;
  photo.settings.largestRowHeight = layout.largestRowHeight;
  photo.settings.edgeMargin = layout.edgeMargin;
  photo.settings.cornerReach = layout.cornerReach;
  photo.scaleWorldDistance = layout.scaleWorldDistance;
  photo.scalePixelDistance = layout.scalePixelDistance;
  photo.autoResize = layout.resizePercentage == 100;
  photo.resizePercentage = layout.resizePercentage;
  return photo;
}

// Minor axes (pixels of the photograph) that could fall into another class once
// measured: around each riprap bound by the photograph's own tolerance, and around each
// 2^0.5 bound by that tolerance plus the bound's own shift, which follows the measured
// smallest grain of the case (in `smallestLayout`).
std::vector<std::pair<double, double>> ForbiddenMinorAxes(const ReferencePhoto& photo,
                                                          const Layout& smallestLayout) {
  const ReferencePhoto smallestPhoto = FromLayout(smallestLayout);
  const double toPixels = 1.0 / photo.InchesPerPhotoPixel();
  const double own = photo.SizeTolerance();
  std::vector<std::pair<double, double>> forbidden;
  for (const double bound : kRiprapBounds) {
    forbidden.emplace_back((bound - own - kSafety) * toPixels, (bound + own + kSafety) * toPixels);
  }
  const double smallest = smallestLayout.smallestMinorAxis * smallestPhoto.InchesPerPhotoPixel();
  double factor = 1.0;
  for (int k = 1; k <= 12; ++k) {
    factor *= std::sqrt(2.0);
    const double bound = smallest * factor;
    const double margin = own + smallestPhoto.SizeTolerance() * factor + kSafety;
    forbidden.emplace_back((bound - margin) * toPixels, (bound + margin) * toPixels);
  }
  return forbidden;
}

ReferencePhoto ClassSafePhoto(const Layout& layout, const Layout& smallestLayout) {
  ReferencePhoto photo = FromLayout(layout);
  photo.settings.forbiddenMinorAxes = ForbiddenMinorAxes(photo, smallestLayout);
  return photo;
}

}  // namespace

double ReferencePhoto::InchesPerPhotoPixel() const {
  return scaleWorldDistance / scalePixelDistance;
}

double ReferencePhoto::InchesPerAnalysedPixel() const {
  return InchesPerPhotoPixel() * 100.0 / resizePercentage;
}

double ReferencePhoto::SizeTolerance() const {
  return 2.0 * InchesPerAnalysedPixel();
}

ReferencePhoto ReferencePhotoA() {
  return ClassSafePhoto(kPhotoA, kPhotoB);
}

ReferencePhoto ReferencePhotoB() {
  return ClassSafePhoto(kPhotoB, kPhotoB);
}

ReferencePhoto QuickReferencePhoto() {
  return ClassSafePhoto(kQuickPhoto, kQuickPhoto);
}

bool WriteReferencePhoto(const ReferencePhoto& photo, const std::string& path) {
  if (photo.storedFile.empty()) {
    return GrainPhotoGenerator(photo.settings).Write(path);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(photo.storedFile.data(), static_cast<std::streamsize>(photo.storedFile.size()));
  file.close();
  return !file.fail();
}

std::vector<double> SortedSizes(const ReferencePhoto& photo) {
  std::vector<double> sizes = GrainPhotoGenerator(photo.settings).SortedMinorAxes();
  for (double& size : sizes) {
    size *= photo.InchesPerPhotoPixel();
  }
  return sizes;
}

}  // namespace GrainPhotos
