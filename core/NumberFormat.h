// Real numbers as text for grids, edit fields, plot value lists and reports: a
// precision search that shows as many decimals as the value carries and no more.
// Every conversion uses the "C" conventions (a "." as decimal point) whatever the
// process locale is, and exponents are written with a sign and at least three digits
// ("1.0e-006"), so texts match those of older project files and reports.
#pragma once

#include <string>

// Bits of the flags argument of FormatFloatText.
enum NumberFormatFlags : int {
  // Digit budget of a float: 7 significant places in the automatic search.
  kFormatSinglePrecision = 1,
  // Exponent form; the automatic search may set it.
  kFormatExponent = 2,
  // The precision is a maximum: the automatic decimals are used unless larger.
  kFormatMaxPrecision = 4,
  // Pad on the left with spaces to the digit budget.
  kFormatPadLeft = 8,
};

// The value as text. A precision of -1 (or 800 and above) chooses the decimals
// automatically within the digit budget `digits` (15 for a double in a grid cell);
// another precision is the number of decimals, or their maximum with
// kFormatMaxPrecision. Automatic texts lose their trailing zeros but keep one decimal
// ("100.0", "1.0e+012"). A double (not kFormatSinglePrecision) of 10^(digits - 3) or more is
// written in exponent form whatever the precision ("1.00e+308" with 2 decimals). A text
// that shows zero has no sign ("0.00" for -0.001 with 2 decimals).
std::string FormatFloatText(double value, int precision, int digits, int flags);

// The decimals with which an entered value shows as itself: at least the precision, more
// where the value needs them, up to six significant digits (0.001 at precision 2 shows
// three, never "0.00"; 0.25 at precision 1 shows two). A precision below 0 is returned as
// it is (automatic).
int DecimalsShowingValue(double value, int precision);

// The decimals with which a result shows at least two significant digits: at least the
// precision, more for a small value (0.00404 at precision 2 shows "0.0040", never "0.00").
// A precision below 0 is returned as it is (automatic).
int DecimalsShowingResult(double value, int precision);

// The next text of a drag-filled number series: the last value plus the step from the
// previous to the last value. A previous text that is not a number repeats (text
// series alternate with a period of two cells); an empty last text repeats the
// previous one.
std::string NextAutoFillText(const std::string& last, const std::string& previous);
