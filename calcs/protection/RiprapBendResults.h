// The results that a revetment and spurs in a channel bend compute of their own, each declared
// once for the grid's row and the report's line (the sizes and the design velocity they share
// with other structures are in calcs/protection/RiprapResults.h).
#pragma once

#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapRevetment.h"
#include "calcs/protection/RiprapSpur.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

// The bank angle entered as a ratio, in degrees: the angle K1 is computed from.
template <typename Bend>
inline constexpr KeywordCards::ResultField<Bend> kBankAngleDegreesResult = RiprapResult<Bend>(
    "Bank Angle", [](const Bend& b) { return b.GetBankAngleDegrees(); }, DisplayUnits::kDegrees);

// K1, which both compute from the bank angle; the paper's words name it.
template <typename Bend>
inline constexpr KeywordCards::ResultField<Bend> kSideSlopeCorrectionResult =
    RiprapResult<Bend>("Side slope Correction Factor", [](const Bend& b) { return b.GetK1(); });

inline constexpr KeywordCards::ResultField<ERiprapRevetment> kVelocityDistributionResult =
    RiprapResult<ERiprapRevetment>("Velocity Distribution Coefficient",
                                   [](const ERiprapRevetment& r) { return r.GetCv(); });

// The spur's design velocity: the velocity along the side slope.
inline constexpr KeywordCards::ResultField<ERiprapSpur> kSideSlopeVelocityResult =
    RiprapResult<ERiprapSpur>(
        "Local Velocity on the Side Slope",
        [](const ERiprapSpur& s) { return s.GetLocalVelocity(); }, RiprapUnits::kVelocity);

}  // namespace RiprapCalcs
