#include "calcs/hydrology/DischargeFormulas.h"

#include <algorithm>
#include <cmath>

namespace DischargeCalcs {

double OrificeFlow(double cd, double area, double head) {
  if (head <= 0.0) {
    return 0.0;
  }
  return cd * area * std::sqrt(kTwoG * head);  // Q = Cd A sqrt(2g H)
}

double ManningFlow(double manningsN, double area, double perimeter, double slope) {
  if (manningsN <= 0.0 || area <= 0.0 || perimeter <= 0.0 || slope < 0.0) {
    return 0.0;
  }
  const double hydraulicRadius = area / perimeter;
  // Q = (1.486 / n) A R^(2/3) S^(1/2)
  return (kManningK / manningsN) * area * std::pow(hydraulicRadius, 2.0 / 3.0) * std::sqrt(slope);
}

double SegmentAngle(double diameter, double depth) {
  const double r = diameter / 2.0;
  const double h = std::clamp(depth, 0.0, diameter);
  return 2.0 * std::acos(std::clamp((r - h) / r, -1.0, 1.0));  // theta = 2 acos((r - h) / r)
}

double SegmentArea(double diameter, double theta) {
  return diameter * diameter / 8.0 * (theta - std::sin(theta));  // A = D^2 (theta - sin theta) / 8
}

}  // namespace DischargeCalcs
