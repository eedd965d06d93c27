// The physical range of a numeric input: what a design could ever need, not what a design
// manual prefers. One table of ranges per area serves its dialogs (a typed value outside
// is refused), its block readers (a value read outside is kept and noted) and its input
// checks (an analysis with a value outside refuses to compute).
#pragma once

#include <initializer_list>
#include <string>

#include "core/DisplayUnit.h"

namespace ValueRanges {

struct ValueRange {
  const char* field;  // as a message names it: "Runoff coefficient"
  double minimum;     // in stored (U.S. customary) units
  double maximum;
  DisplayUnit unit = DisplayUnits::kNone;
  bool aboveMinimum = false;  // the minimum itself is outside (a length of 0)
  // A 0 below the range is a value entered that the analysis cannot use (a water unit
  // weight of 0), never one not entered yet: a file holding it is noted.
  bool zeroIsEntry = false;
  bool belowMaximum = false;  // the maximum itself is outside (an angle of 90 degrees)
  // Decimals of the bounds as messages give them, where a note beside the field gives them so
  // (-1: six significant digits).
  int boundDecimals = -1;
  // Bounds computed from other inputs: a value typed as a message prints a bound (six
  // significant digits, in either unit system) lies within.
  bool computedBounds = false;
};

// A value read or typed, with the range it must lie in (its own copy: a range whose unit
// follows its owner is made for the value).
struct RangedValue {
  ValueRange range;
  double value;
};

// Whether the stored value lies in the range; never for a value that is no number.
bool InRange(const ValueRange& range, double value);
// Whether the value is a 0 below a range that excludes it and that does not take a 0 as an
// entry: a value not entered yet, which is neither noted nor refused until something needs
// it.
bool StandsForNotEntered(const ValueRange& range, double value);
// "Runoff coefficient must be from 0 to 1.", the bounds in SI units when si is set.
std::string RangeMessage(const ValueRange& range, bool si);
// The same for a range that other inputs set, with what sets it: "Bendway Weir Length must
// be from 10 to 25 ft for a mean width of 100 ft." (given: "a mean width of 100 ft").
std::string RangeMessage(const ValueRange& range, bool si, const std::string& given);
// A stored value in the unit's shown units, to six significant digits, with the unit's
// label: "100 ft", "30.48 m".
std::string QuantityText(double stored, const DisplayUnit& unit, bool si);
// The value when it lies in the range, else the one it would replace: what a dialog
// that reads its fields as they are typed stores.
double InRangeOr(const ValueRange& range, double value, double previous);
// The message of the first value outside its range (in SI units when si is set); empty
// when every value lies in its range.
std::string RangeProblem(std::initializer_list<RangedValue> values, bool si);
// The first value outside its range: shows its message (in the project's units) unless
// quiet, and returns false.
bool CheckRanges(std::initializer_list<RangedValue> values, bool quiet);
// Notes a value read outside its range into the block read's report, as kept as read, on
// the line of the card that held it. A 0 below a range that excludes it stands
// for a value not entered yet: no note.
void NoteOutOfRange(const char* keyword, const ValueRange& range, double value);
// The same for a card that holds the value in another form than the range's (held): the note
// names both.
void NoteOutOfRange(const char* keyword, const ValueRange& range, double value, double held);
// The same for a card whose value is derived from another: the note says what replaces it in
// place of keeping it.
void NoteDerivedOutOfRange(const char* keyword, const ValueRange& range, double value,
                           const std::string& replacedBy);

}  // namespace ValueRanges
