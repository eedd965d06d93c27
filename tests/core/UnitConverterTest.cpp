/*
 * Holds the unit converter from two sides: exact comparisons fix its factors and the order of its
 * arithmetic to the last bit, while tolerant ones set it against physical definitions and its own
 * reverse conversions. A label gives a system and an index, which pick a row of a table; the label
 * tests fix that lookup, the formula and value tests fix the rows, and the counterpart tests tie
 * OtherSystemUnits to ConvertUnits. The rows sit in small case structs, so a changed factor
 * usually has to be changed in more than one list.
 */
#include "core/UnitConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace UnitConverter;

namespace {

// The foot, the cubic foot as the unit system evaluates it, and its stored pi.
constexpr double kFt = 0.3048;
// The exact cube of 0.3048 is 0.028316846592; the 4 at the end comes from rounding in double
// arithmetic. Exact comparisons below divide by this constant, so shortening it could change their
// last bit.
constexpr double kC3 = 0.028316846592000004;
// Pi cut after 14 decimals, not the closest double to pi. The angle formulas are compared bit for
// bit, so a fuller pi here could make them fail.
constexpr double kPi = 3.14159265358979;

// Gives the second spelling with which the label tests show that letter case does not matter. The
// text is taken by value, so the caller's label is left as it was.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    // The range check leaves digits, signs and the two UTF-8 bytes of "º" alone, so "ºC" stays a
    // valid label; a locale-dependent toupper might alter those bytes.
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return text;
}

// |actual - expected| within the relative tolerance (absolute below 1).
void ExpectRelativelyNear(double actual, double expected, double tolerance) {
  // The factor never falls below 1, so small expected values are held to an absolute limit. At
  // 1e-5 an expected 4046.86 may be off by about 0.04, while an expected 1/43200 at 1e-15 may be
  // off by 1e-15, which is about 4e-11 of its size.
  EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected)));
}

// One label with its expected lookup. The index belongs to the SI table or to the U.S. table
// depending on isSI, so the same number means different units in the two: 3 is mm in one and in in
// the other.
struct LabelCase {
  const char* label;
  bool isSI;
  int index;
};

// GoogleTest finds this overload through the type's own namespace, so the two must stay together;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << '"' << c.label << '"';
}

}  // namespace

// Every label of the index tables: its system and its index, in any letter case.
class UnitLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(UnitLabelTest, HasItsSystemAndIndexInAnyCase) {
  const LabelCase& c = GetParam();
  // Both spellings must give the same answers; the label is streamed into each check because the
  // loop would otherwise hide which one failed.
  for (const std::string& label : {std::string(c.label), UpperAscii(c.label)}) {
    EXPECT_EQ(IsSIUnits(label), c.isSI) << label;
    // The index is asked of the table that owns the label, as the two tables number their units
    // separately.
    if (c.isSI) {
      EXPECT_EQ(GetSIUnitsIndex(label), c.index) << label;
    } else {
      EXPECT_EQ(GetUSUnitsIndex(label), c.index) << label;
    }
  }
}

// Spellings of one unit share an index, as m2 and m^2 do at 6, and so do some labels of other
// quantities, as cms/m does there. An index therefore picks a table row but does not tell which
// label was given.
INSTANTIATE_TEST_SUITE_P(
    SILabels, UnitLabelTest,
    ::testing::Values(
        LabelCase{"m", true, 0}, LabelCase{"m/s", true, 1}, LabelCase{"m/hr", true, 2},
        LabelCase{"mm", true, 3}, LabelCase{"cm", true, 4}, LabelCase{"cms", true, 5},
        LabelCase{"m2", true, 6}, LabelCase{"m^2", true, 6}, LabelCase{"cms/m", true, 6},
        LabelCase{"hectares", true, 7}, LabelCase{"ha", true, 7}, LabelCase{"mm2", true, 8},
        LabelCase{"mm^2", true, 8}, LabelCase{"m3", true, 9}, LabelCase{"m^3", true, 9},
        LabelCase{"m3/s", true, 9}, LabelCase{"m^3/s", true, 9}, LabelCase{"m/m", true, 10},
        LabelCase{"cm^2", true, 10}, LabelCase{"cm2", true, 10},
        LabelCase{"cm^3", true, kSICubicCentimetre}, LabelCase{"cm3", true, kSICubicCentimetre},
        LabelCase{"mm^3", true, 10}, LabelCase{"mm3", true, 10}, LabelCase{"m3/s/m", true, 10},
        LabelCase{"hrs", true, 20}, LabelCase{"yrs", true, 10}, LabelCase{"kPa", true, 11},
        LabelCase{"kN/m^2", true, 11}, LabelCase{"kN/m2", true, 11}, LabelCase{"NPSM", true, 12},
        LabelCase{"pa", true, 12}, LabelCase{"N/m^2", true, 12}, LabelCase{"N/m2", true, 12},
        LabelCase{"NPCM", true, 13}, LabelCase{"N/m^3", true, 13}, LabelCase{"N/m3", true, 13},
        LabelCase{"KNPCM", true, 14}, LabelCase{"kN/m^3", true, 14}, LabelCase{"kN/m3", true, 14},
        LabelCase{"w", true, 15}, LabelCase{"kw", true, 16}, LabelCase{"kg/m^3", true, 17},
        LabelCase{"kg/m3", true, 17}, LabelCase{"sec", true, 18}, LabelCase{"s", true, 18},
        LabelCase{"seconds", true, 18}, LabelCase{"min", true, 19}, LabelCase{"minutes", true, 19},
        LabelCase{"hours", true, 20}, LabelCase{"hr", true, 20}, LabelCase{"days", true, 21},
        LabelCase{"day", true, 21}, LabelCase{"years", true, 22}, LabelCase{"yr", true, 22},
        LabelCase{"year", true, 22}, LabelCase{"slope", true, 23}, LabelCase{"degrees", true, 24},
        LabelCase{"degree", true, 24}, LabelCase{"radians", true, 25},
        LabelCase{"radian", true, 25}, LabelCase{"rad", true, 25}, LabelCase{"h:v", true, 26},
        LabelCase{"hv", true, 26}, LabelCase{"1:v", true, 26}, LabelCase{"1:_", true, 26},
        LabelCase{"h:v (1:_)", true, 26}, LabelCase{"mweir", true, 27},
        LabelCase{"metricweir", true, 27}, LabelCase{"mm/hr", true, 28},
        LabelCase{"Celsius", true, 29}, LabelCase{"C", true, 29}, LabelCase{"C Degrees", true, 29},
        LabelCase{"ºC", true, 29}, LabelCase{"º C", true, 29}, LabelCase{"ºCelsius", true, 29},
        LabelCase{"º Celsius", true, 29}, LabelCase{"kg", true, kSIKilogram}));

