#include "ReferenceGrainPhotos.h"

#include <cmath>
#include <utility>

namespace GrainPhotos {
namespace {

// Upper bounds of the riprap-count classes (in).
const double kRiprapBounds[] = {3.0, 4.25, 6.0, 8.5, 12.0, 17.0, 24.0, 34.0, 48.0, 68.0, 96.0};
// Kept free beyond the size tolerance on either side of a class bound (in).
constexpr double kSafety = 0.3;
// Minor axis of the smallest grains of all, the corner grains of photo B (pixels of the
// photograph): 75 pixels once analysed, so that the class bounds counted from it move by
// less than 2 % with its measured size.
constexpr double kSmallestGrainB = 150.0;

ReferencePhoto PhotoALayout() {
  ReferencePhoto photo;
  photo.fileName = "grains_a.jpg";
  photo.settings.width = 1600;
  photo.settings.height = 1200;
  photo.settings.seed = 11;
  photo.settings.smallestMinorAxis = 40.0;
  photo.settings.largestMinorAxis = 200.0;
  photo.settings.smallestGap = 4.0;
  photo.settings.largestGap = 12.0;
  photo.settings.smallestRowHeight = 110.0;
  photo.settings.largestRowHeight = 220.0;
  photo.settings.edgeMargin = 2.0;
  photo.settings.cornerReach = 7.0;
  photo.scaleWorldDistance = 31.35;  // 0.33 in per pixel
  photo.scalePixelDistance = 95.0;
  return photo;
}

// Lengths of the layout twice those of photo A, so that the analysed image at 50 % has
// interstices of 4 to 6 pixels and reaches into its corners as photo A does; larger
// grains at a finer scale, so that the smallest grains of the set lie here.
ReferencePhoto PhotoBLayout() {
  ReferencePhoto photo;
  photo.fileName = "grains_b.png";
  photo.settings.width = 2000;
  photo.settings.height = 1500;
  photo.settings.seed = 23;
  photo.settings.smallestMinorAxis = kSmallestGrainB;
  photo.settings.largestMinorAxis = 200.0;
  photo.settings.smallestGap = 8.0;
  photo.settings.largestGap = 12.0;
  photo.settings.smallestRowHeight = 340.0;
  photo.settings.largestRowHeight = 440.0;
  photo.settings.edgeMargin = 4.0;
  photo.settings.cornerReach = 14.0;
  photo.scaleWorldDistance = 10.2;  // 0.17 in per pixel of the analysed image
  photo.scalePixelDistance = 120.0;
  photo.autoResize = false;
  photo.resizePercentage = 50;
  return photo;
}

// Minor axes (pixels of the photograph) that could fall into another class once
// measured: around each riprap bound by the photograph's own tolerance, and around each
// 2^0.5 bound by that tolerance plus the bound's own shift, which follows the measured
// smallest grain (in photo B).
std::vector<std::pair<double, double>> ForbiddenMinorAxes(const ReferencePhoto& photo) {
  const ReferencePhoto smallestPhoto = PhotoBLayout();
  const double toPixels = 1.0 / photo.InchesPerPhotoPixel();
  const double own = photo.SizeTolerance();
  std::vector<std::pair<double, double>> forbidden;
  for (const double bound : kRiprapBounds) {
    forbidden.emplace_back((bound - own - kSafety) * toPixels, (bound + own + kSafety) * toPixels);
  }
  const double smallest = kSmallestGrainB * smallestPhoto.InchesPerPhotoPixel();
  double factor = 1.0;
  for (int k = 1; k <= 12; ++k) {
    factor *= std::sqrt(2.0);
    const double bound = smallest * factor;
    const double margin = own + smallestPhoto.SizeTolerance() * factor + kSafety;
    forbidden.emplace_back((bound - margin) * toPixels, (bound + margin) * toPixels);
  }
  return forbidden;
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
  ReferencePhoto photo = PhotoALayout();
  photo.settings.forbiddenMinorAxes = ForbiddenMinorAxes(photo);
  return photo;
}

ReferencePhoto ReferencePhotoB() {
  ReferencePhoto photo = PhotoBLayout();
  photo.settings.forbiddenMinorAxes = ForbiddenMinorAxes(photo);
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
