/*
 * Converts a value between unit labels and pairs labels with their counterparts in the other
 * system. ConvertUnits turns both labels into indexes, taking any label outside the SI table as
 * U.S. customary, and passes them to one of four functions chosen by the two systems. Each of
 * those switches on the source index, then on the target index, and returns the value unchanged
 * when the pair has no factor. OtherSystemUnits uses the counterpart tables only to rename a
 * label; the number has to be converted separately. The tables are constant, so no state is kept
 * between calls.
 */
#include "core/UnitConverter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "core/TextHelpers.h"

namespace UnitConverter {
namespace {

// Lengths: the international foot (exact by definition) and the inch.
constexpr double kFootInMetres = 0.3048;
constexpr double kInchesPerFoot = 12;
constexpr double kInchInMillimetres = 25.4;
constexpr double kInchInCentimetres = 2.54;
// Metres per hour in one foot per second (0.3048 x 3600).
constexpr double kFootPerSecondInMetresPerHour = 1097.28;

// Metric prefixes.
constexpr double kMillimetresPerMetre = 1000;
constexpr double kCentimetresPerMetre = 100;
constexpr double kMillimetresPerCentimetre = 10;
constexpr double kUnitsPerKilo = 1000;
constexpr double kCubicMillimetresPerCubicMetre = 1000000000;
constexpr double kCubicCentimetresPerCubicMetre = 1000000;
constexpr double kCubicMillimetresPerCubicCentimetre = 1000;

// Areas: the square foot and square inch (the foot and the inch squared), the hectare,
// and the acre as the conversion tables have always given it: 4046.87260987 m2 where
// square metres are converted, 0.4046856 ha where hectares are, 43560 ft2 between
// U.S. customary units and 0.0000229568411 acres per ft2 back.
constexpr double kSquareFootInSquareMetres = 0.09290304;
constexpr double kSquareInchesPerSquareFoot = 144;
constexpr double kSquareInchInSquareMillimetres = 645.16;
constexpr double kSquareMetresPerHectare = 10000;
// Kept beside kSquareMetresPerHectare because square metres are multiplied by this while hectares
// are multiplied by 10000. 0.0001 has no exact double, so replacing x * 0.0001 by x / 10000 could
// change the last digit of a result.
constexpr double kHectaresPerSquareMetre = 0.0001;
// These two count feet and inches in a hectare: a hectare is multiplied by them, and an area in
// square feet or inches is divided. The acre constant kAcreInHectares works the other way round.
constexpr double kHectareInSquareFeet = 107639.104167;
constexpr double kHectareInSquareInches = 15500031.0001;
constexpr double kAcreInSquareMetres = 4046.87260987;
constexpr double kAcreInHectares = 0.4046856;
constexpr double kAcreInSquareFeet = 43560;
// Close to 1 / kAcreInSquareFeet but not its exact inverse: 43560 ft2 becomes 0.999999998 acres,
// so a trip from acres to square feet and back does not return quite the same number.
constexpr double kSquareFootInAcres = 0.0000229568411;

// Volumes: the cubic foot as the foot cubed in double (0.028316846592000004), and the
// acre-foot in cubic metres, cubic millimetres and cubic feet (43560.1742405, not the
// 43560 of the acre: reference values depend on both).
constexpr double kC3 = kFootInMetres * kFootInMetres * kFootInMetres;
// The product of kAcreInSquareMetres and kFootInMetres: 4046.87260987 x 0.3048. ConvertUSToSI
// multiplies by those two and ConvertSIToUS divides by this constant, so a change to the acre or
// the foot has to be carried over here and to the cubic millimetre value below, which is 10^9
// times this one.
constexpr double kAcreFootInCubicMetres = 1233.486771488376;
constexpr double kAcreFootInCubicMillimetres = 1233486771488.376;
constexpr double kAcreFootInCubicFeet = 43560.1742405;

// Forces per area and per volume, density, power, mass: one U.S. customary unit in SI.
constexpr double kPsfInNewtonsPerSquareMetre = 47.88;
constexpr double kPcfInNewtonsPerCubicMetre = 157.087;
// 157.087 / 1000 in double (0.15708699999999998, one unit in the last place below the double
// 0.157087), as the tables have always held it.
constexpr double kPcfInKilonewtonsPerCubicMetre = kPcfInNewtonsPerCubicMetre / kUnitsPerKilo;
constexpr double kSlugPerCubicFootInKilogramsPerCubicMetre = 515.378818393;
constexpr double kHorsepowerInWatts = 745.699871582;
constexpr double kPoundInKilograms = 0.45359237;  // the avoirdupois pound, exact

// The U.S. weir coefficient in units of the SI one (coefficients of Q = C L H^1.5): Q scales
// as a length cubed and L H^1.5 as a length to the 2.5, so C as the square root of a length,
// 1 / sqrt(0.3048).
constexpr double kWeirCoefficientUSPerSI = 1.811308890005546;

// Time: the year is the Julian year of 365.25 days.
constexpr double kSecondsPerMinute = 60;
constexpr double kMinutesPerHour = 60;
constexpr double kHoursPerDay = 24;
constexpr double kDaysPerYear = 365.25;
// The combined factors from here on are products of the four steps above, written out: 60 x 60 =
// 3600, 24 x 3600 = 86400, 365.25 x 86400 = 31557600. Conversions of a time to a longer unit
// divide once, while those to a shorter unit multiply step by step, so both sets must agree.
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerYear = 31557600;
constexpr double kMinutesPerDay = 1440;
constexpr double kMinutesPerYear = 525960;
constexpr double kHoursPerYear = 8766;

// Angles: the stored value of pi that the angle conversions have always used (not the
// full-precision value), and the degrees of half a turn.
constexpr double kPi = 3.14159265358979;
constexpr double kDegreesPerHalfTurn = 180;

// Temperature: the freezing point of water in degrees Fahrenheit.
constexpr double kFreezingPointFahrenheit = 32;

// One accepted spelling and the index it stands for. Several spellings may share an index, and the
// converters see the index only, so labels with one index are converted alike.
struct IndexedLabel {
  const char* label;
  int index;
};

// The SI labels in the order the unit system has always listed them, each with its
// index; "kg" is the stone weight of the riprap and wave results.
constexpr IndexedLabel kSILabels[] = {
    {"m", kSIMetre},
    {"m^2", kSISquareMetre},
    {"m2", kSISquareMetre},
    {"m^3", kSICubicMetre},
    {"m3", kSICubicMetre},
    {"m/s", kSIMetrePerSecond},
    {"m^3/s", kSICubicMetre},
    {"m3/s", kSICubicMetre},
    {"m/m", kSIOther},
    {"m/hr", kSIMetrePerHour},
    {"cm", kSICentimetre},
    {"cm^2", kSIOther},
    {"cm2", kSIOther},
    {"cm^3", kSICubicCentimetre},
    {"cm3", kSICubicCentimetre},
    {"cms", kSICubicMetrePerSecond},
    {"cms/m", kSISquareMetre},
    {"mm", kSIMillimetre},
    {"mm^2", kSISquareMillimetre},
    {"mm2", kSISquareMillimetre},
    {"mm^3", kSIOther},
    {"mm3", kSIOther},
    {"mm/hr", kSIMillimetrePerHour},
    {"m3/s/m", kSIOther},
    {"hectares", kSIHectare},
    {"ha", kSIHectare},
    {"Pa", kSINewtonPerSquareMetre},
    {"kPa", kSIKilonewtonPerSquareMetre},
    {"NPSM", kSINewtonPerSquareMetre},
    {"N/m^2", kSINewtonPerSquareMetre},
    {"N/m2", kSINewtonPerSquareMetre},
    {"NPCM", kSINewtonPerCubicMetre},
    {"N/m^3", kSINewtonPerCubicMetre},
    {"N/m3", kSINewtonPerCubicMetre},
    {"w", kSIWatt},
    {"kW", kSIKilowatt},
    {"knpcm", kSIKilonewtonPerCubicMetre},
    {"kN/m^2", kSIKilonewtonPerSquareMetre},
    {"kN/m2", kSIKilonewtonPerSquareMetre},
    {"kn/m^3", kSIKilonewtonPerCubicMetre},
    {"kn/m3", kSIKilonewtonPerCubicMetre},
    {"kg/m^3", kSIKilogramPerCubicMetre},
    {"kg/m3", kSIKilogramPerCubicMetre},
    {"sec", kSISecond},
    {"s", kSISecond},
    {"seconds", kSISecond},
    {"min", kSIMinute},
    {"minutes", kSIMinute},
    {"hours", kSIHour},
    {"hr", kSIHour},
    {"hrs", kSIHour},
    {"days", kSIDay},
    {"day", kSIDay},
    {"yr", kSIYear},
    {"yrs", kSIOther},
    {"year", kSIYear},
    {"years", kSIYear},
    {"slope", kSISlope},
    {"degrees", kSIDegree},
    {"degree", kSIDegree},
    {"radians", kSIRadian},
    {"rad", kSIRadian},
    {"radian", kSIRadian},
    {"mweir", kSIMetricWeir},
    {"metricWeir", kSIMetricWeir},
    {"h:v", kSIHorizontalToVertical},
    {"hv", kSIHorizontalToVertical},
    {"1:v", kSIHorizontalToVertical},
    {"1:_", kSIHorizontalToVertical},
    {"h:v (1:_)", kSIHorizontalToVertical},
    {"Celsius", kSICelsius},
    {"C", kSICelsius},
    {"C Degrees", kSICelsius},
    {"ºC", kSICelsius},
    {"º C", kSICelsius},
    {"ºCelsius", kSICelsius},
    {"º Celsius", kSICelsius},
    {"kg", kSIKilogram},
};
// The count has to be raised with each label added to kSILabels, otherwise the build stops here;
// the extra one is the "kg" row.
static_assert(std::size(kSILabels) == 77 + 1, "the 77 SI labels and \"kg\"");

// The U.S. customary labels that have an index of their own.
constexpr IndexedLabel kUSLabels[] = {
    {"ft", kUSFoot},
    {"ft/s", kUSFootPerSecond},
    {"ft/hr", kUSFootPerHour},
    {"in", kUSInch},
    {"cfs", kUSCubicFootPerSecond},
    {"ft2", kUSSquareFoot},
    {"ft^2", kUSSquareFoot},
    {"cfs/ft", kUSSquareFoot},
    {"ft3/s/ft", kUSSquareFoot},
    {"ft^3/s/ft", kUSSquareFoot},
    {"in2", kUSSquareInch},
    {"in^2", kUSSquareInch},
    {"ac", kUSAcre},
    {"acre", kUSAcre},
    {"acres", kUSAcre},
    {"ac-ft", kUSAcreFoot},
    {"acft", kUSAcreFoot},
    {"ft3", kUSCubicFoot},
    {"ft^3", kUSCubicFoot},
    {"ft3/s", kUSCubicFoot},
    {"ft^3/s", kUSCubicFoot},
    {"ppsf", kUSPoundPerSquareFoot},
    {"psf", kUSPoundPerSquareFoot},
    {"lb/ft2", kUSPoundPerSquareFoot},
    {"lb/ft^2", kUSPoundPerSquareFoot},
    {"ppcf", kUSPoundPerCubicFoot},
    {"pcf", kUSPoundPerCubicFoot},
    {"lb/ft3", kUSPoundPerCubicFoot},
    {"lb/ft^3", kUSPoundPerCubicFoot},
    {"slug/ft^3", kUSSlugPerCubicFoot},
    {"slug/ft3", kUSSlugPerCubicFoot},
    {"hp", kUSHorsepower},
    {"eweir", kUSEnglishWeir},
    {"englishWeir", kUSEnglishWeir},
    {"in/hr", kUSInchPerHour},
    {"Farenheit", kUSFahrenheit},
    {"F", kUSFahrenheit},
    {"F Degrees", kUSFahrenheit},
    {"ºF", kUSFahrenheit},
    {"º F", kUSFahrenheit},
    {"ºFarenheit", kUSFahrenheit},
    {"º Farenheit", kUSFahrenheit},
    {"lb", kUSPound},
};

// A one-way pair: the label is searched for, the counterpart is given back. Going there and back
// need not restore the spelling, since several labels share a counterpart: "ft3/s" gives "cms",
// and "cms" gives "cfs".
struct CounterpartLabel {
  const char* label;
  const char* counterpart;
};

// U.S. customary label to SI label. Weights per volume and densities are paired with
// the SI units that the tables convert them to, so a value shown under the counterpart
// is converted.
constexpr CounterpartLabel kSICounterparts[] = {
    {"ft", "m"},
    {"ft/s", "m/s"},
    {"ft/hr", "m/hr"},
    {"ft/ft", "m/m"},
    {"in", "mm"},
    {"in/hr", "mm/hr"},
    {"cfs", "cms"},
    {"ft3/s", "cms"},
    {"ft^3/s", "cms"},
    {"ft2", "m2"},
    {"ft^2", "m^2"},
    {"acres", "hectares"},
    {"ac-ft", "m^3"},
    {"acft", "m^3"},
    {"ft3", "m3"},
    {"ft^3", "m^3"},
    {"in2", "mm2"},
    {"in^2", "mm^2"},
    {"ppsf", "Npsm"},
    {"psf", "Npsm"},
    {"lb/ft2", "Npsm"},
    {"lb/ft^2", "Npsm"},
    {"ppcf", "kN/m^3"},
    {"pcf", "kN/m^3"},
    {"lb/ft3", "kN/m^3"},
    {"lb/ft^3", "kN/m^3"},
    {"slug/ft^3", "kg/m^3"},
    {"slug/ft3", "kg/m^3"},
    {"eweir", "metricWeir"},
    {"englishWeir", "metricWeir"},
    {"Farenheit", "ºC"},
    {"F", "ºC"},
    {"ºF", "ºC"},
    {"º F", "ºC"},
    {"ºFarenheit", "ºC"},
    {"º Farenheit", "ºC"},
    {"F Degrees", "ºC"},
    {"lb", "kg"},
};

// SI label to U.S. customary label.
constexpr CounterpartLabel kUSCounterparts[] = {
    {"m", "ft"},
    {"m/s", "ft/s"},
    {"m/hr", "ft/hr"},
    {"m/m", "ft/ft"},
    {"mm", "in"},
    {"mm/hr", "in/hr"},
    {"cm", "in"},
    {"cms", "cfs"},
    {"m3/s", "cfs"},
    {"m^3/s", "cfs"},
    {"m2", "ft2"},
    {"m^2", "ft^2"},
    {"hectares", "acres"},
    {"m3", "ft3"},
    {"m^3", "ft^3"},
    {"mm2", "in2"},
    {"mm^2", "in^2"},
    {"npsm", "ppsf"},
    {"npcm", "lb/ft^3"},
    {"pa", "psf"},
    {"kpa", "psf"},
    {"kn/m^2", "psf"},
    {"kn/m2", "psf"},
    {"n/m^2", "psf"},
    {"n/m2", "psf"},
    {"mweir", "englishWeir"},
    {"metricWeir", "englishWeir"},
    {"Celsius", "ºF"},
    {"C", "ºF"},
    {"C Degrees", "ºF"},
    {"ºC", "ºF"},
    {"º C", "ºF"},
    {"ºCelsius", "ºF"},
    {"º Celsius", "ºF"},
    {"kg", "lb"},
};

// Compares the whole label with each row in turn, ignoring the case of ASCII letters, and stops at
// the first match. Blanks are not trimmed, so " ft" is not found. The pointer leads into the
// caller's rows, which here are constant tables that outlive the call; null means that no row
// matches.
const IndexedLabel* FindIndexedLabel(std::span<const IndexedLabel> rows, const std::string& label) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&label](const IndexedLabel& r) {
    return TextHelpers::EqualsNoCase(label, r.label);
  });
  return row == rows.end() ? nullptr : &*row;
}

