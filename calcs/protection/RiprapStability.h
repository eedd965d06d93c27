// The bank-riprap stability equations that the revetment and the spur share: the side
// slope correction, the velocity in a bend and the D30 sizing equation.
#pragma once

#include <string>

namespace RiprapCalcs {

// Whether the bank angle (H:V) lies between the steepest (46°) and the flattest (14°)
// bank that the side slope correction covers.
bool IsBankAngleInRange(double bankAngle);

// Why bank riprap cannot be sized, empty when it can: it needs a safety factor of 1 or
// more (the grid stores 1 for anything lower), stone that sinks (specific gravity above
// 1), and a bank angle (H:V) inside the range of the side slope correction with a K1
// above 0.
std::string BankRiprapProblem(double safetyFactor, double specificGravity, double bankAngle);

// Side slope correction factor K1 of a bank at the angle (degrees):
//   K1 = sqrt(1 − (sin(θ − 14°) / sin 32°)^1.6), the ratio held in [0, 1].
double SideSlopeCorrectionFactor(double bankAngleDegrees);

// Velocity on the outer bank of a bend (ft/s) from the channel's average velocity (ft/s)
// and the ratio of bend radius to surface width (-):
//   natural channel      V·(1.74 − 0.52·log10(R/W)), up to R/W = 25;
//   trapezoidal channel  V·(1.71 − 0.78·log10(R/W)), up to R/W = 8;
// above the limit the average velocity itself.
double BendVelocity(double velocity, double radiusToWidth, bool naturalChannel);

// D30 (ft) of bank riprap:
//   D30 = Cs·Sf·Cv·CT·d·(V / sqrt((Sg − 1)·K1·g·d))^2.5
// stability coefficient Cs, safety factor Sf, velocity distribution coefficient Cv,
// blanket thickness coefficient CT (all -), depth d (ft), velocity V (ft/s), specific
// gravity Sg and K1 (-).
double StabilityD30(double stabilityCoeff, double safetyFactor, double velocityCoeff,
                    double thicknessCoeff, double depth, double velocity, double specificGravity,
                    double k1);

}  // namespace RiprapCalcs