// A label that is not SI is looked up here, and that includes unknown ones: IsSIUnits gives false
// for them, and the U.S. lookup answers 18. A false from IsSIUnits alone thus does not prove a
// U.S. unit; IsKnownUnitLabel tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    USLabels, UnitLabelTest,
    ::testing::Values(
        LabelCase{"ft", false, 0}, LabelCase{"ft/s", false, 1}, LabelCase{"ft/hr", false, 2},
        LabelCase{"in", false, 3}, LabelCase{"cfs", false, 4}, LabelCase{"ft2", false, 5},
        LabelCase{"ft^2", false, 5}, LabelCase{"cfs/ft", false, 5}, LabelCase{"ft3/s/ft", false, 5},
        LabelCase{"ft^3/s/ft", false, 5}, LabelCase{"in2", false, 6}, LabelCase{"in^2", false, 6},
        LabelCase{"ac", false, 7}, LabelCase{"acre", false, 7}, LabelCase{"acres", false, 7},
        LabelCase{"ac-ft", false, 8}, LabelCase{"acft", false, 8}, LabelCase{"ft3", false, 9},
        LabelCase{"ft^3", false, 9}, LabelCase{"ft3/s", false, 9}, LabelCase{"ft^3/s", false, 9},
        LabelCase{"ppsf", false, 11}, LabelCase{"psf", false, 11}, LabelCase{"lb/ft2", false, 11},
        LabelCase{"lb/ft^2", false, 11}, LabelCase{"ppcf", false, 12}, LabelCase{"pcf", false, 12},
        LabelCase{"lb/ft3", false, 12}, LabelCase{"lb/ft^3", false, 12},
        LabelCase{"slug/ft^3", false, 13}, LabelCase{"slug/ft3", false, 13},
        LabelCase{"hp", false, 14}, LabelCase{"eweir", false, 15},
        LabelCase{"englishWeir", false, 15}, LabelCase{"in/hr", false, 16},
        LabelCase{"Farenheit", false, 17}, LabelCase{"F", false, 17},
        LabelCase{"F Degrees", false, 17}, LabelCase{"ºF", false, 17}, LabelCase{"º F", false, 17},
        LabelCase{"ºFarenheit", false, 17}, LabelCase{"º Farenheit", false, 17},
        LabelCase{"lb", false, kUSPound},
        // Labels without an index of their own: the flow per width written with "^",
        // the empty label, a label with a blank, the old single-byte degree sign.
        LabelCase{"m^3/s/m", false, 18}, LabelCase{"", false, 18}, LabelCase{" ft", false, 18},
        LabelCase{"ft/ft", false, 18}, LabelCase{"\272C", false, 18}));

namespace {

// One conversion of the unit tables as a formula of the value x, evaluated in the order
// it is written, which the reference values depend on: compared exactly, at values
// whose products show a change of that order.
struct FormulaCase {
  // The source label, the first argument of ConvertUnits; the table functions that take indices
  // expect the target first instead.
  const char* from;
  const char* to;
  // A plain function pointer: the lambdas in the lists convert to it because they capture nothing,
  // and the constants they use live at namespace scope.
  double (*formula)(double x);
};

void PrintTo(const FormulaCase& c, std::ostream* out) {
  *out << '"' << c.from << "\" -> \"" << c.to << '"';
}

}  // namespace

class ConversionFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// EXPECT_EQ on doubles allows no rounding difference. Regrouping x * 3600 * 1000 into x * 3600000
// rounds once instead of twice and may change the last bit, so a formula here and its row in the
// converter must be edited together.
TEST_P(ConversionFormulaTest, FollowsTheTable) {
  const FormulaCase& c = GetParam();
  // Zero must not join these values: the formula 1 / x for slope to h:v would give infinity, while
  // the converter answers 0. That case has a test of its own further down.
  for (const double x : {13.7, 2.7, 0.37}) {
    EXPECT_EQ(ConvertUnits(c.from, c.to, x), c.formula(x)) << "x = " << x;
  }
}

// The time factors all rest on a year of 365.25 days: x 24 gives 8766 hours, x 1440 gives 525960
// minutes and x 86400 gives 31557600 seconds. Length labels may also stand in for rates, so m/s to
// mm is a plain x 1000 with no time in it, while m/s to mm/hr also takes the 3600.
INSTANTIATE_TEST_SUITE_P(
    SIToSI, ConversionFormulaTest,
    ::testing::Values(
        FormulaCase{"m", "mm", [](double x) { return x * 1000; }},
        FormulaCase{"m/s", "m/hr", [](double x) { return x * 3600; }},
        FormulaCase{"m/s", "mm", [](double x) { return x * 1000; }},
        FormulaCase{"m/s", "mm/hr", [](double x) { return x * 3600 * 1000; }},
        FormulaCase{"m/hr", "m/s", [](double x) { return x / 3600; }},
        FormulaCase{"m/hr", "mm", [](double x) { return x * 1000; }},
        FormulaCase{"m/hr", "mm/hr", [](double x) { return x * 1000; }},
        FormulaCase{"mm", "m", [](double x) { return x / 1000; }},
        FormulaCase{"cm", "m", [](double x) { return x / 100; }},
        FormulaCase{"cm", "mm", [](double x) { return x * 10; }},
        FormulaCase{"m^2", "ha", [](double x) { return x * 0.0001; }},
        FormulaCase{"m2", "mm2", [](double x) { return x * 1000 * 1000; }},
        FormulaCase{"hectares", "m^2", [](double x) { return x * 10000; }},
        FormulaCase{"ha", "mm^2", [](double x) { return x * 10000 * 1000 * 1000; }},
        FormulaCase{"mm^2", "m^2", [](double x) { return x / 1000 / 1000; }},
        FormulaCase{"mm2", "hectares", [](double x) { return x * 0.0001 / 1000 / 1000; }},
        FormulaCase{"m^3", "mm^3", [](double x) { return x * 1000 * 1000 * 1000; }},
        FormulaCase{"mm3", "m3", [](double x) { return x / 1000 / 1000 / 1000; }},
        FormulaCase{"cm^3", "m^3", [](double x) { return x / 1000000; }},
        FormulaCase{"m3", "cm3", [](double x) { return x * 1000000; }},
        FormulaCase{"cm3", "mm^3", [](double x) { return x * 1000; }},
        FormulaCase{"mm3", "cm^3", [](double x) { return x / 1000; }},
        FormulaCase{"kPa", "N/m^2", [](double x) { return x * 1000; }},
        FormulaCase{"Pa", "kN/m^2", [](double x) { return x / 1000; }},
        FormulaCase{"N/m^3", "kN/m^3", [](double x) { return x / 1000; }},
        FormulaCase{"kN/m3", "N/m3", [](double x) { return x * 1000; }},
        FormulaCase{"w", "kW", [](double x) { return x / 1000; }},
        FormulaCase{"kW", "w", [](double x) { return x * 1000; }},
        FormulaCase{"s", "min", [](double x) { return x / 60; }},
        FormulaCase{"sec", "hr", [](double x) { return x / 3600; }},
        FormulaCase{"seconds", "days", [](double x) { return x / 86400; }},
        FormulaCase{"s", "years", [](double x) { return x / 31557600; }},
        FormulaCase{"min", "s", [](double x) { return x * 60; }},
        FormulaCase{"minutes", "hours", [](double x) { return x / 60; }},
        FormulaCase{"min", "day", [](double x) { return x / 1440; }},
        FormulaCase{"min", "yr", [](double x) { return x / 525960; }},
        FormulaCase{"hr", "s", [](double x) { return x * 60 * 60; }},
        FormulaCase{"hr", "min", [](double x) { return x * 60; }},
        FormulaCase{"hrs", "min", [](double x) { return x * 60; }},
        FormulaCase{"s", "hrs", [](double x) { return x / 3600; }},
        FormulaCase{"hours", "days", [](double x) { return x / 24; }},
        FormulaCase{"hr", "year", [](double x) { return x / 8766; }},
        FormulaCase{"days", "s", [](double x) { return x * 24 * 60 * 60; }},
        FormulaCase{"day", "min", [](double x) { return x * 24 * 60; }},
        FormulaCase{"days", "hr", [](double x) { return x * 24; }},
        FormulaCase{"days", "years", [](double x) { return x / 365.25; }},
        FormulaCase{"years", "s", [](double x) { return x * 365.25 * 24 * 60 * 60; }},
        FormulaCase{"years", "min", [](double x) { return x * 365.25 * 24 * 60; }},
        FormulaCase{"years", "hr", [](double x) { return x * 365.25 * 24; }},
        FormulaCase{"yr", "days", [](double x) { return x * 365.25; }},
        FormulaCase{"slope", "degrees", [](double x) { return std::atan(x) * 180 / kPi; }},
        FormulaCase{"slope", "radians", [](double x) { return std::atan(x); }},
        FormulaCase{"slope", "h:v", [](double x) { return 1 / x; }},
        FormulaCase{"degrees", "slope", [](double x) { return std::tan(kPi * x / 180); }},
        FormulaCase{"degree", "rad", [](double x) { return kPi * x / 180; }},
        FormulaCase{"degrees", "h:v", [](double x) { return 1 / std::tan((kPi / 180) * x); }},
        FormulaCase{"radians", "slope", [](double x) { return std::tan(x); }},
        FormulaCase{"radian", "degrees", [](double x) { return x / kPi * 180; }},
        FormulaCase{"rad", "h:v (1:_)", [](double x) { return 1 / std::tan(x); }},
        FormulaCase{"hv", "slope", [](double x) { return 1 / x; }},
        FormulaCase{"1:v", "degrees", [](double x) { return std::atan(1 / x) * 180 / kPi; }},
        FormulaCase{"1:_", "radians", [](double x) { return std::atan(1 / x); }},
        // Pairs that the table does not list keep the value.
        FormulaCase{"mm/hr", "m/hr", [](double x) { return x; }},
        FormulaCase{"m", "m", [](double x) { return x; }},
        FormulaCase{"kg", "kg/m^3", [](double x) { return x; }}));

