// The eight grate types that the curb and gutter and the drop-inlet calculators share,
// stored as an index 0-7: their names, splash-over velocities and opening ratios. Any
// index outside 0-7 is taken as the reticuline grate.
#pragma once

#include <string>

namespace GrateTypes {

inline constexpr int kGrateTypeCount = 8;

// What an inlet on grade tells when its approach velocity reaches the grate's
// splash-over velocity.
inline constexpr const char* kSplashOverWarning =
    "The approach velocity is greater than the splash over velocity!  Please consider a longer "
    "grate or a different configuration.";

// The U.S. name of the grate type, as the dialogs list it.
std::string GrateTypeName(int grateType);
// The name of the same grate in an SI project (its bar spacing in mm).
std::string GrateTypeNameSI(int grateType);
// The grate's name in the unit system shown: what every grate list shows.
std::string GrateTypeNameIn(int grateType, bool si);

// Splash-over velocity of a grate, the cubic fit of the design manual's splash-over
// chart: Vo = alpha + beta Lg - gamma Lg^2 + eta Lg^3.
//   grateType (index), grateLength Lg (ft)  ->  Vo (ft/s)
double SplashOverVelocity(int grateType, double grateLength);

// Ratio of open area to total area of the grate, for its orifice area in a sag.
//   grateType (index)  ->  Cr (-)
double OpeningRatio(int grateType);

}  // namespace GrateTypes
