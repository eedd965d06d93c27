/*
 * Looks up the two pier factors: K1 by a switch on the nose shape, K2 by interpolating twice,
 * first over the angle in each L/a table and then over L/a between the three results.
 */
#include "calcs/scour/PierShapeFactors.h"

#include <vector>

namespace BridgeScour {
namespace {

const std::vector<double> kAngles = {0.0, 15.0, 30.0, 45.0, 90.0};

}  // namespace

EPierShapeFactors::EPierShapeFactors()
    : m_lengthRatio4(kAngles, {1.0, 1.5, 2.0, 2.3, 2.5}, false, false),
      m_lengthRatio8(kAngles, {1.0, 2.0, 2.75, 3.3, 3.9}, false, false),
      m_lengthRatio12(kAngles, {1.0, 2.5, 3.5, 4.3, 5.0}, false, false) {}

double EPierShapeFactors::NoseShapeFactor(int noseShape, double theta) {
  // Exactly 5° still takes the shape's own factor.
  if (theta > 5.0) {
    return 1.0;
  }
  switch (noseShape) {
    case kSquareNose:
      return 1.1;
    case kSharpNose:
      return 0.9;
    default:
      return 1.0;
  }
}

double EPierShapeFactors::AngleOfAttackFactor(double theta, double lengthRatio) const {
  // At 30° the three points are 2.0, 2.75 and 3.5, so L/a = 8 gives 2.75.
  const XYInterpolate::EXYInterpolate acrossLengthRatio(
      {4.0, 8.0, 12.0},
      {m_lengthRatio4.At(theta), m_lengthRatio8.At(theta), m_lengthRatio12.At(theta)}, false,
      false);
  return acrossLengthRatio.At(lengthRatio);
}

}  // namespace BridgeScour