// Some divisors are products worked out beforehand: 1097.28 is 0.3048 x 3600 for m/hr to ft/s,
// 645.16 is 25.4 x 25.4 for mm^2 to in^2, and 1233.486771488376 is 4046.87260987 x 0.3048 for m^3
// to ac-ft. They are written here as single numbers because dividing in two steps could round
// differently. The hour enters just between a rate per second and one per hour.
INSTANTIATE_TEST_SUITE_P(
    SIToUS, ConversionFormulaTest,
    ::testing::Values(
        FormulaCase{"m", "ft", [](double x) { return x / kFt; }},
        FormulaCase{"m", "ft/s", [](double x) { return x / kFt; }},
        FormulaCase{"m", "ft/hr", [](double x) { return x / kFt; }},
        FormulaCase{"m", "in", [](double x) { return x / kFt * 12; }},
        FormulaCase{"m", "in/hr", [](double x) { return x / kFt * 12; }},
        FormulaCase{"m/s", "ft", [](double x) { return x / kFt; }},
        FormulaCase{"m/s", "ft/s", [](double x) { return x / kFt; }},
        FormulaCase{"m/s", "ft/hr", [](double x) { return x / kFt * 3600; }},
        FormulaCase{"m/s", "in", [](double x) { return x / kFt * 12; }},
        FormulaCase{"m/s", "in/hr", [](double x) { return x / kFt * 12 * 3600; }},
        FormulaCase{"m/hr", "ft", [](double x) { return x / kFt; }},
        FormulaCase{"m/hr", "ft/hr", [](double x) { return x / kFt; }},
        FormulaCase{"m/hr", "ft/s", [](double x) { return x / 1097.28; }},
        FormulaCase{"m/hr", "in", [](double x) { return x / kFt * 12; }},
        FormulaCase{"m/hr", "in/hr", [](double x) { return x / kFt * 12; }},
        FormulaCase{"mm", "ft", [](double x) { return x / 1000 / kFt; }},
        FormulaCase{"mm", "ft/s", [](double x) { return x / 1000 / kFt; }},
        FormulaCase{"mm", "ft/hr", [](double x) { return x / 1000 / kFt; }},
        FormulaCase{"mm", "in", [](double x) { return x / 25.4; }},
        FormulaCase{"mm", "in/hr", [](double x) { return x / 25.4; }},
        FormulaCase{"mm/hr", "ft", [](double x) { return x / 1000 / kFt; }},
        FormulaCase{"mm/hr", "ft/s", [](double x) { return x / 1000 / kFt / 3600; }},
        FormulaCase{"mm/hr", "ft/hr", [](double x) { return x / 1000 / kFt; }},
        FormulaCase{"mm/hr", "in", [](double x) { return x / 25.4; }},
        FormulaCase{"mm/hr", "in/hr", [](double x) { return x / 25.4; }},
        FormulaCase{"cm", "ft", [](double x) { return x / 100 / kFt; }},
        FormulaCase{"cm", "ft/s", [](double x) { return x / 100 / kFt; }},
        FormulaCase{"cm", "ft/hr", [](double x) { return x / 100 / kFt; }},
        FormulaCase{"cm", "in", [](double x) { return x / 2.54; }},
        FormulaCase{"cm", "in/hr", [](double x) { return x / 2.54; }},
        FormulaCase{"cms", "cfs", [](double x) { return x / kC3; }},
        FormulaCase{"m^2", "ft^2", [](double x) { return x / 0.09290304; }},
        FormulaCase{"m2", "in2", [](double x) { return x / 0.09290304 * 12 * 12; }},
        FormulaCase{"m^2", "ac", [](double x) { return x / 4046.87260987; }},
        FormulaCase{"ha", "ft^2", [](double x) { return x * 107639.104167; }},
        FormulaCase{"ha", "in^2", [](double x) { return x * 15500031.0001; }},
        FormulaCase{"hectares", "acres", [](double x) { return x / 0.4046856; }},
        FormulaCase{"mm^2", "ft2", [](double x) { return x / 1000 / 1000 / 0.09290304; }},
        FormulaCase{"mm^2", "in^2", [](double x) { return x / 645.16; }},
        FormulaCase{"mm2", "acre", [](double x) { return x / 1000 / 1000 / 4046.87260987; }},
        FormulaCase{"m^3", "ac-ft", [](double x) { return x / 1233.486771488376; }},
        FormulaCase{"m3", "ft3", [](double x) { return x / kC3; }},
        FormulaCase{"mm^3", "acft", [](double x) { return x / 1233486771488.376; }},
        FormulaCase{"mm3", "ft^3", [](double x) { return x / 1000000000 / kC3; }},
        FormulaCase{"cm^3", "ft^3", [](double x) { return x / 1000000 / kC3; }},
        FormulaCase{"cm3", "ac-ft", [](double x) { return x / 1000000 / 1233.486771488376; }},
        FormulaCase{"kN/m^2", "psf", [](double x) { return x * 1000 / 47.88; }},
        FormulaCase{"N/m^2", "lb/ft^2", [](double x) { return x / 47.88; }},
        FormulaCase{"N/m^3", "lb/ft^3", [](double x) { return x / 157.087; }},
        FormulaCase{"kN/m^3", "lb/ft^3", [](double x) { return x / 0.15708699999999998; }},
        FormulaCase{"w", "hp", [](double x) { return x / 745.699871582; }},
        FormulaCase{"kw", "hp", [](double x) { return x / 745.699871582 * 1000; }},
        FormulaCase{"kg/m^3", "slug/ft^3", [](double x) { return x / 515.378818393; }},
        FormulaCase{"mweir", "eweir", [](double x) { return x * (1 / std::sqrt(kFt)); }},
        FormulaCase{"Celsius", "Farenheit", [](double x) { return x * 9 / 5 + 32; }},
        FormulaCase{"kg", "lb", [](double x) { return x / 0.45359237; }},
        // Flows written as volumes per second convert to the flow counterparts.
        FormulaCase{"m3/s", "cfs", [](double x) { return x / kC3; }},
        FormulaCase{"cms", "ft^3/s", [](double x) { return x / kC3; }},
        // Pairs that the table does not list keep the value.
        FormulaCase{"m", "m^3/s/m", [](double x) { return x; }},
        FormulaCase{"kN/m^3", "psf", [](double x) { return x; }}));

