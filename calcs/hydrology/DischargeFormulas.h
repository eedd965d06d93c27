// Hydraulic laws shared by the outflow structures, in U.S. customary units. Each gives
// 0 where the law is undefined for its inputs, so that no NaN or infinity reaches a
// discharge curve.
#pragma once

namespace DischargeCalcs {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kTwoG = 64.4;       // ft/s^2, 2g of the orifice law
inline constexpr double kG = 32.2;          // ft/s^2
inline constexpr double kManningK = 1.486;  // U.S. customary constant of Manning's equation

// Orifice law Q = Cd A sqrt(2g H).
//   cd (-), area (ft2), head H (ft) to the centre of the opening  ->  Q (cfs); 0 for H <= 0
double OrificeFlow(double cd, double area, double head);

// Manning's equation Q = (1.486 / n) A R^(2/3) S^(1/2), R = A / P.
//   n (-), area A (ft2), wetted perimeter P (ft), slope S (ft/ft)  ->  Q (cfs)
// 0 for n, A or P not above 0, or a negative slope.
double ManningFlow(double manningsN, double area, double perimeter, double slope);

// Central angle of the wetted segment of a circle, theta = 2 acos((r - h) / r).
//   diameter D (ft), depth h (ft, 0 <= h <= D)  ->  theta (rad); h is clamped to [0, D]
double SegmentAngle(double diameter, double depth);

// Area of that segment, A = D^2 (theta - sin theta) / 8.
//   diameter D (ft), theta (rad)  ->  A (ft2)
double SegmentArea(double diameter, double theta);

}  // namespace DischargeCalcs
