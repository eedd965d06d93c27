/*
 * Evaluates regression equations for 1-hour precipitation depths, chosen by state and region.
 * GetRegionEquations turns a state and region into two equation numbers and the site values they
 * need; ComputeY2 must then run before ComputeY100, because some 100-year equations take its
 * result. The two EquationUses functions answer from bit masks which variables an equation reads,
 * so a change to a formula must be matched in its mask. All data is constant, and equations,
 * states and regions are numbered from 0.
 */
#include "calcs/hydrology/NOAAAtlas2.h"

namespace NOAAAtlas2 {
namespace {

// One region's pair of equation numbers, used as the selectors of ComputeY2 and ComputeY100. The
// flags cover latitude, longitude and elevation only; which depths are needed comes from the masks
// below. A flag must be set when either equation reads that value.
struct RegionEquations {
  int y2Eq;
  int y100Eq;
  bool latitude;
  bool longitude;
  bool elevation;
};

// The array has room for seven regions, the number California fills. Entries past regionCount are
// zero, which would pass for equation 0, so regionCount must bound every access.
struct State {
  const char* name;
  int regionCount;
  RegionEquations regions[7];
};

// Equations and needed site values per state and region, in the order of the input
// dialog's state list.
const State kStates[kNumStates] = {
    {"Arizona", 1, {{4, 5, false, false, false}}},
    {"California",
     7,
     {{10, 13, false, false, false},
      {2, 3, false, false, true},
      {11, 16, false, false, false},
      {12, 18, true, false, false},
      {7, 19, true, false, false},
      {6, 7, false, false, false},
      {4, 5, false, false, false}}},
    {"Colorado",
     4,
     {{3, 4, false, false, true},
      {4, 5, false, false, false},
      {2, 3, false, false, true},
      {0, 2, false, false, true}}},
    {"Idaho",
     3,
     {{5, 6, true, true, false}, {2, 3, false, false, true}, {6, 7, false, false, false}}},
    {"Montana", 2, {{0, 0, false, false, false}, {1, 1, false, false, false}}},
    {"New Mexico", 2, {{3, 4, false, false, true}, {4, 5, false, false, false}}},
    {"Nevada",
     4,
     {{4, 5, false, false, false},
      {6, 7, false, false, false},
      {2, 3, false, false, true},
      {7, 8, true, false, false}}},
    {"Oregon",
     5,
     {{2, 3, false, false, true},
      {8, 9, true, true, false},
      {9, 11, false, false, false},
      {10, 13, false, false, false},
      {6, 7, false, false, false}}},
    {"Utah",
     3,
     {{4, 5, false, false, false}, {6, 7, false, false, false}, {2, 3, false, false, true}}},
    {"Washington",
     4,
     {{2, 3, false, false, true},
      {8, 9, true, true, false},
      {9, 11, false, false, false},
      {10, 13, false, false, false}}},
    {"Wyoming",
     3,
     {{0, 2, false, false, true}, {2, 3, false, false, true}, {3, 4, false, false, true}}},
};

// Index of Arizona in kStates; it must follow if the list is reordered.
constexpr int kArizona = 0;

// Variables read by each equation, one bit per Variable.
constexpr unsigned Bit(Variable v) {
  // The enum value is the bit position: X3 is 2, so its bit is 4, and ELEVATION is 6, so its bit
  // is 64.
  return 1u << v;
}
constexpr unsigned kRatio12 = Bit(X1) | Bit(X2);  // X1^2 / X2
constexpr unsigned kRatio34 = Bit(X3) | Bit(X4);  // X3^2 / X4
constexpr unsigned kLatLon = Bit(LATITUDE) | Bit(LONGITUDE);

// Indexed by equation number, as the cases of ComputeY2 are. Entry 5, for example, joins the X1
// and X2 bits (3) with those of latitude and longitude (48), which makes 51.
const unsigned kY2Uses[kNumY2Equations] = {
    kRatio12, kRatio12 | Bit(X3), kRatio12 | Bit(ELEVATION),
    kRatio12, kRatio12,           kRatio12 | kLatLon,
    kRatio12, kRatio12,           kRatio12 | Bit(X3) | kLatLon,
    kRatio12, kRatio12,           kRatio12,
    Bit(X1),
};

// Equations 8, 10, 12, 15 and 17 also read the 2-year 1-hour depth, that is the
// variables of the 2-year equation.
const unsigned kY100Uses[kNumY100Equations] = {
    kRatio12 | Bit(X3),
    kRatio12 | Bit(X3),
    kRatio34 | Bit(ELEVATION),
    kRatio34 | Bit(ELEVATION),
    kRatio34 | Bit(ELEVATION),
    kRatio34,
    kRatio34,
    kRatio34,
    Bit(X1) | Bit(X3) | Bit(LATITUDE),
    kRatio34,
    Bit(X1) | Bit(X3),
    kRatio12 | Bit(X3),
    Bit(X2) | Bit(X3),
    kRatio12 | Bit(X3),
    kRatio12 | Bit(X3),
    Bit(X1) | Bit(X3),
    kRatio12 | Bit(X3),
    Bit(X1) | Bit(X3) | Bit(LATITUDE),
    Bit(X1) | Bit(X3) | Bit(LATITUDE),
    kRatio12 | Bit(X3) | Bit(LATITUDE),
};

}  // namespace

std::string GetStateName(int state) {
  return state >= 0 && state < kNumStates ? kStates[state].name : "";
}

// The count of 0 for an unknown state is what makes GetRegionEquations refuse every region of it.
int GetRegionCount(int state) {
  return state >= 0 && state < kNumStates ? kStates[state].regionCount : 0;
}

bool GetRegionEquations(int state, int region, int& y2Eq, int& y100Eq, bool& needsLatitude,
                        bool& needsLongitude, bool& needsElevation) {
  // Arizona's single set of equations answers for any region number, even a negative one, so the
  // region is replaced before the range check.
  if (state == kArizona) {
    region = 0;
  }
  // An unknown state has 0 regions and fails here, before kStates is indexed. Nevada (6) with
  // region 3 passes and gives equations 7 and 8 with latitude needed.
  if (region < 0 || region >= GetRegionCount(state)) {
    return false;
  }
  const RegionEquations& equations = kStates[state].regions[region];
  y2Eq = equations.y2Eq;
  y100Eq = equations.y100Eq;
  needsLatitude = equations.latitude;
  needsLongitude = equations.longitude;
  needsElevation = equations.elevation;
  return true;
}

// The range tests come first, so an unknown number yields false without reading the table. For
// equation 5 the mask is 51: LATITUDE (16) is in it, X3 (4) is not.
bool Y2EquationUses(int y2Eq, Variable variable) {
  return y2Eq >= 0 && y2Eq < kNumY2Equations && (kY2Uses[y2Eq] & Bit(variable)) != 0;
}

bool Y100EquationUses(int y100Eq, Variable variable) {
  return y100Eq >= 0 && y100Eq < kNumY100Equations && (kY100Uses[y100Eq] & Bit(variable)) != 0;
}

// True means only that the equation number is known. The depths that an equation divides by must
// be nonzero on entry, as they are not checked here.
bool ComputeY2(int y2Eq, const double (&x)[kNumVariables], double& y2) {
  const double x1 = x[X1];
  const double x2 = x[X2];
  const double x3 = x[X3];
  const double z = x[ELEVATION];
  // The longitude has to be positive degrees west for this offset to work: 42 and 110 give 2 * 10
  // = 20, which takes 0.008 in off the depth in equation 5.
  const double latLon = (x[LATITUDE] - 40.0) * (x[LONGITUDE] - 100.0);
  switch (y2Eq) {
    // With x1 = 2 and x2 = 3 the ratio is 4 / 3, and y2 comes to about 1.215 in.
    case 0:
      y2 = 0.028 + 0.89 * x1 * x1 / x2;
      return true;
    // The third term reads the 100-year 6-hour depth, as the program always has.
    case 1:
      y2 = 0.019 + 0.711 * x1 * x1 / x2 + 0.001 * x3;
      return true;
    // Elevation counts in hundreds of feet: a site at 5000 ft has z = 50, which adds 0.05 in.
    // Passing plain feet would add 5 in.
    case 2:
      y2 = 0.019 + 0.711 * x1 * x1 / x2 + 0.001 * z;
      return true;
    case 3:
      y2 = 0.218 + 0.709 * x1 * x1 / x2;
      return true;
    case 4:
      y2 = -0.011 + 0.942 * x1 * x1 / x2;
      return true;
    case 5:
      y2 = 0.077 + 0.715 * x1 * x1 / x2 - 0.0004 * latLon;
      return true;
    case 6:
      y2 = 0.005 + 0.852 * x1 * x1 / x2;
      return true;
    case 7:
      y2 = 0.126 + 0.561 * x1 * x1 / x2;
      return true;
    case 8:
      y2 = 0.077 + 0.715 * x1 * x2 / x3 - 0.0004 * latLon;
      return true;
    case 9:
      y2 = 0.157 + 0.513 * x1 * x1 / x2;
      return true;
    case 10:
      y2 = 0.16 + 0.52 * x1 * x1 / x2;
      return true;
    case 11:
      y2 = 0.111 + 0.545 * x1 * x1 / x2;
      return true;
    // Needs the 2-year 6-hour depth alone, so x2 may be left unset: x1 = 2 gives 0.737 in.
    case 12:
      y2 = 0.107 + 0.315 * x1;
      return true;
    // y2 keeps its former value, so the caller must test the result before using it.
    default:
      return false;
  }
}

// Equations 8, 10, 12, 15 and 17 scale y2 by a ratio of depths, so y2 must already hold the 2-year
// result for the same site; the others ignore it.
bool ComputeY100(int y100Eq, const double (&x)[kNumVariables], double y2, double& y100) {
  const double x1 = x[X1];
  const double x2 = x[X2];
  const double x3 = x[X3];
  const double x4 = x[X4];
  const double z = x[ELEVATION];
  // Latitude enters as degrees from 40, so sites south of that lower the depth: 38 gives -2, or
  // -0.126 in under equation 8.
  const double lat = x[LATITUDE] - 40.0;
  switch (y100Eq) {
    // Equations 0 and 1 take the 2-year depths in their ratio, as the program always has.
    case 0:
      y100 = 0.671 + 0.757 * x1 * x1 / x2 - 0.003 * x3;
      return true;
    case 1:
      y100 = 0.338 + 0.67 * x1 * x1 / x2 - 0.001 * x3;
      return true;
    case 2:
      y100 = 0.671 + 0.757 * x3 * x3 / x4 - 0.003 * z;
      return true;
    case 3:
      y100 = 0.338 + 0.67 * x3 * x3 / x4 + 0.001 * z;
      return true;
    case 4:
      y100 = 1.897 + 0.439 * x3 * x3 / x4 - 0.008 * z;
      return true;
    case 5:
      y100 = 0.494 + 0.755 * x3 * x3 / x4;
      return true;
    case 6:
      y100 = 0.187 + 0.833 * x3 * x3 / x4 - 0.003 * x3;
      return true;
    case 7:
      y100 = 0.322 + 0.789 * x3 * x3 / x4;
      return true;
    case 8:
      y100 = -0.03 + 0.816 * y2 * x3 / x1 + 0.063 * lat;
      return true;
    case 9:
      y100 = 0.187 + 0.833 * x3 * x3 / x4;
      return true;
    // Scales the 2-year 1-hour depth by the 6-hour ratio: y2 = 1.2, x1 = 2 and x3 = 4 give 0.324 +
    // 0.752 * 2.4, about 2.13 in.
    case 10:
      y100 = 0.324 + 0.752 * y2 * x3 / x1;
      return true;
    case 11:
      y100 = 0.324 + 0.386 * x1 * x3 / x2 + 0.118 * x3 / x1;
      return true;
    // Divides by the 24-hour depth x2, where the other equations that read y2 divide by x1; its
    // mask therefore holds X2 and not X1.
    case 12:
      y100 = 0.177 + 0.965 * y2 * x3 / x2;
      return true;
    // Both numbers share one formula, but each keeps its own mask entry, so a change here concerns
    // two entries of kY100Uses.
    case 13:
    case 14:
      y100 = 0.177 + 0.502 * x1 * x3 / x2 + 0.154 * x3 / x1;
      return true;
    case 15:
      y100 = 0.221 + 0.885 * y2 * x3 / x1;
      return true;
    case 16:
      y100 = 0.221 + 0.482 * x1 * x3 / x2 + 0.098 * x3 / x1;
      return true;
    case 17:
      y100 = -0.391 + 1.224 * y2 * x3 / x1 + 0.043 * lat;
      return true;
    case 18:
      y100 = -0.391 + 0.131 * x3 / x1 + 0.386 * x3 + 0.043 * lat;
      return true;
    case 19:
      y100 = -0.03 + 0.458 * x1 * x3 / x2 + 0.103 * x3 / x1 + 0.063 * lat;
      return true;
    default:
      return false;
  }
}

}  // namespace NOAAAtlas2