// Cubic feet are multiplied by the foot three times, where the way back divides by the stored cube
// once. The two can differ in the last bit, so neither formula may be rewritten in the manner of
// the other, and round trips are checked with a tolerance elsewhere. Temperatures shift before
// they scale: 212 gives (212 - 32) x 5 / 9 = 100.
INSTANTIATE_TEST_SUITE_P(
    USToSI, ConversionFormulaTest,
    ::testing::Values(
        FormulaCase{"ft", "m", [](double x) { return x * kFt; }},
        FormulaCase{"ft", "m/s", [](double x) { return x * kFt; }},
        FormulaCase{"ft", "m/hr", [](double x) { return x * kFt; }},
        FormulaCase{"ft", "mm", [](double x) { return x * kFt * 1000; }},
        FormulaCase{"ft", "mm/hr", [](double x) { return x * kFt * 1000; }},
        FormulaCase{"ft/s", "m", [](double x) { return x * kFt; }},
        FormulaCase{"ft/s", "m/s", [](double x) { return x * kFt; }},
        FormulaCase{"ft/s", "m/hr", [](double x) { return x * kFt * 3600; }},
        FormulaCase{"ft/s", "mm", [](double x) { return x * kFt * 1000; }},
        FormulaCase{"ft/s", "mm/hr", [](double x) { return x * kFt * 1000 * 60 * 60; }},
        FormulaCase{"ft/hr", "m", [](double x) { return x * kFt; }},
        FormulaCase{"ft/hr", "m/hr", [](double x) { return x * kFt; }},
        FormulaCase{"ft/hr", "m/s", [](double x) { return x * kFt / 3600; }},
        FormulaCase{"ft/hr", "mm", [](double x) { return x * kFt * 1000; }},
        FormulaCase{"ft/hr", "mm/hr", [](double x) { return x * kFt * 1000; }},
        FormulaCase{"in", "m", [](double x) { return x / 12 * kFt; }},
        FormulaCase{"in", "m/s", [](double x) { return x / 12 * kFt; }},
        FormulaCase{"in", "m/hr", [](double x) { return x / 12 * kFt; }},
        FormulaCase{"in", "mm", [](double x) { return x * 25.4; }},
        FormulaCase{"in", "mm/hr", [](double x) { return x * 25.4; }},
        FormulaCase{"in", "cm", [](double x) { return x * 2.54; }},
        FormulaCase{"in/hr", "m", [](double x) { return x / 12 * kFt; }},
        FormulaCase{"in/hr", "m/s", [](double x) { return x / 12 * kFt / 3600; }},
        FormulaCase{"in/hr", "m/hr", [](double x) { return x / 12 * kFt; }},
        FormulaCase{"in/hr", "mm", [](double x) { return x * 25.4; }},
        FormulaCase{"in/hr", "mm/hr", [](double x) { return x * 25.4; }},
        FormulaCase{"in/hr", "cm", [](double x) { return x * 2.54; }},
        FormulaCase{"cfs", "cms", [](double x) { return x * kFt * kFt * kFt; }},
        FormulaCase{"ft^2", "m^2", [](double x) { return x * kFt * kFt; }},
        FormulaCase{"ft2", "ha", [](double x) { return x / 107639.104167; }},
        FormulaCase{"cfs/ft", "mm^2", [](double x) { return x * kFt * kFt * 1000 * 1000; }},
        FormulaCase{"in^2", "m^2", [](double x) { return x / 144 * kFt * kFt; }},
        FormulaCase{"in2", "hectares", [](double x) { return x / 15500031.0001; }},
        FormulaCase{"in^2", "mm^2", [](double x) { return x * 25.4 * 25.4; }},
        FormulaCase{"acres", "m^2", [](double x) { return x * 4046.87260987; }},
        FormulaCase{"acres", "hectares", [](double x) { return x * 0.4046856; }},
        FormulaCase{"acre", "mm2", [](double x) { return x * 1000 * 1000 * 4046.87260987; }},
        FormulaCase{"ac-ft", "m^3", [](double x) { return x * 4046.87260987 * kFt; }},
        FormulaCase{"acft", "mm^3",
                    [](double x) { return x * 4046.87260987 * kFt * 1000 * 1000 * 1000; }},
        FormulaCase{"ft^3", "m^3", [](double x) { return x * kFt * kFt * kFt; }},
        FormulaCase{"ft3", "mm3",
                    [](double x) { return x * kFt * kFt * kFt * 1000 * 1000 * 1000; }},
        FormulaCase{"ft^3", "cm^3", [](double x) { return x * kFt * kFt * kFt * 1000000; }},
        FormulaCase{"ac-ft", "cm3", [](double x) { return x * 4046.87260987 * kFt * 1000000; }},
        FormulaCase{"psf", "kPa", [](double x) { return x * 47.88 / 1000; }},
        FormulaCase{"lb/ft2", "N/m2", [](double x) { return x * 47.88; }},
        FormulaCase{"pcf", "N/m^3", [](double x) { return x * 157.087; }},
        FormulaCase{"lb/ft^3", "kN/m^3", [](double x) { return x * 0.15708699999999998; }},
        FormulaCase{"slug/ft3", "kg/m3", [](double x) { return x * 515.378818393; }},
        FormulaCase{"hp", "w", [](double x) { return x * 745.699871582; }},
        FormulaCase{"hp", "kW", [](double x) { return x * 745.699871582 / 1000; }},
        FormulaCase{"englishWeir", "metricWeir", [](double x) { return x * std::sqrt(kFt); }},
        FormulaCase{"Farenheit", "Celsius", [](double x) { return (x - 32) * 5 / 9; }},
        FormulaCase{"º F", "º C", [](double x) { return (x - 32) * 5 / 9; }},
        FormulaCase{"lb", "kg", [](double x) { return x * 0.45359237; }},
        // Flows written as volumes per second convert to the flow counterparts.
        FormulaCase{"ft3/s", "cms", [](double x) { return x * kFt * kFt * kFt; }},
        FormulaCase{"cfs", "m^3/s", [](double x) { return x * kFt * kFt * kFt; }},
        // Pairs that the table does not list keep the value; "m^3/s/m" is no SI label.
        FormulaCase{"ft", "cm", [](double x) { return x; }},
        FormulaCase{"m^3/s/m", "m", [](double x) { return x; }},
        FormulaCase{"ft/ft", "m/m", [](double x) { return x; }}));

// Two sizes of the acre meet here. Acres to ft^2 take 43560, while ac-ft to ft^3 take
// 43560.1742405, which is 1233.486771488376 / 0.028316846592 and so agrees with the metric acre
// factor 4046.87260987. Replacing one number by the other would break the exact comparisons.
INSTANTIATE_TEST_SUITE_P(
    USToUS, ConversionFormulaTest,
    ::testing::Values(FormulaCase{"ft", "in", [](double x) { return x * 12; }},
                      FormulaCase{"ft/s", "ft/hr", [](double x) { return x * 3600; }},
                      FormulaCase{"ft/s", "in", [](double x) { return x * 12; }},
                      FormulaCase{"ft/s", "in/hr", [](double x) { return x * 12 * 3600; }},
                      FormulaCase{"ft/hr", "ft/s", [](double x) { return x / 3600; }},
                      FormulaCase{"ft/hr", "in", [](double x) { return x * 12; }},
                      FormulaCase{"ft/hr", "in/hr", [](double x) { return x * 12; }},
                      FormulaCase{"in", "ft", [](double x) { return x / 12; }},
                      FormulaCase{"in", "ft/s", [](double x) { return x / 12; }},
                      FormulaCase{"in", "ft/hr", [](double x) { return x / 12; }},
                      FormulaCase{"in/hr", "ft", [](double x) { return x / 12; }},
                      FormulaCase{"in/hr", "ft/s", [](double x) { return x / 12 / 3600; }},
                      FormulaCase{"in/hr", "ft/hr", [](double x) { return x / 12; }},
                      FormulaCase{"ft^2", "in^2", [](double x) { return x * 12 * 12; }},
                      FormulaCase{"ft2", "acres", [](double x) { return x * 0.0000229568411; }},
                      FormulaCase{"in^2", "ft^2", [](double x) { return x / 144; }},
                      FormulaCase{"in2", "ac", [](double x) { return x / 144 * 0.0000229568411; }},
                      FormulaCase{"acres", "in^2", [](double x) { return x * 43560 * 12 * 12; }},
                      FormulaCase{"ft^3", "ac-ft", [](double x) { return x / 43560.1742405; }},
                      FormulaCase{"acres", "ft^2", [](double x) { return x * 43560; }},
                      FormulaCase{"ac-ft", "ft^3", [](double x) { return x * 43560.1742405; }},
                      // Pairs that the table does not list keep the value.
                      FormulaCase{"in", "in/hr", [](double x) { return x; }},
                      FormulaCase{"psf", "pcf", [](double x) { return x; }}));

