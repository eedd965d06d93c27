/*
 * Runs one curb computation with its messages captured and files them as warnings under the gutter
 * or the inlet, according to how far the computation got.
 */
#include "calcs/channel/CurbComputeOutcome.h"

#include "core/MessageReporter.h"

namespace CurbCalcs {

std::vector<std::string> FailureWarnings(const std::vector<std::string>& shown) {
  if (shown.empty()) {
    return {kNotComputed};
  }
  return shown;
}

CurbComputeOutcome ComputeRecordingFailures(ECurbCalcs& curb) {
  std::vector<std::string> shown;
  const ZovCalcs::ScopedMessageSink sink([&shown](const std::string& text, unsigned, unsigned) {
    shown.push_back(text);
    return ZovCalcs::MessageBox::kIdOk;
  });
  const ECurbCalcs::Computed computed = curb.ComputeAsFarAsItGoes(false);
  if (computed == ECurbCalcs::Computed::kAll) {
    return {};
  }
  std::vector<std::string> failure = FailureWarnings(shown);
  if (computed == ECurbCalcs::Computed::kNothing) {
    return {failure, {}};
  }
  // Some results stand at this point, so the texts are filed under the inlet.
  return {{}, failure};
}

}  // namespace CurbCalcs
