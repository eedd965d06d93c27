// The inputs of a filter design's layers, each declared once: its card, member, range, caption
// and decimals. The filter dialog's rows and the values typed into them read them.
#pragma once

#include "calcs/protection/FilterBaseCalcs.h"
#include "calcs/protection/GeotextileCalcs.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/InputField.h"

namespace RiprapCalcs::FilterCalcs::FilterInputs {

using KeywordCards::InputField;

// A layer's own; the soil's plasticity index and shear strength are the base's for a geotextile.
inline constexpr InputField<EFilterBaseCalcs> kConductivity =
    InputField<EFilterBaseCalcs>{"HYDCONDUCT", "Hydraulic Conductivity",
                                 &EFilterBaseCalcs::m_conductivity}
        .In(RiprapRanges::kHydraulicConductivity)
        .Decimals(9);
inline constexpr InputField<EFilterBaseCalcs> kPlasticityIndex =
    InputField<EFilterBaseCalcs>{"PI", "Plasticity Index", &EFilterBaseCalcs::m_plasticityIndex}
        .In(RiprapRanges::kFilterPlasticityIndex)
        .Decimals(3);
inline constexpr InputField<EFilterBaseCalcs> kShearStrength =
    InputField<EFilterBaseCalcs>{"SHEARSTRENGTH", "Undrained Shear Strength",
                                 &EFilterBaseCalcs::m_shearStrength}
        .In(RiprapRanges::kUndrainedShearStrength)
        .Decimals(4);
// A geotextile's O95.
inline constexpr InputField<EGeotextileCalcs> kOpeningSize =
    InputField<EGeotextileCalcs>{"OPENINGSIZE", "Opening Size", &EGeotextileCalcs::m_openingSize}
        .In(RiprapRanges::kOpeningSize)
        .Decimals(6);

}  // namespace RiprapCalcs::FilterCalcs::FilterInputs