const CounterpartLabel* FindCounterpart(std::span<const CounterpartLabel> rows,
                                        const std::string& label) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&label](const CounterpartLabel& r) {
    return TextHelpers::EqualsNoCase(label, r.label);
  });
  return row == rows.end() ? nullptr : &*row;
}

// Looks in both columns, so a label counts as named whether it is converted from or to. This is
// how "ft/ft", which has no row in kUSLabels, is still a known label.
bool NamesCounterpart(std::span<const CounterpartLabel> rows, const std::string& label) {
  return std::any_of(rows.begin(), rows.end(), [&label](const CounterpartLabel& r) {
    return TextHelpers::EqualsNoCase(label, r.label) ||
           TextHelpers::EqualsNoCase(label, r.counterpart);
  });
}

// The caller passes the index for labels without a row, kSIOther or kUSOther. In the SI table some
// rows carry kSIOther themselves, so that index alone does not tell an unlisted label from a
// listed one; IsSIUnits does.
int UnitsIndex(std::span<const IndexedLabel> rows, const std::string& label, int otherIndex) {
  const IndexedLabel* row = FindIndexedLabel(rows, label);
  return row == nullptr ? otherIndex : row->index;
}

// A label without a counterpart comes back unchanged, so a caller can show the result without
// testing it: "sec" stays "sec".
std::string CounterpartOf(std::span<const CounterpartLabel> rows, const std::string& label) {
  const CounterpartLabel* row = FindCounterpart(rows, label);
  return row == nullptr ? label : std::string(row->counterpart);
}