namespace {

// The reference values of the unit tables, compared exactly.
struct ValueCase {
  // Unlike a formula row, a row here states the input and the result as numbers, so it also holds
  // zero and unknown labels, which no plain formula covers.
  const char* from;
  const char* to;
  double value;
  double expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << '"' << c.from << "\" -> \"" << c.to << "\" of " << c.value;
}

}  // namespace

class ConversionValueTest : public ::testing::TestWithParam<ValueCase> {};

// The result must be the expected double itself. This works for rows such as 0.3048 m to 1 ft
// because dividing a number by itself gives exactly 1.
TEST_P(ConversionValueTest, GivesTheReferenceValue) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(ConvertUnits(c.from, c.to, c.value), c.expected);
}

// Besides factors, the list fixes what happens where nothing is converted: m to cm and acres to
// m^3 have no table row, so 1 stays 1, and the zero angle gives an h:v of 0. The "M" to "FT" rows
// show that letter case is ignored on both sides.
INSTANTIATE_TEST_SUITE_P(
    References, ConversionValueTest,
    ::testing::Values(
        ValueCase{"hr", "min", 2, 120}, ValueCase{"years", "hr", 1, 8766},
        ValueCase{"radians", "h:v", 0, 0}, ValueCase{"m", "cm", 1, 1},
        ValueCase{"hrs", "min", 2, 120}, ValueCase{"m", "ft", 0.3048, 1},
        ValueCase{"M", "FT", 0.3048, 1}, ValueCase{"cms", "cfs", 1, 1 / kC3},
        ValueCase{"m^2", "acres", 4046.87260987, 1}, ValueCase{"C", "F", 100, 212},
        ValueCase{"ºC", "ºF", 0, 32}, ValueCase{"ft", "m", 1, 0.3048},
        ValueCase{"FT", "M", 1, 0.3048}, ValueCase{"cfs", "cms", 1, 0.3048 * 0.3048 * 0.3048},
        ValueCase{"acres", "m^2", 1, 4046.87260987}, ValueCase{"acres", "hectares", 1, 0.4046856},
        ValueCase{"lb/ft^3", "kN/m^3", 1, 0.15708699999999998},
        ValueCase{"Farenheit", "Celsius", 212, 100}, ValueCase{"acres", "m^3", 1, 1},
        ValueCase{"acres", "ft^2", 1, 43560}, ValueCase{"ac-ft", "ft^3", 1, 43560.1742405},
        ValueCase{"degrees", "slope", 45, std::tan(kPi * 45 / 180)},
        // A blank makes an unknown label, whose value is kept.
        ValueCase{" ft", "m", 2, 2}, ValueCase{"ft", " m", 2, 2}));

// Rainfall rates and speeds differ by the hour's 3600 s: 1 in/hr is 1 / (12 x 3600) =
// 1/43200 ft/s, 1 mm/hr is 1 / (304.8 x 3600) ft/s and 1 m/s is 12 x 3600 / 0.3048 in/hr.
TEST(UnitConverterTest, RatesPerHourAndSpeedsPerSecondDifferByTheHour) {
  // Two steps lead to this number: 1 in is 1/12 ft, and an hour has 3600 s. Without the second
  // step the result would be 0.0833 instead of 0.0000231.
  ExpectRelativelyNear(ConvertUnits("in/hr", "ft/s", 1), 1.0 / 43200, 1e-15);
  ExpectRelativelyNear(ConvertUnits("ft/s", "in/hr", 1.0 / 43200), 1, 1e-15);
  ExpectRelativelyNear(ConvertUnits("mm/hr", "ft/s", 1), 1.0 / (304.8 * 3600), 1e-15);
  // 43200 / 0.3048 is about 141732 in/hr, so this relative tolerance allows a difference of
  // roughly 1.4e-10.
  ExpectRelativelyNear(ConvertUnits("m/s", "in/hr", 1), 12 * 3600 / kFt, 1e-15);
  ExpectRelativelyNear(ConvertUnits("in/hr", "m/s", 1), 0.0254 / 3600, 1e-15);
  // A cubic centimetre is a millionth of a cubic metre: 1e6 cm^3 = 1 m^3 = 35.3147 ft^3.
  ExpectRelativelyNear(ConvertUnits("cm^3", "ft^3", 1e6), 1 / kC3, 1e-15);
}

// Labels are UTF-8: the "º" of the temperature labels is U+00BA, the two bytes 302 272
// (octal), in this file as in the converter; the single Windows-1252 byte 272 is not
// a label.
TEST(UnitConverterTest, DegreeSignIsUtf8) {
  // Two bytes and the closing NUL make 3. If the file were saved or compiled in a single-byte
  // character set, the size would be 2 and the build would stop here, before the label rows with
  // "º" could fail in less obvious ways.
  static_assert(sizeof("º") == 3);
  // Octal escapes are used because they end after three digits, so the C that follows stays a
  // letter; a hex escape would take it in as a further digit.
  EXPECT_EQ(OtherSystemUnits("F"), "\302\272C");
  EXPECT_EQ(OtherSystemUnits("C"), "\302\272F");
  EXPECT_TRUE(IsSIUnits("\302\272C"));
  EXPECT_FALSE(IsSIUnits("\272C"));
}

TEST(UnitConverterTest, TablesTakeTheTargetIndexBeforeTheSource) {
  // The order is value, target, source. One metre gives 1000 mm; with the two indices swapped the
  // same call would mean millimetres to metres and give 0.001.
  EXPECT_DOUBLE_EQ(ConvertSIToSI(1, kSIMillimetre, kSIMetre), 1000);
  EXPECT_DOUBLE_EQ(ConvertSIToUS(0.3048, kUSFoot, kSIMetre), 1);
  EXPECT_DOUBLE_EQ(ConvertUSToSI(1, kSIMetre, kUSFoot), 0.3048);
  EXPECT_DOUBLE_EQ(ConvertUSToUS(1, kUSInch, kUSFoot), 12);
}

// The factor of kN/m^3 to lb/ft^3 was once a million too small; 1 lb/ft^3 is
// 0.45359237 kg x 9.80665 m/s^2 / 0.028316846592 m^3 = 157.0875 N/m^3.
TEST(UnitConverterTest, KilonewtonsPerCubicMetreToPoundsPerCubicFootIsNotOffByAMillion) {
  // 9.81 kN/m^3 is about 62.45 lb/ft^3. The table's 0.157087 differs from 0.1570875 by about 3e-6
  // relative, which the tolerance of 1e-5 lets pass while an error of any power of ten fails.
  ExpectRelativelyNear(ConvertUnits("kN/m^3", "lb/ft^3", 9.81), 9.81 / 0.1570875, 1e-5);
  // The way there and back uses the same stored factor twice, so its rounding cancels and a much
  // tighter tolerance holds than against the physical value.
  ExpectRelativelyNear(ConvertUnits("kN/m^3", "lb/ft^3", ConvertUnits("lb/ft^3", "kN/m^3", 62.4)),
                       62.4, 1e-12);
}

// Stone weights are shown in kilograms: 1 lb = 0.45359237 kg exactly.
TEST(UnitConverterTest, PoundsAndKilograms) {
  EXPECT_TRUE(IsSIUnits("kg"));
  EXPECT_FALSE(IsSIUnits("lb"));
  ExpectRelativelyNear(ConvertUnits("lb", "kg", 100), 45.359237, 1e-15);
  // The expected number is 1 / 0.45359237, worked out beforehand so that the check does not repeat
  // the converter's own division.
  ExpectRelativelyNear(ConvertUnits("kg", "lb", 1), 2.2046226218487757, 1e-15);
  EXPECT_EQ(OtherSystemUnits("lb"), "kg");
  EXPECT_EQ(OtherSystemUnits("kg"), "lb");
}

