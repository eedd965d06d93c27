// Unit conversion at the boundary between the stored U.S. customary values and what
// dialogs, plots and reports show. Units are named by the plain labels shown to the
// user ("ft", "m", "in/hr", "mm/hr", "acres", "hectares" ...), compared without regard
// to the case of ASCII letters, whole labels only. Labels are UTF-8: the degree-like
// "º" of "ºC" and "ºF" is U+00BA. No state is kept between calls.
#pragma once

#include <string>

namespace UnitConverter {

// Unit indexes of the SI labels, in the order of the conversion tables.
enum SIUnitIndex : int {
  kSIMetre = 0,
  kSIMetrePerSecond = 1,
  kSIMetrePerHour = 2,
  kSIMillimetre = 3,
  kSICentimetre = 4,
  kSICubicMetrePerSecond = 5,
  kSISquareMetre = 6,
  kSIHectare = 7,
  kSISquareMillimetre = 8,
  kSICubicMetre = 9,
  // Every SI label without an index of its own; the tables take it as cubic millimetres.
  kSIOther = 10,
  kSIKilonewtonPerSquareMetre = 11,
  kSINewtonPerSquareMetre = 12,
  kSINewtonPerCubicMetre = 13,
  kSIKilonewtonPerCubicMetre = 14,
  kSIWatt = 15,
  kSIKilowatt = 16,
  kSIKilogramPerCubicMetre = 17,
  kSISecond = 18,
  kSIMinute = 19,
  kSIHour = 20,
  kSIDay = 21,
  kSIYear = 22,
  kSISlope = 23,
  kSIDegree = 24,
  kSIRadian = 25,
  kSIHorizontalToVertical = 26,
  kSIMetricWeir = 27,
  kSIMillimetrePerHour = 28,
  kSICelsius = 29,
  kSIKilogram = 30,
  kSICubicCentimetre = 31,
};

// Unit indexes of the U.S. customary labels, in the order of the conversion tables.
enum USUnitIndex : int {
  kUSFoot = 0,
  kUSFootPerSecond = 1,
  kUSFootPerHour = 2,
  kUSInch = 3,
  kUSCubicFootPerSecond = 4,
  kUSSquareFoot = 5,
  kUSSquareInch = 6,
  kUSAcre = 7,
  kUSAcreFoot = 8,
  kUSCubicFoot = 9,
  kUSUnused = 10,  // no label reaches it
  kUSPoundPerSquareFoot = 11,
  kUSPoundPerCubicFoot = 12,
  kUSSlugPerCubicFoot = 13,
  kUSHorsepower = 14,
  kUSEnglishWeir = 15,
  kUSInchPerHour = 16,
  kUSFahrenheit = 17,
  kUSOther = 18,  // every U.S. customary label without an index of its own
  kUSPound = 19,
};

// The value expressed in the target unit.
//   fromLabel, toLabel: unit labels; value in the unit of fromLabel  ->  value in toLabel
// A pair that the tables do not list (equal units, different quantities, unknown labels)
// gives the value unchanged. When known is given, it receives whether both labels are
// known (IsKnownUnitLabel), so that a caller can tell a misspelt label from a unit
// that needs no conversion.
double ConvertUnits(const std::string& fromLabel, const std::string& toLabel, double value,
                    bool* known = nullptr);

// An angle in degrees, in radians.
double Radians(double degrees);

// True for every label that the converter names: the SI labels, the U.S. customary
// labels with an index of their own, and the labels of the counterpart tables.
bool IsKnownUnitLabel(const std::string& label);

// True when the label is an SI label; every other label, the empty one included, is
// taken as U.S. customary. Time, slope and angle labels are SI labels only.
bool IsSIUnits(const std::string& label);

// The unit index of a label within its system; kSIOther and kUSOther for labels
// without an index of their own.
int GetSIUnitsIndex(const std::string& label);
int GetUSUnitsIndex(const std::string& label);

// The four conversion tables by unit index.
//   value in the source unit, target index, source index  ->  value in the target unit
// A pair that the table does not list gives the value unchanged.
double ConvertSIToSI(double value, int toIndex, int fromIndex);
double ConvertSIToUS(double value, int toIndex, int fromIndex);
double ConvertUSToSI(double value, int toIndex, int fromIndex);
double ConvertUSToUS(double value, int toIndex, int fromIndex);

// The counterpart label in the other unit system, so that a grid row labelled "ft"
// can show "m" in SI. The label is trimmed of white space first; a label without a
// counterpart comes back trimmed but otherwise as it is.
std::string OtherSystemUnits(const std::string& label);

// The counterpart tables: U.S. customary label to SI label, and SI label to U.S.
// customary label; a label that matches no row comes back as it is.
std::string GetSILabel(const std::string& label);
std::string GetUSLabel(const std::string& label);

}  // namespace UnitConverter
