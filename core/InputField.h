// One input quantity that the user types, declared once: the card that holds it and the
// member that keeps it, the caption of the dialog row that edits it, its unit, what it
// accepts and the range it must lie in, the label of the report line that prints it and the
// decimals both show. The block's card, the reader's range notes, the input check, the
// dialog's row and the report's line are all made from it, and a row or line finds its input
// by the declaration's address, never by the caption it shows.
#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include "core/DisplayUnit.h"
#include "core/ValueRange.h"

namespace KeywordCards {

template <typename Owner>
struct InputField {
  const char* keyword;
  // The caption of the row that edits it.
  const char* label;
  double Owner::*member;
  // The unit words the value is shown in, which the unit converter knows them by (an SI
  // entry is converted back by that pair); when null, the range's unit.
  const char* usUnits = nullptr;
  const char* siUnits = nullptr;
  // What the member accepts: values above low (or at it, when lowIncluded) and below high.
  // Others are refused with the message, or when there is none with one that says the value
  // must be above 0 (or at least 0).
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  const char* refusal = nullptr;
  bool lowIncluded = false;
  // An entry below the minimum or above the maximum is stored only when the user agrees.
  double (*minimum)(const Owner&) = nullptr;
  double (*maximum)(const Owner&) = nullptr;
  // A second place that keeps the value: it takes every value stored, and holds the value
  // itself when member is null.
  double (*twin)(const Owner&) = nullptr;
  void (*storeTwin)(Owner&, double) = nullptr;
  // The physical range, when the input has one: a value outside it is refused with a
  // message that names the input and the range.
  const ValueRanges::ValueRange* range = nullptr;
  // The report's label where it is not the caption.
  const char* reportLabel = nullptr;
  // The decimals the row and the line show, and in SI units where they differ (-1: the same).
  int decimals = 2;
  int siDecimals = -1;
  // The caption in SI units, where it names a unit.
  const char* siLabel = nullptr;
  // The unit it is shown in where it is neither the unit words' nor the range's, and the unit
  // text of its dialog row where that names the unit otherwise (a side slope's "H : 1V").
  const DisplayUnit* shownUnit = nullptr;
  const char* rowUnit = nullptr;
  // How a typed value is stored where it sets more than the member (the values derived from
  // it); otherwise the member (and the twin) is assigned.
  void (*store)(Owner& owner, double value) = nullptr;
  // A whole number (a count) kept in place of member, which is then null.
  int Owner::*whole = nullptr;

  // A whole number of the owner, in its range, shown and printed without decimals.
  static constexpr InputField Whole(const char* keyword, const char* caption, int Owner::*kept,
                                    const ValueRanges::ValueRange& physical) {
    InputField field{keyword, caption, nullptr};
    field.whole = kept;
    field.range = &physical;
    field.decimals = 0;
    return field;
  }

  // The guide's name for it where the range's name alone would not say what it is.
  const char* guideLabel = nullptr;
  // Where it is kept in another form than it is shown and typed (an angle kept in radians,
  // shown as H:V): the pair that turns the kept value into the shown one and back.
  double (*toShown)(double kept) = nullptr;
  double (*fromShown)(double shown) = nullptr;
  // The unit it is shown and typed in where that depends on the owner (a riser's weir
  // coefficient, whose law leaves it a length for a circular opening and gives cfs from ft for
  // a rectangular one): its value, its unit texts and its range's bounds follow the owner's.
  DisplayUnit (*unitOf)(const Owner& owner) = nullptr;

  constexpr InputField In(const ValueRanges::ValueRange& physical) const {
    InputField field = *this;
    field.range = &physical;
    return field;
  }
  // Values at or below the bound (below it, when included) are refused.
  constexpr InputField Above(double bound, bool included = false) const {
    InputField field = *this;
    field.low = bound;
    field.lowIncluded = included;
    return field;
  }
  constexpr InputField Reported(const char* text) const {
    InputField field = *this;
    field.reportLabel = text;
    return field;
  }
  constexpr InputField Decimals(int us, int si = -1) const {
    InputField field = *this;
    field.decimals = us;
    field.siDecimals = si;
    return field;
  }
  constexpr InputField InSI(const char* caption) const {
    InputField field = *this;
    field.siLabel = caption;
    return field;
  }
  constexpr InputField ShownIn(const DisplayUnit& unit, const char* rowText = nullptr) const {
    InputField field = *this;
    field.shownUnit = &unit;
    field.rowUnit = rowText;
    return field;
  }
  constexpr InputField StoredBy(void (*setter)(Owner& owner, double value)) const {
    InputField field = *this;
    field.store = setter;
    return field;
  }
  // Kept where the owner's getter and setter keep it, for an input without a member of its
  // own.
  constexpr InputField KeptBy(double (*get)(const Owner&), void (*set)(Owner&, double)) const {
    InputField field = *this;
    field.twin = get;
    field.storeTwin = set;
    return field;
  }
  constexpr InputField ShownAs(double (*shown)(double), double (*kept)(double)) const {
    InputField field = *this;
    field.toShown = shown;
    field.fromShown = kept;
    return field;
  }
  constexpr InputField ShownInUnitOf(DisplayUnit (*ownersUnit)(const Owner& owner)) const {
    InputField field = *this;
    field.unitOf = ownersUnit;
    return field;
  }
  constexpr InputField InGuide(const char* text) const {
    InputField field = *this;
    field.guideLabel = text;
    return field;
  }
  // Kept by the owner's part too, as its value (alone, when the input has no member).
  template <auto part, auto value>
  constexpr InputField Twin() const {
    InputField field = *this;
    field.twin = [](const Owner& owner) { return owner.*part.*value; };
    field.storeTwin = [](Owner& owner, double stored) { owner.*part.*value = stored; };
    return field;
  }