// A zero slope or ratio has no finite reciprocal: it gives 0 (as radians to h:v always
// did) instead of an infinity that a dialog or report would show.
TEST(UnitConverterTest, NoInfinityFromAZeroSlopeOrAngle) {
  // All 16 ordered pairs are tried, including a label with itself. isfinite is false for infinity
  // and for NaN, so 0 / 0 would be caught as well.
  const char* const angleLabels[] = {"slope", "degrees", "radians", "h:v"};
  for (const char* from : angleLabels) {
    for (const char* to : angleLabels) {
      EXPECT_TRUE(std::isfinite(ConvertUnits(from, to, 0))) << from << " -> " << to;
    }
  }
  // The expected 0 stands for "no finite answer" and is no true ratio, so a caller cannot tell
  // from the result alone that the slope was level.
  EXPECT_EQ(ConvertUnits("slope", "h:v", 0), 0);
  EXPECT_EQ(ConvertUnits("h:v", "slope", 0), 0);
  EXPECT_EQ(ConvertUnits("degrees", "h:v", 0), 0);
  // A zero h:v ratio is a vertical face.
  ExpectRelativelyNear(ConvertUnits("h:v", "degrees", 0), 90, 1e-12);
}

namespace {

// A pair of SI and U.S. customary labels whose tables are each other's reverse, with
// equal quantities from the unit definitions. The tolerance covers the rounding of the
// system's own factors (47.88, 157.087, the acre values).
struct SIUSPair {
  // The two values describe one physical quantity, 0.3048 under "m" and 1 under "ft" for instance,
  // so a single row checks both directions. Not every convertible pair can stand here: a row needs
  // a table entry each way.
  const char* si;
  const char* us;
  double siValue;
  double usValue;
  // Applies to the comparison with the defined quantities alone; the round trips use a fixed
  // 1e-12, as a rounded factor cancels there.
  double tolerance;
};

void PrintTo(const SIUSPair& c, std::ostream* out) {
  *out << '"' << c.si << "\" <-> \"" << c.us << '"';
}

// Exact definitions: the foot, the international acre and acre-foot, the pound-force
// (4.4482216152605 N), the slug (14.593902937206 kg), the mechanical horsepower.
constexpr double kAcreM2 = 4046.8564224;
// An acre-foot is 43560 ft^3 by definition. The table's value corresponds to 43560.1742405, about
// 4e-6 relative more, which is why the rows with acres and acre-feet are given 1e-5.
constexpr double kAcreFootM3 = 43560 * kC3;
// Divided by a square foot it gives 47.88026 N/m^2 and divided by a cubic foot 157.0875 N/m^3,
// both within 1e-5 relative of the stored 47.88 and 157.087.
constexpr double kPoundForceN = 4.4482216152605;
// Divided by a cubic foot it gives 515.3788184 kg/m^3, against the stored 515.378818393.
constexpr double kSlugKg = 14.593902937206;

}  // namespace

class SIUSPairTest : public ::testing::TestWithParam<SIUSPair> {};

// The first two checks fix the size of each factor against the definitions. The loops then fix
// that the two directions undo each other, which matters where a value is shown in the other
// system, edited and converted back: a mismatch would make it drift.
TEST_P(SIUSPairTest, ConvertsBothWaysAndRoundTrips) {
  const SIUSPair& c = GetParam();
  ExpectRelativelyNear(ConvertUnits(c.si, c.us, c.siValue), c.usValue, c.tolerance);
  ExpectRelativelyNear(ConvertUnits(c.us, c.si, c.usValue), c.siValue, c.tolerance);
  // The second value catches conversions that are right at one point only. For temperatures the
  // offset counts too: 0.37 x 100 = 37 ºC goes to 98.6 ºF and has to come back as 37.
  for (const double x : {c.siValue, 0.37 * c.siValue}) {
    ExpectRelativelyNear(ConvertUnits(c.us, c.si, ConvertUnits(c.si, c.us, x)), x, 1e-12);
  }
  for (const double x : {c.usValue, 0.37 * c.usValue}) {
    ExpectRelativelyNear(ConvertUnits(c.si, c.us, ConvertUnits(c.us, c.si, x)), x, 1e-12);
  }
}

// A length label paired with a rate is converted as a length, so 0.3048 m answers to 1 ft/s and 1
// ft/hr alike. Time enters when both labels are rates with different time units: 0.3048 m/s is
// 3600 ft/hr, and 1 ft/s is 304.8 x 3600 = 1097280 mm/hr. The pair cm and ft is left out because
// ft to cm keeps the value and would not come back.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SIUSPairTest,
    ::testing::Values(
        // The tables also take the length labels for speeds and rainfall rates.
        SIUSPair{"m", "ft", kFt, 1, 1e-12}, SIUSPair{"m", "ft/s", kFt, 1, 1e-12},
        SIUSPair{"m", "ft/hr", kFt, 1, 1e-12}, SIUSPair{"m", "in", 0.0254, 1, 1e-12},
        SIUSPair{"m", "in/hr", 0.0254, 1, 1e-12}, SIUSPair{"m/s", "ft", kFt, 1, 1e-12},
        SIUSPair{"m/s", "ft/s", kFt, 1, 1e-12}, SIUSPair{"m/s", "ft/hr", kFt, 3600, 1e-12},
        SIUSPair{"m/s", "in", 0.0254, 1, 1e-12}, SIUSPair{"m/s", "in/hr", 0.0254 / 3600, 1, 1e-12},
        SIUSPair{"m/hr", "ft", kFt, 1, 1e-12}, SIUSPair{"m/hr", "ft/hr", kFt, 1, 1e-12},
        SIUSPair{"m/hr", "ft/s", kFt * 3600, 1, 1e-12}, SIUSPair{"m/hr", "in", 0.0254, 1, 1e-12},
        SIUSPair{"m/hr", "in/hr", 0.0254, 1, 1e-12}, SIUSPair{"mm", "ft", 304.8, 1, 1e-12},
        SIUSPair{"mm", "ft/s", 304.8, 1, 1e-12}, SIUSPair{"mm", "ft/hr", 304.8, 1, 1e-12},
        SIUSPair{"mm", "in", 25.4, 1, 1e-12}, SIUSPair{"mm", "in/hr", 25.4, 1, 1e-12},
        SIUSPair{"mm/hr", "ft", 304.8, 1, 1e-12}, SIUSPair{"mm/hr", "ft/hr", 304.8, 1, 1e-12},
        SIUSPair{"mm/hr", "in", 25.4, 1, 1e-12}, SIUSPair{"mm/hr", "in/hr", 25.4, 1, 1e-12},
        SIUSPair{"mm/hr", "ft/s", 304.8 * 3600, 1, 1e-12}, SIUSPair{"cm", "in", 2.54, 1, 1e-12},
        SIUSPair{"cm", "in/hr", 2.54, 1, 1e-12}));

// Tolerances follow the digits of the stored factors. For ha to in^2 the definition gives
// 15500031.000062 and the table has 15500031.0001, about 2.4e-12 relative apart, so 1e-12 would
// fail and 1e-11 is used. Conversions built on the foot or the inch alone are exact by definition
// and stay at 1e-12.
INSTANTIATE_TEST_SUITE_P(AreasAndVolumes, SIUSPairTest,
                         ::testing::Values(SIUSPair{"cms", "cfs", kC3, 1, 1e-12},
                                           SIUSPair{"cms", "ft3/s", kC3, 1, 1e-12},
                                           SIUSPair{"m3/s", "cfs", kC3, 1, 1e-12},
                                           SIUSPair{"m^3/s", "ft^3/s", kC3, 1, 1e-12},
                                           SIUSPair{"m^2", "ft^2", kFt* kFt, 1, 1e-12},
                                           SIUSPair{"m^2", "in^2", 0.0254 * 0.0254, 1, 1e-12},
                                           SIUSPair{"m^2", "acres", kAcreM2, 1, 1e-5},
                                           SIUSPair{"ha", "ft^2", 1, 1e4 / (kFt * kFt), 1e-11},
                                           SIUSPair{"ha", "in^2", 1, 1e4 / (0.0254 * 0.0254),
                                                    1e-11},
                                           SIUSPair{"ha", "acres", kAcreM2 / 1e4, 1, 1e-5},
                                           SIUSPair{"mm^2", "ft^2", 304.8 * 304.8, 1, 1e-12},
                                           SIUSPair{"mm^2", "in^2", 25.4 * 25.4, 1, 1e-12},
                                           SIUSPair{"mm^2", "acres", kAcreM2 * 1e6, 1, 1e-5},
                                           SIUSPair{"m^3", "ac-ft", kAcreFootM3, 1, 1e-5},
                                           SIUSPair{"m^3", "ft^3", kC3, 1, 1e-12},
                                           SIUSPair{"mm^3", "ac-ft", kAcreFootM3 * 1e9, 1, 1e-5},
                                           SIUSPair{"mm^3", "ft^3", kC3 * 1e9, 1, 1e-12},
                                           SIUSPair{"cm^3", "ft^3", kC3 * 1e6, 1, 1e-12},
                                           SIUSPair{"cm3", "ac-ft", kAcreFootM3 * 1e6, 1, 1e-5}));