// 1 / value, except that a value of 0 gives 0: a flat slope has no finite
// horizontal-to-vertical ratio, and no infinity may reach a dialog or a report.
//   value (-)  ->  reciprocal (-)
double ReciprocalOrZero(double value) {
  return value == 0 ? 0 : 1 / value;
}

}  // namespace

// Looks up both labels on every call. With "ft", "m" and 10, fromSI is false and toSI true, so
// ConvertUSToSI gets kSIMetre and kUSFoot and returns 10 x 0.3048 = 3.048. An unknown label is no
// error: it takes the index for other units and the value comes back as it was, which is why a
// caller who must tell the two apart passes known.
double ConvertUnits(const std::string& fromLabel, const std::string& toLabel, double value,
                    bool* known) {
  if (known != nullptr) {
    *known = IsKnownUnitLabel(fromLabel) && IsKnownUnitLabel(toLabel);
  }
  const bool fromSI = IsSIUnits(fromLabel);
  const bool toSI = IsSIUnits(toLabel);
  // An index has a meaning only within its own system, so the table that supplies it must match
  // the converter chosen below.
  const int fromIndex = fromSI ? GetSIUnitsIndex(fromLabel) : GetUSUnitsIndex(fromLabel);
  const int toIndex = toSI ? GetSIUnitsIndex(toLabel) : GetUSUnitsIndex(toLabel);
  if (fromSI) {
    // The converters take the target index before the source index. Both are int, so a swap would
    // compile and silently pick the wrong factor.
    return toSI ? ConvertSIToSI(value, toIndex, fromIndex)
                : ConvertSIToUS(value, toIndex, fromIndex);
  }
  return toSI ? ConvertUSToSI(value, toIndex, fromIndex) : ConvertUSToUS(value, toIndex, fromIndex);
}

