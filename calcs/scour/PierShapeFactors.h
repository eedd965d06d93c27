// HEC-18's correction factors of a pier's nose shape (K1) and of the angle of attack
// (K2), shared by the pier and the special-condition components.
#pragma once

#include "core/XYInterpolate.h"

namespace BridgeScour {

// Pier nose shapes, in the order of the components' lists.
enum NoseShape : int {
  kSquareNose = 0,
  kRoundNose = 1,
  kCircularCylinder = 2,
  kGroupOfCylinders = 3,
  kSharpNose = 4,
};
inline constexpr int kNoseShapeCount = 5;

class EPierShapeFactors {
 public:
  EPierShapeFactors();

  // K1 of the nose shape (HEC-18 table 7.1); 1.0 for every shape above 5° of attack.
  //   nose shape, θ (degrees)  ->  K1
  static double NoseShapeFactor(int noseShape, double theta);
  // K2 of the angle of attack (HEC-18 table 7.2), between the tables of L/a = 4, 8 and
  // 12; θ and L/a outside the tables take the nearer table end.
  //   θ (degrees), L/a  ->  K2
  double AngleOfAttackFactor(double theta, double lengthRatio) const;

  // K2 against the angle of attack (degrees) for L/a = 4, 8 and 12 (HEC-18 table 7.2).
  XYInterpolate::EXYInterpolate m_lengthRatio4;
  XYInterpolate::EXYInterpolate m_lengthRatio8;
  XYInterpolate::EXYInterpolate m_lengthRatio12;
};

}  // namespace BridgeScour
