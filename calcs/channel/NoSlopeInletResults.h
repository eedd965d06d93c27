// The results of a horizontal-grade inlet, each declared once: the label its grid row and
// its report line carry, the value it reads, its unit and decimals. The paper prints each
// with two decimals under these labels, and the dialog shows them so.
#pragma once

#include "calcs/channel/NoSlopeInletCalc.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace NoSlopeCalc {

using NoSlopeResult = KeywordCards::ResultField<ENoSlopeCalc>;

struct NoSlopeInletResults {
  static constexpr NoSlopeResult kMinimumPerimeter =
      NoSlopeResult{"Minimum Inlet Perimeter, P",
                    [](const ENoSlopeCalc& inlet) { return inlet.GetMinInletPerimeter(); },
                    DisplayUnits::kLength}
          .Decimals(2);
  static constexpr NoSlopeResult kMaximumSpacing =
      NoSlopeResult{"Maximum Inlet Spacing, Lc",
                    [](const ENoSlopeCalc& inlet) { return inlet.GetMaxInletSpacing(); },
                    DisplayUnits::kLength}
          .Decimals(2);
  static constexpr NoSlopeResult kDischarge =
      NoSlopeResult{"Discharge", [](const ENoSlopeCalc& inlet) { return inlet.GetDischarge(); },
                    DisplayUnits::kFlow}
          .Decimals(2);
  static constexpr NoSlopeResult kTravelTime =
      NoSlopeResult{"Approx. Travel Time",
                    [](const ENoSlopeCalc& inlet) { return inlet.GetApproxTravelTime(); },
                    DisplayUnits::kMinutes}
          .Decimals(2);
};

// The results in the order of the grid's rows and the report's lines.
inline constexpr const NoSlopeResult* kNoSlopeInletResults[] = {
    &NoSlopeInletResults::kMinimumPerimeter, &NoSlopeInletResults::kMaximumSpacing,
    &NoSlopeInletResults::kDischarge, &NoSlopeInletResults::kTravelTime};

}  // namespace NoSlopeCalc