// Without the labels' lookup, which a solver's trials would pay each time.
double Radians(double degrees) {
  // 90 degrees gives kPi x 90 / 180 = 1.570796. ConvertSIToSI calls this for degrees to radians,
  // so calling it directly and converting by label give the same digits.
  return kPi * degrees / kDegreesPerHalfTurn;
}

bool IsKnownUnitLabel(const std::string& label) {
  // The two index tables are tried first; the counterpart tables then add labels that have a
  // counterpart but no index of their own. A known label is therefore no promise that a factor
  // exists: "ft/ft" to "m/m" passes and the value is returned as it is, which is right for a
  // ratio.
  return IsSIUnits(label) || FindIndexedLabel(kUSLabels, label) != nullptr ||
         NamesCounterpart(kSICounterparts, label) || NamesCounterpart(kUSCounterparts, label);
}

bool IsSIUnits(const std::string& label) {
  // Times, slopes and angles have no U.S. rows and count as SI, so "min" to "hr" runs through
  // ConvertSIToSI, whichever system the rest of the data uses.
  return FindIndexedLabel(kSILabels, label) != nullptr;
}

int GetSIUnitsIndex(const std::string& label) {
  return UnitsIndex(kSILabels, label, kSIOther);
}

int GetUSUnitsIndex(const std::string& label) {
  return UnitsIndex(kUSLabels, label, kUSOther);
}

