// A declared quantity as each of its uses shows it: the dialog's row (or box), the report's
// line and the guide's row are each read from the declaration by one function here, so that
// every field of the declaration is honoured by every kind alike, or by none. A use lays the
// pieces out as its medium does (a grid's cells, a line's separators); it reads no field of the
// declaration itself.
#pragma once

#include <string>
#include <vector>

#include "core/DisplayUnit.h"
#include "core/ValueRange.h"

namespace KeywordCards {

// The words before the value, the value in the unit system shown, its decimals and the unit's
// text after it (empty when it has none).
struct ShownQuantity {
  std::string label;
  double value;
  int decimals;
  std::string unit;
};

// A result's number as its row and its line show it: at its decimals, more where it needs them
// to show two significant digits (0.00404 at 2 decimals shows "0.0040", never "0.00").
std::string ResultNumber(const ShownQuantity& result);

// An entered value's number as its row and its line show it: at its decimals, more where it
// needs them to show as itself, up to six significant digits.
std::string EnteredNumber(const ShownQuantity& entered);

// A stored (U.S. customary) value in the unit system shown: converted by the unit's converter
// labels in SI, never when it has none.
double ShownIn(double stored, const DisplayUnit& unit, bool si);

// A value shown in the unit system as stored (U.S. customary): the inverse of ShownIn.
double StoredIn(double shown, const DisplayUnit& unit, bool si);

// The declaration's stored value in the unit system shown: by its own SI form where it has one,
// else by its unit.
template <typename Declared>
double ShownOf(const Declared& declared, double stored, bool si) {
  if constexpr (requires { declared.inSI; }) {
    if (si && declared.inSI != nullptr) {
      return declared.inSI(stored);
    }
  }
  return ShownIn(stored, declared.Unit(), si);
}

// The unit the declaration shows the owner's value in: the owner's where the declaration's unit
// follows its owner, else its own.
template <typename Declared, typename Owner>
DisplayUnit UnitOf(const Declared& declared, const Owner& owner) {
  if constexpr (requires { declared.UnitOf(owner); }) {
    return declared.UnitOf(owner);
  } else {
    return declared.Unit();
  }
}

// The owner's value of the declaration in the unit system shown: by the declaration's SI form
// of the owner where it has one, by the owner's unit where its unit follows the owner, else as
// ShownOf turns the value it reads.
template <typename Declared, typename Owner>
double ShownValueOf(const Declared& declared, const Owner& owner, bool si) {
  if constexpr (requires { declared.inSIOf; }) {
    if (si && declared.inSIOf != nullptr) {
      return declared.inSIOf(owner);
    }
  }
  if constexpr (requires { declared.unitOf; }) {
    if (declared.unitOf != nullptr) {
      return ShownIn(declared.ShownValue(owner), declared.unitOf(owner), si);
    }
  }
  return ShownOf(declared, declared.ShownValue(owner), si);
}

// The quantity as its dialog row shows it: its caption, its decimals and the row's unit text;
// with the owner, its value too, as shown (a kept form turned into the shown one) in its unit.
template <typename Declared>
ShownQuantity DialogRow(const Declared& declared, bool si) {
  return {declared.Caption(si), 0.0, declared.DecimalsShown(si), declared.RowUnit(si)};
}
template <typename Declared, typename Owner>
ShownQuantity DialogRow(const Declared& declared, const Owner& owner, bool si) {
  ShownQuantity row = DialogRow(declared, si);
  if constexpr (requires { declared.RowUnit(si, owner); }) {
    row.unit = declared.RowUnit(si, owner);
  }
  row.value = ShownValueOf(declared, owner, si);
  return row;
}

// A number typed into the declaration's row in the unit system shown, as stored: the inverse of
// DialogRow's value, still in the shown form of a value kept in another (which the
// declaration's StoreShown keeps).
template <typename Declared>
double StoredOf(const Declared& declared, double shown, bool si) {
  return StoredIn(shown, declared.Unit(), si);
}
// The same for the owner's row, in the unit it shows the owner's value in.
template <typename Declared, typename Owner>
double StoredOf(const Declared& declared, const Owner& owner, double shown, bool si) {
  return StoredIn(shown, UnitOf(declared, owner), si);
}

// The unit text beside the declaration's box: its row's own text as it stands (a side slope's
// "H : 1V"), else its unit in brackets.
template <typename Declared>
std::string BoxUnitText(const Declared& declared, bool si) {
  const std::string unit = DialogRow(declared, si).unit;
  return declared.rowUnit != nullptr ? unit : "(" + unit + ")";
}

// The quantity as its report line prints it: its report label, its decimals and its unit's
// word; with the owner, the value its row shows too.
template <typename Declared>
ShownQuantity ReportLine(const Declared& declared, bool si) {
  const DisplayUnit unit = declared.Unit();
  return {declared.ReportLabel(si), 0.0, declared.DecimalsShown(si),
          si ? unit.siText : unit.usText};
}
template <typename Declared, typename Owner>
ShownQuantity ReportLine(const Declared& declared, const Owner& owner, bool si) {
  ShownQuantity line = ReportLine(declared, si);
  const DisplayUnit unit = UnitOf(declared, owner);
  line.unit = si ? unit.siText : unit.usText;
  line.value = ShownValueOf(declared, owner, si);
  return line;
}

// Stored (U.S. customary) values, each as the declaration's row shows its value, with its
// unit, joined by ", " ("0.9979 ft, 1.2110 ft"): the words of a note that names several.
template <typename Declared>
std::string ValuesAsShown(const Declared& declared, const std::vector<double>& stored, bool si) {
  std::string listed;
  for (const double value : stored) {
    if (!listed.empty()) {
      listed += ", ";
    }
    ShownQuantity shown = DialogRow(declared, si);
    shown.value = ShownOf(declared, value, si);
    listed += ResultNumber(shown) + (shown.unit.empty() ? "" : " " + shown.unit);
  }
  return listed;
}

// A row of the guide's range table: the range and the name it is listed under, the guide's own
// where the range's name alone would not say what it is.
struct GuideRow {
  ValueRanges::ValueRange range;
  std::string label;
};

template <typename Declared>
GuideRow GuideRowOf(const Declared& declared) {
  return {*declared.range,
          declared.guideLabel != nullptr ? declared.guideLabel : declared.range->field};
}

}  // namespace KeywordCards
