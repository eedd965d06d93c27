// Why a curb and gutter computation failed with its input complete, in the computation's
// own words, so that the dialog shows beside its empty results what the report prints in
// their place, and neither shows the zeros a failure leaves.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"

namespace CurbCalcs {

// Said when a failed computation gave no reason of its own.
inline constexpr const char* kNotComputed =
    "The curb and gutter cannot be computed with these values.";

// The texts a failed computation showed; kNotComputed when it showed none.
std::vector<std::string> FailureWarnings(const std::vector<std::string>& shown);

// The failure of the gutter, or else of the inlet; both empty when the curb computed.
struct CurbComputeOutcome {
  std::vector<std::string> gutter;
  std::vector<std::string> inlet;
};

// Computes the curb with its messages recorded, never shown. After an inlet that failed
// the gutter is computed alone, so that its results stay.
CurbComputeOutcome ComputeRecordingFailures(ECurbCalcs& curb);

}  // namespace CurbCalcs
