#include "ReferenceGrainPhotos.h"

#include <cmath>

namespace GrainPhotos {
namespace {

// Upper bounds of the riprap-count classes (in).
const double kRiprapBounds[] = {3.0, 4.25, 6.0, 8.5, 12.0, 17.0, 24.0, 34.0, 48.0, 68.0, 96.0};
// Kept free beyond the size tolerance on either side of a class bound (in).
constexpr double kSafety = 0.3;
// Minor axis of the smallest grains, the corner grains of photo A (pixels).
constexpr double kSmallestGrainA = 40.0;

// Minor axes (pixels of the photograph) that could fall into another class once
// measured: around each riprap bound by the photograph's own tolerance, and around each
// 2^0.5 bound by that tolerance plus the bound's own shift, which follows the measured
// smallest grain of photo A.
std::vector<std::pair<double, double>> ForbiddenMinorAxes(const ReferencePhoto& photo,
                                                          const ReferencePhoto& smallestPhoto) {
  const double toPixels = 1.0 / photo.InchesPerPhotoPixel();
  const double own = photo.SizeTolerance();
  std::vector<std::pair<double, double>> forbidden;
  for (const double bound : kRiprapBounds) {
    forbidden.emplace_back((bound - own - kSafety) * toPixels, (bound + own + kSafety) * toPixels);
  }
  const double smallest = kSmallestGrainA * smallestPhoto.InchesPerPhotoPixel();
  double factor = 1.0;
  for (int k = 1; k <= 12; ++k) {
    factor *= std::sqrt(2.0);
    const double bound = smallest * factor;
    const double margin = own + smallestPhoto.SizeTolerance() * factor + kSafety;
    forbidden.emplace_back((bound - margin) * toPixels, (bound + margin) * toPixels);
  }
  return forbidden;
}

ReferencePhoto PhotoAWithoutSizes() {
  ReferencePhoto photo;
  photo.fileName = "grains_a.jpg";
  photo.settings.width = 1600;
  photo.settings.height = 1200;
  photo.settings.seed = 11;
  photo.settings.smallestMinorAxis = kSmallestGrainA;
  photo.settings.largestMinorAxis = 200.0;
  photo.settings.smallestGap = 4.0;
  photo.settings.largestGap = 12.0;
  photo.settings.smallestRowHeight = 110.0;
  photo.settings.largestRowHeight = 220.0;
  photo.settings.edgeMargin = 2.0;
  photo.settings.cornerReach = 7.0;
  photo.scaleWorldDistance = 33.25;  // 0.35 in per pixel
  photo.scalePixelDistance = 95.0;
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
  ReferencePhoto photo = PhotoAWithoutSizes();
  photo.settings.forbiddenMinorAxes = ForbiddenMinorAxes(photo, photo);
  return photo;
}

ReferencePhoto ReferencePhotoB() {
  // Every length of the layout twice that of photo A, so that the analysed image at
  // 50 % has interstices of 4 to 6 pixels and reaches into its corners as A does.
  ReferencePhoto photo;
  photo.fileName = "grains_b.png";
  photo.settings.width = 2000;
  photo.settings.height = 1500;
  photo.settings.seed = 23;
  photo.settings.smallestMinorAxis = 70.0;
  photo.settings.largestMinorAxis = 200.0;
  photo.settings.smallestGap = 8.0;
  photo.settings.largestGap = 12.0;
  photo.settings.smallestRowHeight = 180.0;
  photo.settings.largestRowHeight = 360.0;
  photo.settings.edgeMargin = 4.0;
  photo.settings.cornerReach = 14.0;
  photo.scaleWorldDistance = 30.0;  // 0.5 in per pixel of the analysed image
  photo.scalePixelDistance = 120.0;
  photo.autoResize = false;
  photo.resizePercentage = 50;
  photo.settings.forbiddenMinorAxes = ForbiddenMinorAxes(photo, PhotoAWithoutSizes());
  return photo;
}

std::vector<double> SortedSizes(const ReferencePhoto& photo) {
  std::vector<double> sizes = GrainPhotoGenerator(photo.settings).SortedMinorAxes();
  for (double& size : sizes) {
    size *= photo.InchesPerPhotoPixel();
  }
  return sizes;
}

}  // namespace GrainPhotos
