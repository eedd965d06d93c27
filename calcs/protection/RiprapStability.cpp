/*
 * Checks a bank's values and evaluates the sizing equations, keeping no state between calls.
 * BankRiprapProblem has to pass before StabilityD30 is used: it refuses a specific gravity of 1 or
 * less and a K1 of 0, which would put zero or a negative number under the root.
 */
#include "calcs/protection/RiprapStability.h"

#include <algorithm>
#include <cmath>

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

bool IsBankAngleInRange(double bankAngle) {
  // The ratio runs against the degrees: the steepest bank has the smallest run per rise, about
  // 0.966 at 46° and 4.01 at 14°.
  const double steepest = UnitConverter::ConvertUnits("degrees", "H:V", 46.0);
  const double flattest = UnitConverter::ConvertUnits("degrees", "H:V", 14.0);
  return bankAngle >= steepest && bankAngle <= flattest;
}

std::string BankRiprapProblem(double safetyFactor, double specificGravity, double bankAngle) {
  if (safetyFactor < 1.0) {
    return "The safety factor must be 1 or greater.";
  }
  if (specificGravity <= 1.0) {
    return kSpecificGravityProblem;
  }
  // At exactly 46° the sine ratio is 1 and K1 is 0, so the range test alone would let a division
  // by zero through.
  if (!IsBankAngleInRange(bankAngle) ||
      SideSlopeCorrectionFactor(UnitConverter::ConvertUnits("H:V", "degrees", bankAngle)) <= 0.0) {
    return ValueRanges::RangeMessage(RiprapRanges::kBankAngleRatio, false);
  }
  return std::string();
}

double SideSlopeCorrectionFactor(double bankAngleDegrees) {
  const double ratio = std::sin(UnitConverter::Radians(bankAngleDegrees - 14.0)) /
                       std::sin(UnitConverter::Radians(32.0));
  return std::sqrt(1.0 - std::pow(std::clamp(ratio, 0.0, 1.0), 1.6));
}

double BendVelocity(double velocity, double radiusToWidth, bool naturalChannel) {
  const double limit = naturalChannel ? 25.0 : 8.0;
  // The curves nearly meet the average velocity at their limits: the factor is about 1.013 at R/W
  // = 25 and 1.006 at R/W = 8.
  if (radiusToWidth > limit) {
    return velocity;
  }
  const double logRatio = std::log10(radiusToWidth);
  return naturalChannel ? velocity * (1.74 - 0.52 * logRatio) : velocity * (1.71 - 0.78 * logRatio);
}

double StabilityD30(double stabilityCoeff, double safetyFactor, double velocityCoeff,
                    double thicknessCoeff, double depth, double velocity, double specificGravity,
                    double k1) {
  const double froude = velocity / std::sqrt((specificGravity - 1.0) * k1 * kGravity * depth);
  return stabilityCoeff * safetyFactor * velocityCoeff * thicknessCoeff * depth *
         std::pow(froude, 2.5);
}

}  // namespace RiprapCalcs
