// The lining's computation as its dialog runs it, and the warnings that its results carry,
// worded as the lining dialog shows them and the report prints them at the same place.
#pragma once

#include <string>
#include <vector>

#include "calcs/protection/LiningCalcs.h"

namespace LiningCalcs {

// Shown in place of the results until the channel's geometry is known.
inline constexpr const char* kGeometryNote =
    "Channel Calculator will need to compute geometry before results may be determined";
// That the compute of a channel whose input is complete failed, and the channel's reason.
std::string ChannelFailureText(const ChannelCalcs::EChannelCalcs& channel);

// What stands in place of the results while the linings hold no channel geometry: why the
// channel's compute failed, or the note that it is still to be computed.
std::string GeometryNote(const ELiningCalcs& calc);

// Shown in place of the results while input is missing.
inline constexpr const char* kIncompleteNote =
    "Results will be shown when all the input is entered";

// A computation whose messages were collected instead of shown.
struct LiningOutcome {
  bool computed = false;
  std::vector<std::string> messages;
};

// Computes the lining quietly; its reason, if it fails, is the message.
LiningOutcome ComputeCollectingMessages(ELiningCalcs& calc);

// What stands in place of the results of a computation that failed: its messages, or a
// sentence that says so when it gave none; empty when it succeeded.
std::vector<std::string> FailureWarnings(const LiningOutcome& outcome);

// The sentence that names the shallower depths at which the lining's n also carries the
// design flow, in the project's units; empty when there are none.
std::string ShallowerDepthsNote(const ELiningCalcs& calc);

// The sentence that names the depths at which the lining's relations carry the design flow
// only with an n beyond its range, each with its n, and the range; empty when there are none.
std::string BeyondRangeDepthsNote(const ELiningCalcs& calc);

// The notes of a computation that succeeded: the channel's depth and velocity at the lining's
// depth beyond every real channel, as a channel analysis says them; a coefficient of a relation
// held at its cap (a gabion mattress's thickness); then the other depths, the shallower ones and
// those beyond the range of n.
std::vector<std::string> ResultNotes(const ELiningCalcs& calc);

// The warnings of a computation: what stands in place of the results when it failed, its
// result notes when it succeeded.
std::vector<std::string> OutcomeWarnings(const ELiningCalcs& calc, const LiningOutcome& outcome);

// The notes beside a riprap lining's stable stone sizes (the bottom's, and the sides' of a
// trapezoidal channel) that lie beyond every riprap class of the profile, as the dialog marks
// them and the report prints them; none for the other linings.
std::vector<std::string> StoneBeyondEveryClassNotes(ELiningCalcs& calc);

// A riprap lining on sloping sides steeper than its angle of repose; only a computation
// that succeeded has computed the sides.
std::vector<std::string> ReposeWarnings(ELiningCalcs& calc, const LiningOutcome& outcome);

}  // namespace LiningCalcs
