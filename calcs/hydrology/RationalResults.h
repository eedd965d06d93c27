// The results of the rational method, each declared once: the caption of its grid row, the
// label of its report line, the value it reads, its unit and decimals. The paper prints the
// flow with one decimal. An intensity and a time of concentration that the IDF curves give
// are results too: the rational page shows and prints them as the IDF results do (four
// decimals, two), under the captions and labels of the inputs they stand in for.
#pragma once

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/RationalInputs.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace RationalCalcs {

using RationalResult = KeywordCards::ResultField<ERationalCalcs>;

struct RationalResults {
  static constexpr RationalResult kFlow =
      RationalResult{"Flowrate (Q)", [](const ERationalCalcs& r) { return r.GetFlow(); },
                     DisplayUnits::kFlow}
          .Decimals(1)
          .Reported("Flowrate");
  static constexpr RationalResult kIntensity =
      RationalResult{"Rainfall Intensity (I)",
                     [](const ERationalCalcs& r) { return r.m_intensity; },
                     DisplayUnits::kIntensity}
          .Reported("Rainfall Intensity");
  static constexpr RationalResult kTimeOfConcentration =
      RationalResult{"Time of concentration (Tc)",
                     [](const ERationalCalcs& r) { return r.m_timeOfConc; }, kMinutes}
          .Decimals(2)
          .Reported("Time of Concentration");
};

// The result that stands in for the input where the IDF curves give its value; none where
// it is typed.
inline const RationalResult* ComputedInPlaceOf(const ERationalCalcs& rational,
                                               const RationalInput& input) {
  if (!rational.m_useIDFCalc) {
    return nullptr;
  }
  if (&input == &RationalInputs::kIntensity) {
    return &RationalResults::kIntensity;
  }
  if (&input == &RationalInputs::kTimeOfConcentration && !rational.m_idfCalc.m_tcEntered) {
    return &RationalResults::kTimeOfConcentration;
  }
  return nullptr;
}

}  // namespace RationalCalcs
