/*
 * Turns the type or shape code that an outflow structure holds into the named choice and the rows
 * of inputs that go with it. Rows point to the declared inputs and hold no values, so a reader
 * needs the structure as well. Each call builds a new list, so one taken before the code changes
 * is out of date. RoutedInputs filters these same lists, so a row dropped here also drops out of
 * EOutlet::UsedInputs.
 */
#include "calcs/hydrology/OutflowRows.h"

#include <cstddef>

#include "calcs/channel/WeirCalcs.h"

namespace DischargeCalcs {

namespace {

// The most rows a structure lists (an outlet's), reserved at once: growing a list while
// inserting a run into it trips a false bounds warning of GCC 12's optimiser.
constexpr std::size_t kMostRows = 9;

// Keeps the address of the input, so it must be given a declared object that outlives the row, not
// a temporary.
template <typename Kind>
OutflowRow<Kind> In(const KeywordCards::InputField<Kind>& input) {
  return {nullptr, &input};
}

template <typename Kind>
OutflowRow<Kind> Group(const char* caption) {
  return {caption, nullptr};
}

}  // namespace

std::string TypeChoice::Shown() const {
  // With the seven weir names, codes 0 to 6 give a name; -1 or 7 gives the unknown-code text.
  return code >= 0 && code < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code)]
                                                            : KeywordCards::UnknownCodeText(code);
}

TypeChoice WeirTypeChoice(int weirType) {
  // A name's position is its code, so reordering the names would relabel the codes already held.
  return {"Weir Type",
          {"Rectangular", "Cipolletti", "V-Notch - 90 degrees", "V-Notch - 60 degrees",
           "V-Notch - 45 degrees", "V-Notch - 22.5 degrees", "User-defined V-Notch"},
          weirType};
}

TypeChoice OutletTypeChoice(int outletType) {
  // A code of 5 becomes 1 here, matching GetDischarge, which routes every code but 0 as
  // rectangular.
  return {"Type", {"Circular", "Rectangular"}, outletType == 0 ? 0 : 1};
}

TypeChoice HoleShapeChoice(int holeShape) {
  return {"Opening Shape Type", {"Rectangular", "Circular"}, holeShape};
}

std::optional<TypeChoice> TypeChoiceOf(const EWeirDischargeCalcs& weir) {
  return WeirTypeChoice(weir.m_weirType);
}

std::optional<TypeChoice> TypeChoiceOf(const EOutlet& outlet) {
  return OutletTypeChoice(outlet.m_outletType);
}

std::optional<TypeChoice> TypeChoiceOf(const EStandPipe&) {
  return std::nullopt;
}

std::optional<TypeChoice> TypeChoiceOf(const ERiser& riser) {
  return HoleShapeChoice(riser.m_holeShape);
}

OutflowRows<EWeirDischargeCalcs> RowsOf(const EWeirDischargeCalcs& weir) {
  using I = OutflowWeirInputs;
  OutflowRows<EWeirDischargeCalcs> rows;
  rows.reserve(kMostRows);
  if (WeirCalcs::WeirTypeUsesLength(weir.m_weirType)) {
    rows.push_back(In(I::kLength));
  }
  // RoutedInputs leaves the base elevation out by its address, so the row must point to this very
  // object.
  rows.insert(rows.end(), {In(I::kCoefficient), In(I::kInvert),
                           In(StructureInputs<EWeirDischargeCalcs>::kBaseElevation)});
  return rows;
}

OutflowRows<EOutlet> RowsOf(const EOutlet& outlet) {
  using I = OutletInputs;
  OutflowRows<EOutlet> rows;
  rows.reserve(kMostRows);
  if (outlet.m_outletType == 0) {
    rows.push_back(In(I::kDiameter));
  } else {
    rows.insert(rows.end(), {In(I::kHeight), In(I::kWidth)});
  }
  // A rectangular barrel reaches 2 + 7 = 9 rows, the full kMostRows; a further row needs that
  // raised.
  rows.insert(rows.end(), {In(I::kInvert), Group<EOutlet>("Manning's Eqn"), In(I::kManningsN),
                           In(I::kSlope), Group<EOutlet>("Orifice Eqn"), In(I::kOrificeCoefficient),
                           In(StructureInputs<EOutlet>::kBaseElevation)});
  return rows;
}

OutflowRows<EStandPipe> RowsOf(const EStandPipe&) {
  using I = StandPipeInputs;
  return {In(I::kDiameter), In(I::kWeirCoefficient), In(I::kOrificeCoefficient), In(I::kInvert),
          In(StructureInputs<EStandPipe>::kBaseElevation)};
}

OutflowRows<ERiser> RowsOf(const ERiser& riser) {
  using I = RiserInputs;
  OutflowRows<ERiser> rows;
  rows.reserve(kMostRows);
  if (riser.m_holeShape == kCircularHole) {
    rows.push_back(In(I::kDiameter));
  } else {
    rows.insert(rows.end(), {In(I::kWidth), In(I::kHeight)});
  }
  rows.insert(rows.end(), {In(I::kWeirCoefficient), In(I::kOrificeCoefficient), In(I::kInvert),
                           In(StructureInputs<ERiser>::kBaseElevation)});
  return rows;
}

}  // namespace DischargeCalcs