// The weir row follows from its formula: Q is a volume per time, or length to the power 3, and L
// H^1.5 is length to the power 2.5, which leaves half a power for the coefficient. A metric 1 thus
// becomes 1 / sqrt(0.3048), about 1.811. Pressures and unit weights get 1e-5 because 47.88 and
// 157.087 are rounded.
INSTANTIATE_TEST_SUITE_P(
    ForcesAndOthers, SIUSPairTest,
    ::testing::Values(SIUSPair{"kN/m^2", "psf", kPoundForceN / (kFt * kFt) / 1000, 1, 1e-5},
                      SIUSPair{"N/m^2", "psf", kPoundForceN / (kFt * kFt), 1, 1e-5},
                      SIUSPair{"N/m^3", "lb/ft^3", kPoundForceN / kC3, 1, 1e-5},
                      SIUSPair{"kN/m^3", "lb/ft^3", kPoundForceN / kC3 / 1000, 1, 1e-5},
                      SIUSPair{"w", "hp", 745.69987158227022, 1, 1e-12},
                      SIUSPair{"kW", "hp", 0.74569987158227022, 1, 1e-12},
                      SIUSPair{"kg/m^3", "slug/ft^3", kSlugKg / kC3, 1, 1e-11},
                      // Q = C L H^1.5: the coefficient scales with the square root of a length.
                      SIUSPair{"mweir", "eweir", 1, 1 / std::sqrt(kFt), 1e-12},
                      SIUSPair{"ºC", "ºF", 100, 212, 1e-12},
                      SIUSPair{"kg", "lb", 0.45359237, 1, 1e-15}));

namespace {

// A counterpart of the tables: the label, its counterpart in the other system, and a
// value under the label with the same quantity under the counterpart.
struct CounterpartCase {
  // The label goes in as written here and again in capitals; the counterpart is compared letter by
  // letter, with its case.
  const char* label;
  const char* counterpart;
  // The numbers follow the converter's own factors, such as 0.4046856 for the acre, not the
  // physical definitions, since they are held to 1e-12.
  double value;
  double converted;
};

void PrintTo(const CounterpartCase& c, std::ostream* out) {
  *out << '"' << c.label << "\" -> \"" << c.counterpart << '"';
}

}  // namespace

// Every counterpart is a label under which a value shown is converted.
class CounterpartTest : public ::testing::TestWithParam<CounterpartCase> {};

// Joins two functions that have to agree: the label that OtherSystemUnits offers must be one
// ConvertUnits knows and converts to. If one changed alone, a number could appear under a label it
// was not converted to.
TEST_P(CounterpartTest, IsAKnownLabelThatConverts) {
  const CounterpartCase& c = GetParam();
  EXPECT_EQ(OtherSystemUnits(c.label), c.counterpart);
  // The answer does not take over the case of the question: "FT^2" gives "m^2", not "M^2".
  EXPECT_EQ(OtherSystemUnits(UpperAscii(c.label)), c.counterpart);
  // Starts as false so that the check below passes just when the call itself sets it to true.
  bool known = false;
  ExpectRelativelyNear(ConvertUnits(c.label, c.counterpart, c.value, &known), c.converted, 1e-12);
  EXPECT_TRUE(known);
}

// Several spellings lead to one counterpart, as psf, ppsf and lb/ft2 all give Npsm. Labels with
// "2" or "3" and those with "^" keep their style in most length-based rows: ft2 gives m2 and ft^2
// gives m^2. The ratio row expects its value unchanged and still expects the labels to count as
// known.
INSTANTIATE_TEST_SUITE_P(
    USToSI, CounterpartTest,
    ::testing::Values(
        CounterpartCase{"ft", "m", 1, kFt}, CounterpartCase{"ft/s", "m/s", 1, kFt},
        CounterpartCase{"ft/hr", "m/hr", 1, kFt},
        CounterpartCase{"ft/ft", "m/m", 0.02, 0.02},  // a ratio has no unit to convert
        CounterpartCase{"in", "mm", 1, 25.4}, CounterpartCase{"in/hr", "mm/hr", 1, 25.4},
        CounterpartCase{"cfs", "cms", 1, kC3}, CounterpartCase{"ft3/s", "cms", 1, kC3},
        CounterpartCase{"ft^3/s", "cms", 1, kC3}, CounterpartCase{"ft2", "m2", 1, kFt* kFt},
        CounterpartCase{"ft^2", "m^2", 1, kFt* kFt},
        CounterpartCase{"acres", "hectares", 1, 0.4046856},
        CounterpartCase{"ac-ft", "m^3", 1, 1233.486771488376},
        CounterpartCase{"acft", "m^3", 1, 1233.486771488376}, CounterpartCase{"ft3", "m3", 1, kC3},
        CounterpartCase{"ft^3", "m^3", 1, kC3}, CounterpartCase{"in2", "mm2", 1, 645.16},
        CounterpartCase{"in^2", "mm^2", 1, 645.16}, CounterpartCase{"ppsf", "Npsm", 1, 47.88},
        CounterpartCase{"psf", "Npsm", 1, 47.88}, CounterpartCase{"lb/ft2", "Npsm", 1, 47.88},
        CounterpartCase{"lb/ft^2", "Npsm", 1, 47.88},
        CounterpartCase{"ppcf", "kN/m^3", 1, 0.157087},
        CounterpartCase{"pcf", "kN/m^3", 1, 0.157087},
        CounterpartCase{"lb/ft3", "kN/m^3", 1, 0.157087},
        CounterpartCase{"lb/ft^3", "kN/m^3", 1, 0.157087},
        CounterpartCase{"slug/ft^3", "kg/m^3", 1, 515.378818393},
        CounterpartCase{"slug/ft3", "kg/m^3", 1, 515.378818393},
        CounterpartCase{"eweir", "metricWeir", 1 / std::sqrt(kFt), 1},
        CounterpartCase{"englishWeir", "metricWeir", 1 / std::sqrt(kFt), 1},
        CounterpartCase{"Farenheit", "ºC", 212, 100}, CounterpartCase{"F", "ºC", 212, 100},
        CounterpartCase{"ºF", "ºC", 212, 100}, CounterpartCase{"º F", "ºC", 212, 100},
        CounterpartCase{"ºFarenheit", "ºC", 212, 100},
        CounterpartCase{"º Farenheit", "ºC", 212, 100},
        CounterpartCase{"F Degrees", "ºC", 212, 100}, CounterpartCase{"lb", "kg", 1, 0.45359237}));