// SI to SI: lengths, speeds, areas, volumes, pressures, weights per volume, power,
// time, and slopes and angles.
//   x in the source unit  ->  x in the target unit
double ConvertSIToSI(double x, int toIndex, int fromIndex) {
  switch (fromIndex) {
    case kSIMetre:
      if (toIndex == kSIMillimetre) {
        return x * kMillimetresPerMetre;
      }
      break;
    case kSIMetrePerSecond:
      // A target without a time in it keeps the source's time base: 2 m/s to "mm" gives 2000,
      // understood per second, while to "mm/hr" it gives 2 x 3600 x 1000 = 7200000.
      switch (toIndex) {
        case kSIMetrePerHour:
          return x * kSecondsPerHour;
        case kSIMillimetre:
          return x * kMillimetresPerMetre;
        case kSIMillimetrePerHour:
          return x * kSecondsPerHour * kMillimetresPerMetre;
      }
      break;
    case kSIMetrePerHour:
      switch (toIndex) {
        case kSIMetrePerSecond:
          return x / kSecondsPerHour;
        case kSIMillimetre:
        case kSIMillimetrePerHour:
          return x * kMillimetresPerMetre;
      }
      break;
    case kSIMillimetre:
      if (toIndex == kSIMetre) {
        return x / kMillimetresPerMetre;
      }
      break;
    case kSICentimetre:
      switch (toIndex) {
        case kSIMetre:
          return x / kCentimetresPerMetre;
        case kSIMillimetre:
          return x * kMillimetresPerCentimetre;
      }
      break;
    case kSISquareMetre:
      switch (toIndex) {
        case kSIHectare:
          return x * kHectaresPerSquareMetre;
        case kSISquareMillimetre:
          return x * kMillimetresPerMetre * kMillimetresPerMetre;
      }
      break;
    case kSIHectare:
      switch (toIndex) {
        case kSISquareMetre:
          return x * kSquareMetresPerHectare;
        case kSISquareMillimetre:
          return x * kSquareMetresPerHectare * kMillimetresPerMetre * kMillimetresPerMetre;
      }
      break;
    case kSISquareMillimetre:
      switch (toIndex) {
        case kSISquareMetre:
          return x / kMillimetresPerMetre / kMillimetresPerMetre;
        case kSIHectare:
          return x * kHectaresPerSquareMetre / kMillimetresPerMetre / kMillimetresPerMetre;
      }
      break;
    case kSICubicMetre:
      switch (toIndex) {
        // kSIOther stands for cubic millimetres here, as "mm^3" and "mm3" carry that index: 2 m3
        // gives 2 x 10^9. Giving those labels an index of their own would mean changing this case
        // and the matching ones in the other converters.
        case kSIOther:
          return x * kMillimetresPerMetre * kMillimetresPerMetre * kMillimetresPerMetre;
        case kSICubicCentimetre:
          return x * kCubicCentimetresPerCubicMetre;
      }
      break;
    case kSIOther:
      switch (toIndex) {
        case kSICubicMetre:
          return x / kMillimetresPerMetre / kMillimetresPerMetre / kMillimetresPerMetre;
        case kSICubicCentimetre:
          return x / kCubicMillimetresPerCubicCentimetre;
      }
      break;
    case kSICubicCentimetre:
      switch (toIndex) {
        case kSICubicMetre:
          return x / kCubicCentimetresPerCubicMetre;
        case kSIOther:
          return x * kCubicMillimetresPerCubicCentimetre;
      }
      break;
    case kSIKilonewtonPerSquareMetre:
      if (toIndex == kSINewtonPerSquareMetre) {
        return x * kUnitsPerKilo;
      }
      break;
    case kSINewtonPerSquareMetre:
      if (toIndex == kSIKilonewtonPerSquareMetre) {
        return x / kUnitsPerKilo;
      }
      break;
    case kSINewtonPerCubicMetre:
      if (toIndex == kSIKilonewtonPerCubicMetre) {
        return x / kUnitsPerKilo;
      }
      break;
    case kSIKilonewtonPerCubicMetre:
      if (toIndex == kSINewtonPerCubicMetre) {
        return x * kUnitsPerKilo;
      }
      break;
    case kSIWatt:
      if (toIndex == kSIKilowatt) {
        return x / kUnitsPerKilo;
      }
      break;
    case kSIKilowatt:
      if (toIndex == kSIWatt) {
        return x * kUnitsPerKilo;
      }
      break;
    case kSISecond:
      switch (toIndex) {
        // 5400 s gives 5400 / 3600 = 1.5 hours. Here each target has one precomputed divisor, so a
        // result is rounded once.
        case kSIMinute:
          return x / kSecondsPerMinute;
        case kSIHour:
          return x / kSecondsPerHour;
        case kSIDay:
          return x / kSecondsPerDay;
        case kSIYear:
          return x / kSecondsPerYear;
      }
      break;
    case kSIMinute:
      switch (toIndex) {
        case kSISecond:
          return x * kSecondsPerMinute;
        case kSIHour:
          return x / kMinutesPerHour;
        case kSIDay:
          return x / kMinutesPerDay;
        case kSIYear:
          return x / kMinutesPerYear;
      }
      break;
    case kSIHour:
      switch (toIndex) {
        case kSISecond:
          return x * kMinutesPerHour * kSecondsPerMinute;
        case kSIMinute:
          return x * kMinutesPerHour;
        case kSIDay:
          return x / kHoursPerDay;
        case kSIYear:
          return x / kHoursPerYear;
      }
      break;
    case kSIDay:
      switch (toIndex) {
        case kSISecond:
          return x * kHoursPerDay * kMinutesPerHour * kSecondsPerMinute;
        case kSIMinute:
          return x * kHoursPerDay * kMinutesPerHour;
        case kSIHour:
          return x * kHoursPerDay;
        case kSIYear:
          return x / kDaysPerYear;
      }
      break;
    case kSIYear:
      switch (toIndex) {
        case kSISecond:
          return x * kDaysPerYear * kHoursPerDay * kMinutesPerHour * kSecondsPerMinute;
        case kSIMinute:
          return x * kDaysPerYear * kHoursPerDay * kMinutesPerHour;
        case kSIHour:
          return x * kDaysPerYear * kHoursPerDay;
        case kSIDay:
          return x * kDaysPerYear;
      }
      break;
    case kSISlope:
      switch (toIndex) {
        case kSIDegree:
          // A slope is rise over run, so its angle is the arctangent: 0.5 gives 0.463648 rad, or
          // 26.565 degrees. The same slope as a horizontal-to-vertical ratio is 1 / 0.5 = 2.
          return std::atan(x) * kDegreesPerHalfTurn / kPi;
        case kSIRadian:
          return std::atan(x);
        case kSIHorizontalToVertical:
          return ReciprocalOrZero(x);
      }
      break;
    case kSIDegree:
      switch (toIndex) {
        case kSISlope:
          return std::tan(kPi * x / kDegreesPerHalfTurn);
        case kSIRadian:
          return Radians(x);
        case kSIHorizontalToVertical:
          // 0 degrees has tangent 0 and gives a ratio of 0 through ReciprocalOrZero; 45 degrees
          // gives a ratio of about 1. The factor is grouped differently from the slope case above,
          // so the tangents of the two may differ in the last digit.
          return ReciprocalOrZero(std::tan((kPi / kDegreesPerHalfTurn) * x));
      }
      break;
    case kSIRadian:
      switch (toIndex) {
        case kSISlope:
          return std::tan(x);
        case kSIDegree:
          return x / kPi * kDegreesPerHalfTurn;
        case kSIHorizontalToVertical:
          return ReciprocalOrZero(std::tan(x));
      }
      break;
    case kSIHorizontalToVertical:
      switch (toIndex) {
        case kSISlope:
          return ReciprocalOrZero(x);
        case kSIDegree:
          // The ratio counts horizontal units per vertical one, so it is inverted to a slope
          // before the arctangent: 2 gives atan(0.5), 26.565 degrees.
          return std::atan(1 / x) * kDegreesPerHalfTurn / kPi;
        case kSIRadian:
          return std::atan(1 / x);
      }
      break;
  }
  // Reached when source and target are the same unit and when the pair has no factor, for instance
  // metres to seconds. The number gives no sign of which it was.
  return x;
}

