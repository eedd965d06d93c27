// Results of the riprap structures, each declared once where its dialog row and its report
// line must say it alike: the label both carry, the value it reads, its unit and decimals, and
// its SI form where the unit converter knows no pair for its unit. The results that several
// structures share come first; a structure's own follow, here or in a neighbour named after it.
#pragma once

#include <cmath>

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapEmbankment.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

// The paper prints a riprap result with the riprap dialog's three decimals, and the grid shows
// it so.
inline constexpr int kResultDecimals = 3;
// Particle sizes are held in ft and shown in inches (mm in SI).
inline constexpr double kInchesPerFoot = 12.0;

// A result of the part (or of a structure derived from it) at the riprap decimals.
template <typename Part>
constexpr KeywordCards::ResultField<Part> RiprapResult(const char* label,
                                                       double (*value)(const Part& part),
                                                       DisplayUnit unit = DisplayUnits::kNone) {
  return KeywordCards::ResultField<Part>{label, value, unit}.Decimals(kResultDecimals);
}

using StructureResult = KeywordCards::ResultField<ERiprapBaseCalcs>;

// The computed median size of a structure that sizes riprap, in inches (mm) as the paper
// prints particle sizes, and in ft (m).
inline constexpr StructureResult kComputedD50Result = RiprapResult<ERiprapBaseCalcs>(
    "Computed D50", [](const ERiprapBaseCalcs& s) { return s.GetD50() * kInchesPerFoot; },
    DisplayUnits::kSmallLength);
inline constexpr StructureResult kComputedD50FeetResult = RiprapResult<ERiprapBaseCalcs>(
    "Computed D50", [](const ERiprapBaseCalcs& s) { return s.GetD50(); }, DisplayUnits::kLength);

// The computed D30 of the structures that compute one (the revetment, the spur), alike.
template <typename Part>
inline constexpr KeywordCards::ResultField<Part> kComputedD30Result = RiprapResult<Part>(
    "Computed D30", [](const Part& p) { return p.GetD30() * kInchesPerFoot; },
    DisplayUnits::kSmallLength);
template <typename Part>
inline constexpr KeywordCards::ResultField<Part> kComputedD30FeetResult = RiprapResult<Part>(
    "Computed D30", [](const Part& p) { return p.GetD30(); }, DisplayUnits::kLength);

// The velocity a structure sizes its riprap for (the revetment's, the pier's).
inline constexpr StructureResult kDesignVelocityResult = RiprapResult<ERiprapBaseCalcs>(
    "Design Velocity", [](const ERiprapBaseCalcs& s) { return s.GetDesignVelocity(); },
    RiprapUnits::kVelocity);

// The embankment's sizing coefficient C of D50 = C q^0.52 (...)^1.11 with D50 in ft and q in
// ft^2/s holds s^0.52/ft^0.04; in metres D50 = 0.3048 C (q / 0.3048^2)^0.52 (...), so that the
// SI coefficient is C 0.3048^(1 - 1.04) = C 0.3048^-0.04 (0.525 -> 0.551).
inline double SizingCoefficientInSI(double usCoefficient) {
  return usCoefficient * std::pow(0.3048, -0.04);
}

inline constexpr DisplayUnit kSizingCoefficientUnit{"s^0.52/ft^0.04", "s^0.52/m^0.04", "", ""};

inline constexpr KeywordCards::ResultField<ERiprapEmbankment> kSizingCoefficientResult =
    KeywordCards::ResultField<ERiprapEmbankment>{
        "Riprap Sizing Equation Coefficient",
        [](const ERiprapEmbankment& e) { return e.GetSizingCoeff(); }, kSizingCoefficientUnit}
        .Decimals(3)
        .ConvertedBy(SizingCoefficientInSI);

}  // namespace RiprapCalcs
