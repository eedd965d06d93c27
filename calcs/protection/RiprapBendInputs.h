// The entered values that a revetment and spurs in a channel bend both hold, each declared
// once for either structure by its card, member and range: the structures' card tables, the
// riprap analysis's structure values, the grids' rows and the report's lines read them.
#pragma once

#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/InputField.h"

namespace RiprapCalcs {

template <typename Bend>
inline constexpr KeywordCards::InputField<Bend> kBendRadiusInput =
    RiprapInput<Bend>("CURVERADIUS", &Bend::m_bendRadius, RiprapRanges::kBendRadius);
template <typename Bend>
inline constexpr KeywordCards::InputField<Bend> kChannelVelocityInput = RiprapInput<Bend>(
    "CHANVELOCITY", &Bend::m_averageVelocity, RiprapRanges::kChannelAverageVelocity);
template <typename Bend>
inline constexpr KeywordCards::InputField<Bend> kSurfaceWidthInput =
    RiprapInput<Bend>("SURFACEWIDTH", &Bend::m_surfaceWidth, RiprapRanges::kBendSurfaceWidth);
// Its range's bounds are converted from degrees, so that the caption is given here.
template <typename Bend>
inline constexpr KeywordCards::InputField<Bend> kBankAngleInput =
    KeywordCards::InputField<Bend>{"BANKANGLE", "Bank Angle", &Bend::m_bankAngle}
        .In(RiprapRanges::kBankAngleRatio)
        .Decimals(kInputDecimals)
        .ShownIn(RiprapUnits::kRatio);

}  // namespace RiprapCalcs