  const char* Caption(bool si) const { return si && siLabel != nullptr ? siLabel : label; }
  const char* ReportLabel(bool si = false) const {
    return reportLabel != nullptr ? reportLabel : Caption(si);
  }
  int DecimalsShown(bool si) const { return si && siDecimals >= 0 ? siDecimals : decimals; }
  DisplayUnit Unit() const {
    if (shownUnit != nullptr) {
      return *shownUnit;
    }
    if (usUnits != nullptr) {
      return {usUnits, siUnits, usUnits, siUnits};
    }
    return range != nullptr ? range->unit : DisplayUnits::kNone;
  }
  // The unit the owner's value is shown in: the owner's where it has one, else Unit().
  DisplayUnit UnitOf(const Owner& owner) const {
    return unitOf != nullptr ? unitOf(owner) : Unit();
  }
  // The unit text of its dialog row, and of the owner's row.
  const char* RowUnit(bool si) const { return RowUnitIn(Unit(), si); }
  const char* RowUnit(bool si, const Owner& owner) const { return RowUnitIn(UnitOf(owner), si); }
  double Value(const Owner& owner) const {
    if (whole != nullptr) {
      return owner.*whole;
    }
    return member != nullptr ? owner.*member : twin(owner);
  }
  // The owner's value as its row and its line show it.
  double ShownValue(const Owner& owner) const {
    return toShown != nullptr ? toShown(Value(owner)) : Value(owner);
  }
  // The range the owner's value must lie in, its bounds shown in the owner's unit.
  ValueRanges::ValueRange RangeOf(const Owner& owner) const {
    ValueRanges::ValueRange shown = *range;
    if (unitOf != nullptr) {
      shown.unit = unitOf(owner);
    }
    return shown;
  }
  // The owner's value with the range it must lie in, as the input checks take it.
  ValueRanges::RangedValue Ranged(const Owner& owner) const {
    return {RangeOf(owner), Value(owner)};
  }
  // Stores a typed value.
  void Store(Owner& owner, double value) const {
    if (store != nullptr) {
      store(owner, value);
    } else {
      Keep(owner, value);
    }
  }
  // Stores a value typed as its row shows it.
  void StoreShown(Owner& owner, double shown) const {
    Store(owner, fromShown != nullptr ? fromShown(shown) : shown);
  }
  // Keeps a value as read: the member and the twin take it, nothing derived is set.
  void Keep(Owner& owner, double value) const {
    if (member != nullptr) {
      owner.*member = value;
    }
    if (whole != nullptr) {
      owner.*whole = static_cast<int>(value);
    }
    if (storeTwin != nullptr) {
      storeTwin(owner, value);
    }
  }

 private:
  const char* RowUnitIn(const DisplayUnit& unit, bool si) const {
    if (rowUnit != nullptr) {
      return rowUnit;
    }
    return si ? unit.siText : unit.usText;
  }
};

// The message of the first input of the list whose value lies outside its range (in SI units
// when si is set); empty when every one lies in its range.
template <typename Owner, typename List>
std::string InputRangeProblem(const Owner& owner, const List& inputs, bool si) {
  for (const InputField<Owner>* input : inputs) {
    std::string problem = ValueRanges::RangeProblem({input->Ranged(owner)}, si);
    if (!problem.empty()) {
      return problem;
    }
  }
  return std::string();
}

// Declares inputs of the owner, each in its range's unit (the range's name is the one messages
// give) with the decimals given.
template <typename Owner, int decimals>
struct RangedInputs {
  static constexpr InputField<Owner> Of(const char* keyword,
                                        std::type_identity_t<double Owner::*> member,
                                        const ValueRanges::ValueRange& range, const char* caption) {
    return InputField<Owner>{keyword, caption, member}.In(range).Decimals(decimals);
  }
};

}  // namespace KeywordCards
