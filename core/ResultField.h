// One result quantity that an analysis computes, declared once: the label its dialog row and
// its report line both carry, the value it reads from the analysis, its unit and the decimals
// both show. The dialog's row and the report's line are read from it by the one reader of each
// use (core/ShownQuantity.h), as a declared input's are, so that a result is said one way.
#pragma once

#include "core/DisplayUnit.h"

namespace KeywordCards {

template <typename Owner>
struct ResultField {
  const char* label;
  double (*value)(const Owner& owner);
  DisplayUnit unit = DisplayUnits::kNone;
  // The decimals the row and the line show, and in SI units where they differ (-1: the same);
  // DecimalsShown adds those a much smaller SI unit needs.
  int decimals = 4;
  int siDecimals = -1;
  // The label in SI units, where it names a unit.
  const char* siLabel = nullptr;
  // The value in SI units where the unit converter knows no pair for its unit.
  double (*inSI)(double us) = nullptr;
  // The paper's label where the row names the quantity with its symbol ("Flowrate (Q)").
  const char* reportLabel = nullptr;
  // The value in SI units where it depends on more of the owner than its own value (a law's
  // coefficient whose unit follows the law's exponents).
  double (*inSIOf)(const Owner& owner) = nullptr;

  constexpr ResultField Decimals(int us, int si = -1) const {
    ResultField field = *this;
    field.decimals = us;
    field.siDecimals = si;
    return field;
  }
  constexpr ResultField InSI(const char* text) const {
    ResultField field = *this;
    field.siLabel = text;
    return field;
  }

  constexpr ResultField Reported(const char* text) const {
    ResultField field = *this;
    field.reportLabel = text;
    return field;
  }

  constexpr ResultField ConvertedBy(double (*toSI)(double us)) const {
    ResultField field = *this;
    field.inSI = toSI;
    return field;
  }

  constexpr ResultField ConvertedWith(double (*toSI)(const Owner& owner)) const {
    ResultField field = *this;
    field.inSIOf = toSI;
    return field;
  }

  const char* Caption(bool si) const { return si && siLabel != nullptr ? siLabel : label; }
  const char* ReportLabel(bool si) const {
    return reportLabel != nullptr ? reportLabel : Caption(si);
  }
  // In SI at least the U.S. form's significant digits, whatever the SI decimals declared.
  int DecimalsShown(bool si) const {
    if (!si) {
      return decimals;
    }
    const int declared = siDecimals >= 0 ? siDecimals : decimals;
    // A value converted by its owner has no one factor: its declared decimals hold.
    if (inSIOf != nullptr) {
      return declared;
    }
    return inSI != nullptr ? DecimalsInSI(decimals, declared, inSI(1.0))
                           : DecimalsInSI(decimals, declared, unit);
  }
  DisplayUnit Unit() const { return unit; }
  const char* RowUnit(bool si) const { return si ? unit.siText : unit.usText; }
  double ShownValue(const Owner& owner) const { return value(owner); }
};

}  // namespace KeywordCards
