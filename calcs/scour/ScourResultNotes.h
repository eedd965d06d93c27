// The notes beside a bridge scour component's results that its relations put beyond every
// real channel: a flow or scour depth deeper than any bridge opening, a velocity faster than
// any river runs (the bounds of every real channel, core/BeyondEveryChannel.h). The pages, the
// report and a compute with messages (a batch run's) name the same ones.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace BridgeScour {

// A computed result as its page names it, in stored units.
struct ScourResult {
  const char* label;
  double value;
};

// One note for each depth (ft) deeper than every real channel and each velocity (ft/s)
// faster, in the order given, the values and bounds in SI units when si is set.
std::vector<std::string> BeyondEveryChannelNotes(std::initializer_list<ScourResult> depths,
                                                 std::initializer_list<ScourResult> velocities,
                                                 bool si);

}  // namespace BridgeScour
