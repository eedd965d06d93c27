// The results that an abutment or guide bank computes of its own, each declared once for the
// grid's row and the report's line (its D50 is declared with the other structures' in
// calcs/protection/RiprapResults.h).
#pragma once

#include "calcs/protection/RiprapAbutment.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

using AbutmentResult = KeywordCards::ResultField<ERiprapAbutment>;

struct AbutmentResults {
  static constexpr AbutmentResult kSetBackRatio = RiprapResult<ERiprapAbutment>(
      "Set-back ratio", [](const ERiprapAbutment& a) { return a.GetSetBackRatio(); });
  static constexpr AbutmentResult kCharacteristicVelocity = RiprapResult<ERiprapAbutment>(
      "Characteristic Velocity",
      [](const ERiprapAbutment& a) { return a.GetCharacteristicVelocity(); },
      RiprapUnits::kVelocity);
  static constexpr AbutmentResult kToeFroude = RiprapResult<ERiprapAbutment>(
      "Froude Number at the Abutment Toe", [](const ERiprapAbutment& a) { return a.GetFroude(); });
  static constexpr AbutmentResult kAbutmentCoeff = RiprapResult<ERiprapAbutment>(
      "Abutment Coefficient", [](const ERiprapAbutment& a) { return a.GetAbutmentCoeff(); });
};

}  // namespace RiprapCalcs