// SI to U.S. customary.
//   x in the source unit  ->  x in the target unit
double ConvertSIToUS(double x, int toIndex, int fromIndex) {
  switch (fromIndex) {
    case kSIMetre:
      switch (toIndex) {
        // The target's time is not looked at, as a metre has none of its own: 3.048 m gives 10 for
        // "ft", "ft/s" and "ft/hr" alike.
        case kUSFoot:
        case kUSFootPerSecond:
        case kUSFootPerHour:
          return x / kFootInMetres;
        case kUSInch:
        case kUSInchPerHour:
          return x / kFootInMetres * kInchesPerFoot;
      }
      break;
    case kSIMetrePerSecond:
      switch (toIndex) {
        case kUSFoot:
        case kUSFootPerSecond:
          return x / kFootInMetres;
        case kUSFootPerHour:
          return x / kFootInMetres * kSecondsPerHour;
        case kUSInch:
          return x / kFootInMetres * kInchesPerFoot;
        case kUSInchPerHour:
          return x / kFootInMetres * kInchesPerFoot * kSecondsPerHour;
      }
      break;
    case kSIMetrePerHour:
      switch (toIndex) {
        case kUSFoot:
        case kUSFootPerHour:
          return x / kFootInMetres;
        case kUSFootPerSecond:
          // Length and time are folded into one divisor: 1097.28 m/hr is 1 ft/s.
          return x / kFootPerSecondInMetresPerHour;
        case kUSInch:
        case kUSInchPerHour:
          return x / kFootInMetres * kInchesPerFoot;
      }
      break;
    // Millimetres and millimetres per hour share their factors, apart from the step to feet per
    // second, which has to know whether the source holds an hour.
    case kSIMillimetre:
    case kSIMillimetrePerHour:
      switch (toIndex) {
        case kUSFoot:
        case kUSFootPerHour:
          return x / kMillimetresPerMetre / kFootInMetres;
        case kUSFootPerSecond:
          // A rate per hour becomes one per second; a length is taken as it is.
          return fromIndex == kSIMillimetrePerHour
                     ? x / kMillimetresPerMetre / kFootInMetres / kSecondsPerHour
                     : x / kMillimetresPerMetre / kFootInMetres;
        case kUSInch:
        case kUSInchPerHour:
          return x / kInchInMillimetres;
      }
      break;
    case kSICentimetre:
      switch (toIndex) {
        case kUSFoot:
        case kUSFootPerSecond:
        case kUSFootPerHour:
          return x / kCentimetresPerMetre / kFootInMetres;
        case kUSInch:
        case kUSInchPerHour:
          return x / kInchInCentimetres;
      }
      break;
    case kSICubicMetrePerSecond:
      switch (toIndex) {
        case kUSCubicFootPerSecond:
        case kUSCubicFoot:  // "ft3/s" and "ft^3/s", see below
          return x / kC3;
      }
      break;
    case kSISquareMetre:
      switch (toIndex) {
        case kUSSquareFoot:
          // This index also covers the flow per width "cms/m", and the square foot's covers
          // "cfs/ft". A flow per width is a length squared per second, so the area factor fits
          // both: 1 cms/m gives 1 / 0.09290304 = 10.764 cfs/ft.
          return x / kSquareFootInSquareMetres;
        case kUSSquareInch:
          return x / kSquareFootInSquareMetres * kInchesPerFoot * kInchesPerFoot;
        case kUSAcre:
          return x / kAcreInSquareMetres;
      }
      break;
    case kSIHectare:
      switch (toIndex) {
        case kUSSquareFoot:
          // 2 ha gives 2 x 107639.104167 = 215278.208 ft2. The acre below is divided instead,
          // because its constant is the size of an acre in hectares: 0.4046856 ha gives 1 acre.
          return x * kHectareInSquareFeet;
        case kUSSquareInch:
          return x * kHectareInSquareInches;
        case kUSAcre:
          return x / kAcreInHectares;
      }
      break;
    case kSISquareMillimetre:
      switch (toIndex) {
        case kUSSquareFoot:
          return x / kMillimetresPerMetre / kMillimetresPerMetre / kSquareFootInSquareMetres;
        case kUSSquareInch:
          return x / kSquareInchInSquareMillimetres;
        case kUSAcre:
          return x / kMillimetresPerMetre / kMillimetresPerMetre / kAcreInSquareMetres;
      }
      break;
    case kSICubicMetre:
      switch (toIndex) {
        case kUSAcreFoot:
          return x / kAcreFootInCubicMetres;
        // The flows "m3/s" and "m^3/s" share the cubic metre's index and "ft3/s" and
        // "ft^3/s" the cubic foot's, while the counterparts of the flow labels are "cfs"
        // and "cms": volumes and flows convert into each other, so that a flow shown
        // under its counterpart is converted both ways.
        case kUSCubicFoot:
        case kUSCubicFootPerSecond:
          return x / kC3;
      }
      break;
    case kSIOther:
      switch (toIndex) {
        case kUSAcreFoot:
          // The source is in cubic millimetres, so the acre-foot is taken in the same unit and
          // needs no step through cubic metres; the cubic foot below does go through them,
          // dividing by 10^9 first.
          return x / kAcreFootInCubicMillimetres;
        case kUSCubicFoot:
          return x / kCubicMillimetresPerCubicMetre / kC3;
      }
      break;
    case kSICubicCentimetre:
      switch (toIndex) {
        case kUSAcreFoot:
          return x / kCubicCentimetresPerCubicMetre / kAcreFootInCubicMetres;
        case kUSCubicFoot:
          return x / kCubicCentimetresPerCubicMetre / kC3;
      }
      break;
    case kSIKilonewtonPerSquareMetre:
      if (toIndex == kUSPoundPerSquareFoot) {
        // 47.88 kN/m2 is 47880 N/m2, and divided by 47.88 that is 1000 lb/ft2. The thousand has to
        // come in because the pound constant is held in newtons only.
        return x * kUnitsPerKilo / kPsfInNewtonsPerSquareMetre;
      }
      break;
    case kSINewtonPerSquareMetre:
      if (toIndex == kUSPoundPerSquareFoot) {
        return x / kPsfInNewtonsPerSquareMetre;
      }
      break;
    case kSINewtonPerCubicMetre:
      if (toIndex == kUSPoundPerCubicFoot) {
        return x / kPcfInNewtonsPerCubicMetre;
      }
      break;
    case kSIKilonewtonPerCubicMetre:
      if (toIndex == kUSPoundPerCubicFoot) {
        return x / kPcfInKilonewtonsPerCubicMetre;
      }
      break;
    case kSIWatt:
      if (toIndex == kUSHorsepower) {
        return x / kHorsepowerInWatts;
      }
      break;
    case kSIKilowatt:
      if (toIndex == kUSHorsepower) {
        return x / kHorsepowerInWatts * kUnitsPerKilo;
      }
      break;
    case kSIKilogramPerCubicMetre:
      if (toIndex == kUSSlugPerCubicFoot) {
        return x / kSlugPerCubicFootInKilogramsPerCubicMetre;
      }
      break;
    case kSIMetricWeir:
      if (toIndex == kUSEnglishWeir) {
        // An SI coefficient of 1.7 becomes 1.7 x 1.8113 = 3.079. The opposite conversion divides
        // by the same constant, so the two undo each other to within rounding.
        return x * kWeirCoefficientUSPerSI;
      }
      break;
    case kSICelsius:
      if (toIndex == kUSFahrenheit) {
        // 100 degrees Celsius gives 900 / 5 + 32 = 212 Fahrenheit. Multiplying by 9 before
        // dividing by 5 avoids a factor of 1.8, which has no exact double. The 32 is an offset, so
        // this suits a temperature reading and not a difference between two.
        return x * 9 / 5 + kFreezingPointFahrenheit;  // ºF = ºC x 9/5 + 32
      }
      break;
    case kSIKilogram:
      if (toIndex == kUSPound) {
        return x / kPoundInKilograms;
      }
      break;
  }
  return x;
}

