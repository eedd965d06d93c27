// The results of a routed detention basin, each declared once: the label its dialog row and
// its report line carry, the value it reads, its unit and decimals. The inflow's and the
// routed outflow's summaries (peak, time to peak, volume) are the hydrograph summaries that
// the paper prints on one line each; the basin's highest storage and the water surface it
// stands at follow the outflow's. The dialog's results grid shows them so.
#pragma once

#include <array>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/HydrographResults.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace DetentionCalcs {

using BasinResult = KeywordCards::ResultField<EDetentionCalcs>;

struct DetentionResults {
  // Storage as the elevation-storage table shows it; in SI, m^3 as the hydrograph volumes.
  static constexpr BasinResult kMaximumStorage =
      BasinResult{"Maximum Storage",
                  [](const EDetentionCalcs& basin) { return basin.MaximumStorage(); },
                  HydrologyRanges::kStorageUnits}
          .Decimals(4, 2);
  // An elevation as the elevation-storage table shows it.
  static constexpr BasinResult kMaximumElevation =
      BasinResult{"Maximum Water Surface Elevation",
                  [](const EDetentionCalcs& basin) { return basin.MaximumElevation(); },
                  DisplayUnits::kLength}
          .Decimals(2);
};

// The routing's results of the basin itself, in the order the dialog and the paper give them.
inline constexpr std::array kBasinResults{&DetentionResults::kMaximumStorage,
                                          &DetentionResults::kMaximumElevation};

}  // namespace DetentionCalcs
