/*
 * Reads one row of a constant table by grate index and returns its names, its opening ratio or a
 * cubic built from its coefficients. The lookups share Grate, directly or through another lookup,
 * so an unlisted index falls back the same way in each.
 */
#include "calcs/channel/GrateTypes.h"

namespace GrateTypes {
namespace {

struct GrateType {
  const char* name;
  const char* siName;
  // Splash-over fit coefficients (Vo in ft/s, Lg in ft).
  double alpha;
  double beta;
  double gamma;
  double eta;
  // Used as stored, a fraction of the total area and not a percentage.
  double openingRatio;
};

// The two tilt-bar grates with 2-1/4 in. and 3-1/4 in. spacing share one splash-over fit.
constexpr GrateType kGrateTypes[kGrateTypeCount] = {
    {"P - 1-7/8", "P - 50", 2.2186, 4.0314, 0.6493, 0.0556, 0.9},
    {"P - 1-7/8 - 4", "P - 50x100", 0.735, 2.4366, 0.2649, 0.0178, 0.8},
    {"P - 1-1/8", "P - 30", 1.7607, 3.1172, 0.4506, 0.0333, 0.6},
    {"Curved vane", "Curved Vane", 1.0, 3.2, 0.4375, 0.03355, 0.35},
    {"45 degree tilt-bar w/2-1/4 in.", "45 degree - 60 tilt bar", 0.9883, 2.6245, 0.3589, 0.0289,
     0.34},
    {"45 degree tilt-bar w/3-1/4 in.", "45 degree - 85 tilt bar", 0.9883, 2.6245, 0.3589, 0.0289,
     0.34},
    {"30 degree tilt-bar", "30 degree - 85 tilt bar", 0.505, 2.344, 0.2, 0.0144, 0.34},
    {"Reticuline", "Reticuline", 0.2814, 2.2776, 0.1789, 0.01, 0.8},
};

const GrateType& Grate(int grateType) {
  const bool known = grateType >= 0 && grateType < kGrateTypeCount;
  // The fallback is whichever row stands last: -1 and 8 both read row 7, and a row appended after
  // it would take over that role.
  return kGrateTypes[known ? grateType : kGrateTypeCount - 1];
}

}  // namespace

std::string GrateTypeName(int grateType) {
  return Grate(grateType).name;
}

std::string GrateTypeNameSI(int grateType) {
  return Grate(grateType).siName;
}

std::string GrateTypeNameIn(int grateType, bool si) {
  return si ? GrateTypeNameSI(grateType) : GrateTypeName(grateType);
}

double SplashOverVelocity(int grateType, double grateLength) {
  const GrateType& g = Grate(grateType);
  const double lg = grateLength;
  // gamma is stored positive and subtracted here. Index 1 with Lg = 2 ft gives 0.735 + 4.8732 -
  // 1.0596 + 0.1424 = 4.691 ft/s.
  return g.alpha + g.beta * lg - g.gamma * lg * lg + g.eta * lg * lg * lg;
}

double OpeningRatio(int grateType) {
  return Grate(grateType).openingRatio;
}

}  // namespace GrateTypes