// U.S. customary to SI.
//   x in the source unit  ->  x in the target unit
double ConvertUSToSI(double x, int toIndex, int fromIndex) {
  switch (fromIndex) {
    case kUSFoot:
      switch (toIndex) {
        case kSIMetre:
        case kSIMetrePerSecond:
        case kSIMetrePerHour:
          return x * kFootInMetres;
        case kSIMillimetre:
        case kSIMillimetrePerHour:
          return x * kFootInMetres * kMillimetresPerMetre;
      }
      break;
    case kUSFootPerSecond:
      switch (toIndex) {
        case kSIMetre:
        case kSIMetrePerSecond:
          return x * kFootInMetres;
        case kSIMetrePerHour:
          return x * kFootInMetres * kSecondsPerHour;
        case kSIMillimetre:
          return x * kFootInMetres * kMillimetresPerMetre;
        case kSIMillimetrePerHour:
          // Multiplies by 60 twice where the case for metres per hour uses 3600; 1 ft/s gives
          // 0.3048 x 1000 x 60 x 60 = 1097280 mm/hr.
          return x * kFootInMetres * kMillimetresPerMetre * kMinutesPerHour * kSecondsPerMinute;
      }
      break;
    case kUSFootPerHour:
      switch (toIndex) {
        case kSIMetre:
        case kSIMetrePerHour:
          return x * kFootInMetres;
        case kSIMetrePerSecond:
          // Divides where the feet per second case multiplied, as less is covered in a second than
          // in an hour: 3600 ft/hr gives 1097.28 m/hr, or 0.3048 m/s.
          return x * kFootInMetres / kSecondsPerHour;
        case kSIMillimetre:
        case kSIMillimetrePerHour:
          return x * kFootInMetres * kMillimetresPerMetre;
      }
      break;
    case kUSInch:
    // Inches and inches per hour are handled together, since just the step to metres per second
    // depends on the hour. Metres are reached through the foot (12 in gives 1 ft and 0.3048 m),
    // millimetres and centimetres by their own factors.
    case kUSInchPerHour:
      switch (toIndex) {
        case kSIMetre:
        case kSIMetrePerHour:
          return x / kInchesPerFoot * kFootInMetres;
        case kSIMetrePerSecond:
          // A rate per hour becomes one per second; a length is taken as it is.
          return fromIndex == kUSInchPerHour ? x / kInchesPerFoot * kFootInMetres / kSecondsPerHour
                                             : x / kInchesPerFoot * kFootInMetres;
        case kSIMillimetre:
        case kSIMillimetrePerHour:
          return x * kInchInMillimetres;
        case kSICentimetre:
          return x * kInchInCentimetres;
      }
      break;
    case kUSCubicFootPerSecond:
      switch (toIndex) {
        case kSICubicMetrePerSecond:
        case kSICubicMetre:  // "m3/s" and "m^3/s", see below
          // The foot is applied three times rather than as kC3, which the opposite conversion
          // divides by. The intermediate roundings differ, so the last digit of x * kC3 could be
          // another one; 1 cfs gives 0.0283168.
          return x * kFootInMetres * kFootInMetres * kFootInMetres;
      }
      break;
    case kUSSquareFoot:
      switch (toIndex) {
        case kSISquareMetre:
          return x * kFootInMetres * kFootInMetres;
        case kSIHectare:
          return x / kHectareInSquareFeet;
        case kSISquareMillimetre:
          return x * kFootInMetres * kFootInMetres * kMillimetresPerMetre * kMillimetresPerMetre;
      }
      break;
    case kUSSquareInch:
      switch (toIndex) {
        case kSISquareMetre:
          return x / kSquareInchesPerSquareFoot * kFootInMetres * kFootInMetres;
        case kSIHectare:
          return x / kHectareInSquareInches;
        case kSISquareMillimetre:
          return x * kInchInMillimetres * kInchInMillimetres;
      }
      break;
    case kUSAcre:
      switch (toIndex) {
        case kSISquareMetre:
          return x * kAcreInSquareMetres;
        case kSIHectare:
          return x * kAcreInHectares;
        case kSISquareMillimetre:
          return x * kMillimetresPerMetre * kMillimetresPerMetre * kAcreInSquareMetres;
      }
      break;
    case kUSAcreFoot:
      switch (toIndex) {
        case kSICubicMetre:
          // An acre-foot is an acre covered one foot deep, so the area is multiplied by the foot:
          // 1 gives 4046.87260987 x 0.3048 = 1233.486771 m3. The cases below only scale that to
          // the smaller volumes.
          return x * kAcreInSquareMetres * kFootInMetres;
        case kSIOther:
          return x * kAcreInSquareMetres * kFootInMetres * kMillimetresPerMetre *
                 kMillimetresPerMetre * kMillimetresPerMetre;
        case kSICubicCentimetre:
          return x * kAcreInSquareMetres * kFootInMetres * kCubicCentimetresPerCubicMetre;
      }
      break;
    case kUSCubicFoot:
      switch (toIndex) {
        // Volumes and flows convert into each other, as in the SI-to-U.S. table: the
        // flows "ft3/s" and "m3/s" share the volumes' indexes.
        case kSICubicMetre:
        case kSICubicMetrePerSecond:
          return x * kFootInMetres * kFootInMetres * kFootInMetres;
        case kSIOther:
          return x * kFootInMetres * kFootInMetres * kFootInMetres * kMillimetresPerMetre *
                 kMillimetresPerMetre * kMillimetresPerMetre;
        case kSICubicCentimetre:
          return x * kFootInMetres * kFootInMetres * kFootInMetres * kCubicCentimetresPerCubicMetre;
      }
      break;
    case kUSPoundPerSquareFoot:
      switch (toIndex) {
        case kSIKilonewtonPerSquareMetre:
          return x * kPsfInNewtonsPerSquareMetre / kUnitsPerKilo;
        case kSINewtonPerSquareMetre:
          return x * kPsfInNewtonsPerSquareMetre;
      }
      break;
    case kUSPoundPerCubicFoot:
      switch (toIndex) {
        case kSINewtonPerCubicMetre:
          return x * kPcfInNewtonsPerCubicMetre;
        case kSIKilonewtonPerCubicMetre:
          return x * kPcfInKilonewtonsPerCubicMetre;
      }
      break;
    case kUSSlugPerCubicFoot:
      if (toIndex == kSIKilogramPerCubicMetre) {
        return x * kSlugPerCubicFootInKilogramsPerCubicMetre;
      }
      break;
    case kUSHorsepower:
      switch (toIndex) {
        case kSIWatt:
          return x * kHorsepowerInWatts;
        case kSIKilowatt:
          return x * kHorsepowerInWatts / kUnitsPerKilo;
      }
      break;
    case kUSEnglishWeir:
      if (toIndex == kSIMetricWeir) {
        return x / kWeirCoefficientUSPerSI;
      }
      break;
    case kUSFahrenheit:
      if (toIndex == kSICelsius) {
        // The offset goes first: 212 - 32 = 180, x 5 = 900, / 9 = 100. Dividing last keeps such
        // whole results exact.
        return (x - kFreezingPointFahrenheit) * 5 / 9;  // ºC = (ºF - 32) x 5/9
      }
      break;
    case kUSPound:
      if (toIndex == kSIKilogram) {
        return x * kPoundInKilograms;
      }
      break;
  }
  return x;
}

