// Results of the riprap structures, each declared once where its dialog row and its report
// line must say it alike: the label both carry, the value it reads, its unit and decimals, and
// its SI form where the unit converter knows no pair for its unit.
#pragma once

#include <cmath>

#include "calcs/protection/RiprapEmbankment.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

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