INSTANTIATE_TEST_SUITE_P(
    SIToUS, CounterpartTest,
    ::testing::Values(
        CounterpartCase{"m", "ft", kFt, 1}, CounterpartCase{"m/s", "ft/s", kFt, 1},
        CounterpartCase{"m/hr", "ft/hr", kFt, 1}, CounterpartCase{"m/m", "ft/ft", 0.02, 0.02},
        CounterpartCase{"mm", "in", 25.4, 1}, CounterpartCase{"mm/hr", "in/hr", 25.4, 1},
        CounterpartCase{"cm", "in", 2.54, 1}, CounterpartCase{"cms", "cfs", kC3, 1},
        CounterpartCase{"m3/s", "cfs", kC3, 1}, CounterpartCase{"m^3/s", "cfs", kC3, 1},
        CounterpartCase{"m2", "ft2", kFt* kFt, 1}, CounterpartCase{"m^2", "ft^2", kFt* kFt, 1},
        CounterpartCase{"hectares", "acres", 0.4046856, 1}, CounterpartCase{"m3", "ft3", kC3, 1},
        CounterpartCase{"m^3", "ft^3", kC3, 1}, CounterpartCase{"mm2", "in2", 645.16, 1},
        CounterpartCase{"mm^2", "in^2", 645.16, 1}, CounterpartCase{"npsm", "ppsf", 47.88, 1},
        CounterpartCase{"npcm", "lb/ft^3", 157.087, 1}, CounterpartCase{"pa", "psf", 47.88, 1},
        CounterpartCase{"kpa", "psf", 0.04788, 1}, CounterpartCase{"kn/m^2", "psf", 0.04788, 1},
        CounterpartCase{"kn/m2", "psf", 0.04788, 1}, CounterpartCase{"n/m^2", "psf", 47.88, 1},
        CounterpartCase{"n/m2", "psf", 47.88, 1},
        CounterpartCase{"mweir", "englishWeir", 1, 1 / std::sqrt(kFt)},
        CounterpartCase{"metricWeir", "englishWeir", 1, 1 / std::sqrt(kFt)},
        CounterpartCase{"Celsius", "ºF", 100, 212}, CounterpartCase{"C", "ºF", 100, 212},
        CounterpartCase{"C Degrees", "ºF", 100, 212}, CounterpartCase{"ºC", "ºF", 100, 212},
        CounterpartCase{"º C", "ºF", 100, 212}, CounterpartCase{"ºCelsius", "ºF", 100, 212},
        CounterpartCase{"º Celsius", "ºF", 100, 212}, CounterpartCase{"kg", "lb", 0.45359237, 1}));

// Trimming belongs to OtherSystemUnits. ConvertUnits takes a label with a blank as unknown and
// keeps the value, so a padded label may get a counterpart here and still not convert.
TEST(UnitConverterTest, OtherSystemUnitsTrimsAndKeepsLabelsWithoutACounterpart) {
  EXPECT_EQ(OtherSystemUnits("  ft\t"), "m");
  EXPECT_EQ(OtherSystemUnits("\r\n m^2 \f\v"), "ft^2");
  EXPECT_EQ(OtherSystemUnits("ha"), "ha");  // only "hectares" has a counterpart
  // Having no counterpart is apart from being convertible: ConvertUnits does take kN/m^3 to
  // lb/ft^3 and ha to acres when both labels are named.
  EXPECT_EQ(OtherSystemUnits("kN/m^3"), "kN/m^3");
  // An unknown label comes back without its blanks, so the result can differ from the argument
  // even where nothing was found.
  EXPECT_EQ(OtherSystemUnits(" furlong "), "furlong");
  EXPECT_EQ(OtherSystemUnits(""), "");
  // The tables alone do not trim and answer only their own system's labels.
  EXPECT_EQ(GetSILabel(" ft"), " ft");
  // A label that is already in the wanted system is returned as it is, so the call does no harm
  // when the system is not known beforehand.
  EXPECT_EQ(GetSILabel("m"), "m");
  EXPECT_EQ(GetUSLabel("ft"), "ft");
}

namespace {

// Every unit label that the program's code converts. A calculator that converts a new
// label adds it here.
const char* const kConvertedLabels[] = {
    // SI labels.
    "m", "m^2", "m2", "m^3", "m3", "m/s", "m^3/s", "m3/s", "m/m", "m/hr", "cm", "cm^2", "cm2",
    "cm^3", "cm3", "cms", "cms/m", "mm", "mm^2", "mm2", "mm^3", "mm3", "mm/hr", "m3/s/m",
    "hectares", "ha", "Pa", "kPa", "NPSM", "Npsm", "N/m^2", "N/m2", "NPCM", "N/m^3", "N/m3", "w",
    "kW", "knpcm", "kN/m^2", "kN/m2", "kN/m^3", "kN/m3", "kg/m^3", "kg/m3", "sec", "s", "seconds",
    "min", "minutes", "hours", "hr", "hrs", "days", "day", "yr", "yrs", "year", "years", "slope",
    "degrees", "degree", "radians", "rad", "radian", "mweir", "metricWeir", "h:v", "hv", "1:v",
    "1:_", "h:v (1:_)", "Celsius", "C", "C Degrees", "ºC", "º C", "ºCelsius", "º Celsius", "kg",
    // U.S. customary labels.
    "ft", "ft/s", "ft/hr", "ft/ft", "in", "in/hr", "cfs", "cfs/ft", "ft3/s/ft", "ft^3/s/ft", "ft2",
    "ft^2", "in2", "in^2", "ac", "acre", "acres", "ac-ft", "acft", "ft3", "ft^3", "ft3/s", "ft^3/s",
    "ppsf", "psf", "lb/ft2", "lb/ft^2", "ppcf", "pcf", "lb/ft3", "lb/ft^3", "slug/ft^3", "slug/ft3",
    "hp", "eweir", "englishWeir", "Farenheit", "F", "F Degrees", "ºF", "º F", "ºFarenheit",
    "º Farenheit", "lb"};

}  // namespace

// The parameter is a pointer to a string literal, which lives as long as the program, so the
// fixture needs no copy of the text.
class ConvertedLabelTest : public ::testing::TestWithParam<const char*> {};

// Asks just for recognition: a label passes even if some of its pairs have no table row. Whether a
// pair converts, and by how much, is left to the formula and counterpart rows.
TEST_P(ConvertedLabelTest, IsKnown) {
  EXPECT_TRUE(IsKnownUnitLabel(GetParam()));
  EXPECT_TRUE(IsKnownUnitLabel(UpperAscii(GetParam())));
}

// ValuesIn makes one test per entry, named by its position in the array, so inserting a label in
// the middle renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(Everywhere, ConvertedLabelTest, ::testing::ValuesIn(kConvertedLabels));

// A misspelt label would show a stored U.S. value under an SI label; the converter
// still keeps the value, and tells the caller.
TEST(UnitConverterTest, UnknownLabelsAreReported) {
  // The list mixes near misses with strangers. Blanks before, after or inside a label, plurals
  // such as "lbs" and written-out names such as "feet" are all refused, and so is "m^3/s/m",
  // although "m3/s/m" is known.
  const char* const unknown[] = {"",      " ft", "ft ",  "m^3/s/m", "furlong",
                                 "\272C", "lbs", "feet", "m 2"};
  for (const char* label : unknown) {
    EXPECT_FALSE(IsKnownUnitLabel(label)) << '"' << label << '"';
    // Set to true before the call, so that the false expected below has to come from ConvertUnits
    // and not from the start value. The same reset is needed before the second call.
    bool known = true;
    // Compared exactly, as the value must pass through without any arithmetic. This is why the
    // flag matters: 2.5 returned for a misspelt label looks like a valid result.
    EXPECT_EQ(ConvertUnits(label, "m", 2.5, &known), 2.5) << '"' << label << '"';
    EXPECT_FALSE(known) << '"' << label << '"';
    known = true;
    // The unknown label now stands as the target, because a check of the source alone would let it
    // through.
    EXPECT_EQ(ConvertUnits("ft", label, 2.5, &known), 2.5) << '"' << label << '"';
    EXPECT_FALSE(known) << '"' << label << '"';
  }
  // The opposite start value for the opposite answer. The pointer may be left out, as most calls
  // in these tests do; then an unknown label goes unnoticed by the caller.
  bool known = false;
  EXPECT_DOUBLE_EQ(ConvertUnits("ft", "m", 1, &known), 0.3048);
  EXPECT_TRUE(known);
  // Reset once more, since the call above has left it true and the next check would otherwise pass
  // on the old value.
  known = false;
  // Known is not converted: no row of the tables takes metres to centimetres.
  EXPECT_EQ(ConvertUnits("m", "cm", 2, &known), 2);
  EXPECT_TRUE(known);
}