// U.S. customary to U.S. customary.
//   x in the source unit  ->  x in the target unit
double ConvertUSToUS(double x, int toIndex, int fromIndex) {
  switch (fromIndex) {
    case kUSFoot:
      if (toIndex == kUSInch) {
        return x * kInchesPerFoot;
      }
      break;
    case kUSFootPerSecond:
      // Inches alone keep the rate per second, so 2 ft/s gives 24, while inches per hour take the
      // 3600 too: 2 x 12 x 3600 = 86400.
      switch (toIndex) {
        case kUSFootPerHour:
          return x * kSecondsPerHour;
        case kUSInch:
          return x * kInchesPerFoot;
        case kUSInchPerHour:
          return x * kInchesPerFoot * kSecondsPerHour;
      }
      break;
    case kUSFootPerHour:
      switch (toIndex) {
        case kUSFootPerSecond:
          return x / kSecondsPerHour;
        case kUSInch:
        case kUSInchPerHour:
          return x * kInchesPerFoot;
      }
      break;
    case kUSInch:
    case kUSInchPerHour:
      switch (toIndex) {
        case kUSFoot:
        case kUSFootPerHour:
          return x / kInchesPerFoot;
        case kUSFootPerSecond:
          // A rate per hour becomes one per second; a length is taken as it is.
          return fromIndex == kUSInchPerHour ? x / kInchesPerFoot / kSecondsPerHour
                                             : x / kInchesPerFoot;
      }
      break;
    case kUSSquareFoot:
      switch (toIndex) {
        case kUSSquareInch:
          return x * kInchesPerFoot * kInchesPerFoot;
        case kUSAcre:
          return x * kSquareFootInAcres;
      }
      break;
    case kUSSquareInch:
      switch (toIndex) {
        case kUSSquareFoot:
          return x / kSquareInchesPerSquareFoot;
        case kUSAcre:
          // Through square feet: 6272640 in2 / 144 = 43560 ft2, which is about 1 acre.
          return x / kSquareInchesPerSquareFoot * kSquareFootInAcres;
      }
      break;
    case kUSAcre:
      switch (toIndex) {
        case kUSSquareFoot:
          return x * kAcreInSquareFeet;
        case kUSSquareInch:
          return x * kAcreInSquareFeet * kInchesPerFoot * kInchesPerFoot;
      }
      break;
    case kUSAcreFoot:
      if (toIndex == kUSCubicFoot) {
        // Uses the volume constant, not 43560 ft2 times 1 ft: 2 ac-ft gives 87120.348481 ft3. The
        // cubic foot case divides by the same number, so the pair stays consistent.
        return x * kAcreFootInCubicFeet;
      }
      break;
    case kUSCubicFoot:
      if (toIndex == kUSAcreFoot) {
        return x / kAcreFootInCubicFeet;
      }
      break;
  }
  return x;
}

std::string OtherSystemUnits(const std::string& label) {
  // The lookups below compare whole labels, so blanks around the text would hide a match; " ft "
  // has to become "ft" before it can give "m". The trimmed copy is also what comes back when no
  // counterpart is found.
  std::string trimmed(label);
  TextHelpers::TrimLeft(trimmed);
  TextHelpers::TrimRight(trimmed);
  // The system found for the label picks the table for the other one: "Pa" is SI and gives "psf",
  // while "hp" is not SI, has no row among the SI counterparts and is returned as "hp".
  return IsSIUnits(trimmed) ? GetUSLabel(trimmed) : GetSILabel(trimmed);
}

// Does not check that the label is a U.S. one: "mm" has no row in this table and comes back as
// "mm". No trimming either; OtherSystemUnits does both.
std::string GetSILabel(const std::string& label) {
  return CounterpartOf(kSICounterparts, label);
}

std::string GetUSLabel(const std::string& label) {
  return CounterpartOf(kUSCounterparts, label);
}

}  // namespace UnitConverter
