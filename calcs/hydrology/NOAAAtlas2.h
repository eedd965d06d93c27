// NOAA Atlas 2 regional equations for the 1-hour precipitation depths of eleven
// western states (NOAA Atlas 2, Precipitation-Frequency Atlas of the Western United
// States, 1973; the regression equations of its volumes by state and region).
#pragma once

#include <string>

namespace NOAAAtlas2 {

// The site data in the order of the IDF input variables VAR1 ... VAR7:
// X1 2-year 6-hour depth (in), X2 2-year 24-hour depth (in), X3 100-year 6-hour depth
// (in), X4 100-year 24-hour depth (in), latitude and longitude (decimal degrees, the
// longitude as a positive number), Z elevation (hundreds of feet).
enum Variable : int { X1 = 0, X2, X3, X4, LATITUDE, LONGITUDE, ELEVATION, kNumVariables };

inline constexpr int kNumStates = 11;
inline constexpr int kNumY2Equations = 13;
inline constexpr int kNumY100Equations = 20;

// The state's name ("Arizona" ... "Wyoming"); empty outside 0 to 10.
std::string GetStateName(int state);
// The number of regions of the state; 0 outside 0 to 10.
int GetRegionCount(int state);

// The equations of a state and region (from 0) and the site values they need; false,
// with nothing changed, for a pair the atlas does not have (Arizona has one set of
// equations for any region).
bool GetRegionEquations(int state, int region, int& y2Eq, int& y100Eq, bool& needsLatitude,
                        bool& needsLongitude, bool& needsElevation);

// Whether the 2-year or the 100-year equation of that number reads the variable.
bool Y2EquationUses(int y2Eq, Variable variable);
bool Y100EquationUses(int y100Eq, Variable variable);

// The 2-year 1-hour depth by equation y2Eq.
//   x: the site data (see Variable)  ->  y2 (in); false for an unknown number
bool ComputeY2(int y2Eq, const double (&x)[kNumVariables], double& y2);
// The 100-year 1-hour depth by equation y100Eq; some equations read the 2-year value.
//   x: the site data, y2 (in)  ->  y100 (in); false for an unknown number
bool ComputeY100(int y100Eq, const double (&x)[kNumVariables], double y2, double& y100);

}  // namespace NOAAAtlas2
